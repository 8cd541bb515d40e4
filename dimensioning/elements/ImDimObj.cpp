#include "dimensioning/elements/ImDimObj.h"

#include "dimensioning/elements/ElementDrawing.h"
#include "dimensioning/elements/ElementGeometry.h"
#include "shell/G.h"

#include <algorithm>
#include <optional>

namespace tindrel {
namespace {

using Kind = DimensionElement::Kind;

/// The box of a callout as it is drawn, outline and all. Until it has its second corner, a callout is not
/// drawn.
std::optional<Rect> drawnBox(const DimensionElement& element)
{
    if (element.kind() != Kind::Callout || element.x2 <= DimensionElement::unset)
        return std::nullopt;
    // A box without width or height is drawn one pixel across, and its outline lies across its edges.
    const Rect box = element.calloutBox();
    const Rect face{box.x, box.y, std::max(box.width, 1.0), std::max(box.height, 1.0)};
    return face.inflated(G::SIZE(element.lineWidth) / 2.0);
}

/// Adds the points of an element that a touch takes hold of, and the box of a callout as it is drawn.
void addObstacles(const DimensionElement& element, PointerObstacles& obstacles)
{
    auto& points = obstacles.points;
    switch (element.kind()) {
    case Kind::Line:
        points.insert(points.end(), {element.p1(), element.p2()});
        break;
    case Kind::Angle:
        for (const Point point : element.anglePoints())
            points.push_back(point);
        break;
    case Kind::Callout:
        if (const std::optional<Rect> box = drawnBox(element)) {
            points.insert(points.end(), {element.p1(), element.p2()});
            points.insert(points.end(), element.attachments.begin(), element.attachments.end());
            obstacles.boxes.push_back(*box);
        }
        break;
    case Kind::Unknown:
        break;
    }
}

} // namespace

ImDimObj::ImDimObj(DimensionElement element, double scale) : element_(std::move(element)), scale_(scale)
{
    redraw();
}

void ImDimObj::setElement(DimensionElement element, bool selected)
{
    element_ = std::move(element);
    setSelected(selected);
}

void ImDimObj::setSelected(bool selected)
{
    selected_ = selected;
    redraw();
}

void ImDimObj::setDesc(std::string desc, std::string comm)
{
    element_.textDesc = std::move(desc);
    element_.textComm = std::move(comm);
    redraw();
}

void ImDimObj::setHorVer(bool back, bool horizontal, bool vertical)
{
    element_.textBack = back;
    if (horizontal)
        element_.y1 = element_.y2 = (element_.y1 + element_.y2) / 2;
    else if (vertical)
        element_.x1 = element_.x2 = (element_.x1 + element_.x2) / 2;
    redraw();
}

void ImDimObj::setTextDesc(std::string text, int count, const PointerRoom& room)
{
    element_.textDesc = std::move(text);

    // The row keeps the spacing that it has always had, a mark's radius over the scale, while that leaves
    // each ring clear of where a touch takes hold of another point, and the rings, outlines and all, half a
    // ring's radius apart. Where they would stand closer, it widens. On a crowded photo a pointer's end
    // still stays out of every other point's reach, and its ring off theirs.
    const SelectionMarks rings = marks();
    const double ring = rings.radius + rings.lineWidth;
    const double reach = room.reach / scale_;
    const double clearance = std::max(reach, ring + rings.radius / 2) + ring;
    const PointerRow row{.top = rings.radius / scale_,
                         .spacing = std::max(rings.radius / scale_, clearance),
                         .clearance = clearance,
                         .ring = ring,
                         .leastRoom = std::max(reach, 2 * ring)};
    PointerObstacles obstacles;
    for (const DimensionElement& other : room.others)
        addObstacles(other, obstacles);
    addObstacles(element_, obstacles);
    obstacles.own = drawnBox(element_);
    auto& pointers = element_.attachments;
    while (std::ssize(pointers) < count) {
        pointers.push_back(placeForPointer(element_.x1, obstacles, row, room.shown));
        obstacles.points.push_back(pointers.back());
    }
    pointers.resize(static_cast<std::size_t>(count));
    redraw();
}

void ImDimObj::restyle(int& field, int value)
{
    field = value;
    redraw();
}

void ImDimObj::redraw()
{
    ElementDrawing drawing = drawElement(element_, selected_ ? std::optional{marks()} : std::nullopt);
    removeAll();
    add(std::move(drawing.SPRAJT));
    add(std::move(drawing.SPRAJT1));
}

SelectionMarks ImDimObj::marks() const
{
    return {.radius = G::SIZE(16) / scale_, .lineWidth = G::SIZE(1) / scale_};
}

} // namespace tindrel
