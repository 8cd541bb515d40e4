#include "dimensioning/elements/ElementGeometry.h"

#include "runtime/core/Arithmetic.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <optional>

namespace tindrel {
namespace {

/// In units of the stroke's width.
struct Pattern {
    /// The pieces take these lengths by turns.
    std::array<double, 2> lengths;
    double gap = 0;
    /// Whether what is left at the end gets a shorter piece.
    bool inksRest = true;
};

/// Of the line types from 1 on: dot, dash and dash-dot.
constexpr std::array<Pattern, 3> patterns{{{{1, 1}, 1, false}, {{3, 3}, 2}, {{3, 1}, 2}}};

/// A stroke of more units is longer than any photo. It is drawn solid, which takes no time.
constexpr double mostUnits = 20'000;

/// Places that are a spacing apart may come out a hair closer, in the arithmetic or in a stored text.
constexpr double roomSlack = 1e-6;

/// Each finer grid halves the spacing of the one before.
constexpr int finerGrids = 3;

/// Offers the places for new pointers, a spacing apart within the area, in the order in which they are
/// taken, until `take` takes one. Each is reckoned from the start, so that a place comes out the same every
/// time.
void offerPlaces(Point start, double spacing, const Rect& area, const std::function<bool(Point)>& take)
{
    const auto offerLine = [&](double y) {
        for (int step = 0; start.x + step * spacing <= area.right(); ++step) {
            if (take({start.x + step * spacing, y}))
                return true;
        }
        for (int step = 1; start.x - step * spacing >= area.x; ++step) {
            if (take({start.x - step * spacing, y}))
                return true;
        }
        return false;
    };
    for (int line = 0; start.y + line * spacing <= area.bottom(); ++line) {
        if (offerLine(start.y + line * spacing))
            return;
    }
    for (int line = 1; start.y - line * spacing >= area.y; ++line) {
        if (offerLine(start.y - line * spacing))
            return;
    }
}

/// Where the centre of a ring may lie for the whole ring to be on the photo. On a side too short for that,
/// the middle.
Rect ringCentres(const Rect& photo, double ring)
{
    Rect area = photo.inflated(-ring);
    if (area.width < 0)
        area = {photo.center().x, area.y, 0, area.height};
    if (area.height < 0)
        area = {area.x, photo.center().y, area.width, 0};
    return area;
}

/// Cheaper than the distance, where only which is nearer matters.
double squaredDistance(Point a, Point b)
{
    const Point apart = b - a;
    return apart.x * apart.x + apart.y * apart.y;
}

/// The points and boxes around the places of a search, sorted into square cells, so that a place is
/// measured against those in the cells next to it only. What lies farther than `reach` from the area can
/// never matter, and is left out. It holds on to the obstacles' boxes.
class Surroundings {
public:
    Surroundings(const PointerObstacles& obstacles, const Rect& area, double reach)
        : bounds_(area.inflated(reach)),
          cell_(std::max({reach, bounds_.width / mostCells, bounds_.height / mostCells, 1.0})),
          columns_(toInt(bounds_.width / cell_) + 1), rows_(toInt(bounds_.height / cell_) + 1),
          points_(static_cast<std::size_t>(columns_ * rows_)), boxes_(points_.size())
    {
        for (const Point point : obstacles.points) {
            if (bounds_.nearestTo(point) == point)
                points_[cellAt(columnOf(point.x), rowOf(point.y))].push_back(point);
        }
        for (const Rect& box : obstacles.boxes) {
            if (!box.intersects(bounds_))
                continue;
            const Rect part = box.intersected(bounds_);
            for (int row = rowOf(part.y); row <= rowOf(part.bottom()); ++row) {
                for (int column = columnOf(part.x); column <= columnOf(part.right()); ++column)
                    boxes_[cellAt(column, row)].push_back(&box);
            }
        }
    }

    /// How far a place lies from the nearest point, or `within` where none is nearer.
    [[nodiscard]] double pointRoom(Point place, double within) const
    {
        double nearest = within * within;
        anyCellAround(place, within, [&](std::size_t cell) {
            for (const Point point : points_[cell])
                nearest = std::min(nearest, squaredDistance(place, point));
            return false;
        });
        return std::sqrt(nearest);
    }

    /// How far a place lies from the nearest box, 0 on or in one, or `within` where none is nearer.
    [[nodiscard]] double boxRoom(Point place, double within) const
    {
        double nearest = within * within;
        anyCellAround(place, within, [&](std::size_t cell) {
            for (const Rect* const box : boxes_[cell])
                nearest = std::min(nearest, squaredDistance(place, box->nearestTo(place)));
            return nearest == 0;
        });
        return std::sqrt(nearest);
    }

    [[nodiscard]] bool hasPointNearer(Point place, double than) const
    {
        return than > 0 && anyCellAround(place, than, [&](std::size_t cell) {
                   return std::ranges::any_of(points_[cell], [&](Point point) {
                       return squaredDistance(place, point) < than * than;
                   });
               });
    }

    [[nodiscard]] bool hasBoxNearer(Point place, double than) const
    {
        return than > 0 && anyCellAround(place, than, [&](std::size_t cell) {
                   return std::ranges::any_of(boxes_[cell], [&](const Rect* box) {
                       return squaredDistance(place, box->nearestTo(place)) < than * than;
                   });
               });
    }

private:
    /// On a side, however small the reach.
    static constexpr double mostCells = 64;

    [[nodiscard]] int columnOf(double x) const
    {
        return std::clamp(toInt((x - bounds_.x) / cell_), 0, columns_ - 1);
    }
    [[nodiscard]] int rowOf(double y) const
    {
        return std::clamp(toInt((y - bounds_.y) / cell_), 0, rows_ - 1);
    }
    [[nodiscard]] std::size_t cellAt(int column, int row) const
    {
        return static_cast<std::size_t>(row * columns_ + column);
    }

    /// Whether the test holds for one of the cells within that distance of the place.
    template <typename Test>
    bool anyCellAround(Point place, double within, const Test& test) const
    {
        for (int row = rowOf(place.y - within); row <= rowOf(place.y + within); ++row) {
            for (int column = columnOf(place.x - within); column <= columnOf(place.x + within); ++column) {
                if (test(cellAt(column, row)))
                    return true;
            }
        }
        return false;
    }

    Rect bounds_;
    double cell_;
    int columns_;
    int rows_;
    std::vector<std::vector<Point>> points_;
    /// A box that covers many cells is in each of them, so they hold it by where it is.
    std::vector<std::vector<const Rect*>> boxes_;
};

/// How far a place lies inside the edges of an area.
double edgeRoomAt(Point place, const Rect& area)
{
    return std::min({place.x - area.x, area.right() - place.x, place.y - area.y, area.bottom() - place.y});
}

/// How good a place is: by what it is judged on first, and of equals by its nearness.
struct Merit {
    double worth = 0;
    double nearness = 0;

    friend auto operator<=>(const Merit&, const Merit&) = default;
};

/// Nothing when a place may not be taken.
using Judgement = std::function<std::optional<Merit>(Point)>;

/// One search for a place: on grids from the row's spacing down to `finest`, each twice as fine as the one
/// before, for the best place that the judgement takes, and of equals the one offered first. The first place
/// judged `enough`, if there is such a merit, ends it.
struct Search {
    Rect area;
    double finest = 0;
    std::optional<Merit> enough;
    Judgement judge;
};

std::optional<Point> bestPlace(Point start, double spacing, const Search& search)
{
    std::optional<Point> best;
    std::optional<Merit> bestMerit;
    const auto isEnough = [&] { return bestMerit && search.enough && *bestMerit >= *search.enough; };
    const auto weigh = [&](Point place) {
        if (const std::optional<Merit> merit = search.judge(place);
            merit && (!bestMerit || *merit > *bestMerit)) {
            best = place;
            bestMerit = merit;
        }
        return isEnough();
    };
    for (double grid = spacing; !isEnough(); grid /= 2) {
        offerPlaces(start, grid, search.area, weigh);
        if (grid <= search.finest)
            break;
    }
    return best;
}

} // namespace

double directionAngle(Point from, Point to)
{
    if (from == to)
        return 270;
    const double degrees = toDegrees(std::atan2(to.y - from.y, to.x - from.x));
    return degrees < 0 ? degrees + 360 : degrees;
}

Arc arcOf(const DimensionElement& angle)
{
    constexpr double armPerRadius = 2.2;
    const Point vertex = angle.p2();
    const double shorterArm = std::min(distance(vertex, angle.p1()), distance(vertex, angle.p3()));
    const double first = directionAngle(vertex, angle.p1());
    const double second = directionAngle(vertex, angle.p3());
    const double start = first > second ? first - 360 : first;
    return {.vertex = vertex, .radius = shorterArm / armPerRadius, .start = start, .sweep = second - start};
}

std::vector<Piece> strokePieces(Piece whole, int lineType, double unit)
{
    if (lineType < 1 || lineType > std::ssize(patterns) || whole.to - whole.from > mostUnits * unit)
        return {whole};

    const Pattern& pattern = patterns[static_cast<std::size_t>(lineType - 1)];
    std::vector<Piece> pieces;
    for (double from = whole.from; from < whole.to;) {
        const double to = from + pattern.lengths[pieces.size() % 2] * unit;
        if (to <= whole.to || pattern.inksRest)
            pieces.push_back({from, std::min(to, whole.to)});
        from = to + pattern.gap * unit;
    }
    return pieces;
}

Point placeForPointer(double column, const PointerObstacles& obstacles, const PointerRow& row,
                      const Rect& shown)
{
    const Rect area = ringCentres(shown, row.ring);
    const Point start = area.nearestTo({column, shown.y + row.top});
    if (!(row.spacing > 0))
        return start;

    const Surroundings around(obstacles, shown, std::max({row.clearance, row.leastRoom, row.ring}));
    const auto roomy = [&](Point place, double least) {
        return !around.hasPointNearer(place, least - roomSlack);
    };
    const double usualFinest = row.spacing / (1 << finerGrids);
    // Places an eighth of the least room apart let the pointers of a crowded photo lie nearly as close as
    // they may.
    const double crowdedFinest = row.leastRoom > 0 ? std::min(usualFinest, row.leastRoom / 8) : usualFinest;
    // Where the photo is crowded, a pointer ends as near to where the row begins as it can.
    const auto nearness = [&](Point place) { return -distance(place, start); };
    const std::array searches{
        // A pointer under a box would be hidden, and a touch there takes the whole callout.
        Search{.area = area,
               .finest = usualFinest,
               .enough = Merit{},
               .judge = [&](Point place) -> std::optional<Merit> {
                   if (around.hasBoxNearer(place, row.ring - roomSlack) || !roomy(place, row.clearance))
                       return std::nullopt;
                   return Merit{};
               }},
        // The ring may be cut by an edge of what is shown or lie across a box, but as little as can be.
        // An end half a ring from them is plain to see and to take, and better near its callout than whole
        // far off.
        Search{.area = shown,
               .finest = crowdedFinest,
               .judge = [&](Point place) -> std::optional<Merit> {
                   if (!roomy(place, row.leastRoom))
                       return std::nullopt;
                   const double offTheBoxes = around.boxRoom(place, row.ring);
                   if (!(offTheBoxes > 0))
                       return std::nullopt;
                   return Merit{std::min({row.ring / 2, offTheBoxes, edgeRoomAt(place, shown)}),
                                nearness(place)};
               }},
        // In a box, if need be, but in the callout's own box last: a touch there takes the whole callout,
        // where one in another callout's box takes the pointer. The least room off its own keeps a touch
        // that takes the end out of it.
        Search{.area = shown,
               .finest = crowdedFinest,
               .judge = [&](Point place) -> std::optional<Merit> {
                   if (!roomy(place, row.leastRoom))
                       return std::nullopt;
                   const double offItsOwn =
                       obstacles.own ? distance(place, obstacles.own->nearestTo(place)) : 0;
                   return Merit{std::min(row.leastRoom, offItsOwn), nearness(place)};
               }},
        // Here every place has a point nearer than the least room, and none of them is good.
        Search{.area = shown,
               .finest = usualFinest,
               .judge = [&](Point place) -> std::optional<Merit> {
                   return Merit{around.pointRoom(place, row.leastRoom), nearness(place)};
               }},
    };
    for (const Search& search : searches) {
        if (const std::optional<Point> place = bestPlace(start, row.spacing, search))
            return *place;
    }
    return start;
}

} // namespace tindrel
