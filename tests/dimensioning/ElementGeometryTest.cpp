#include "dimensioning/elements/ElementGeometry.h"

#include "dimensioning/canvas/FittedView.h"

#include <gtest/gtest.h>

namespace tindrel {
namespace {

using Pieces = std::vector<Piece>;

TEST(ElementGeometry, LineTypesCutTheStrokeIntoPieces)
{
    EXPECT_EQ(strokePieces({1, 24}, 0, 2), (Pieces{{1, 24}}));
    EXPECT_EQ(strokePieces({1, 10}, 1, 2), (Pieces{{1, 3}, {5, 7}}));
    EXPECT_EQ(strokePieces({1, 24}, 2, 2), (Pieces{{1, 7}, {11, 17}, {21, 24}}));
    EXPECT_EQ(strokePieces({0, 19}, 3, 2), (Pieces{{0, 6}, {10, 12}, {16, 19}}));

    EXPECT_EQ(strokePieces({5, -5}, 2, 1), Pieces{});
    EXPECT_EQ(strokePieces({0, 9}, 4, 1), (Pieces{{0, 9}}));
    EXPECT_EQ(strokePieces({0, 1e9}, 1, 1).size(), 1U);
}

TEST(ElementGeometry, AnAngleTurnsClockwiseFromItsFirstArm)
{
    const Arc quarter = arcOf({.x1 = 320, .y1 = 100, .x2 = 100, .y2 = 100, .x3 = 100, .y3 = 500});
    EXPECT_DOUBLE_EQ(quarter.sweep, 90);
    EXPECT_DOUBLE_EQ(quarter.bisector(), 45);
    EXPECT_DOUBLE_EQ(quarter.radius, 100);

    const Arc rest = arcOf({.x1 = 100, .y1 = 500, .x2 = 100, .y2 = 100, .x3 = 320, .y3 = 100});
    EXPECT_DOUBLE_EQ(rest.sweep, 270);
    EXPECT_DOUBLE_EQ(rest.bisector(), -135);

    EXPECT_EQ(directionAngle({3, 3}, {3, 3}), 270);
}

TEST(ElementGeometry, NewPointersTakePlacesOfTheirOwnWithTheirRingsOnThePhoto)
{
    using Points = std::vector<Point>;
    constexpr PointerRow usual{.top = 50, .spacing = 100, .clearance = 100, .ring = 20};
    const Rect photo = Rect::of({999, 599});
    const struct {
        const char* what;
        double column;
        PointerObstacles obstacles;
        Rect photo;
        Points pointers;
        PointerRow row = usual;
    } cases[]{
        {"in a free row", 100, {}, photo, {{100, 50}, {200, 50}, {300, 50}, {400, 50}, {500, 50}}},
        {"from the left edge", 0, {}, photo, {{20, 50}, {120, 50}, {220, 50}, {320, 50}, {420, 50}}},
        {"near the right edge", 850, {}, photo, {{850, 50}, {950, 50}, {750, 50}, {650, 50}, {550, 50}}},
        {"from beyond the right edge",
         5000,
         {},
         photo,
         {{979, 50}, {879, 50}, {779, 50}, {679, 50}, {579, 50}}},
        {"on a narrow photo",
         100,
         {},
         Rect::of({150, 599}),
         {{100, 50}, {100, 150}, {100, 250}, {100, 350}, {100, 450}}},
        {"with a box across the top",
         100,
         {.boxes = {{0, 0, 999, 60}}},
         photo,
         {{100, 150}, {200, 150}, {300, 150}, {400, 150}, {500, 150}}},
        {"with a box beside the row",
         100,
         {.boxes = {{150, 60, 200, 100}}},
         photo,
         {{100, 50}, {400, 50}, {500, 50}, {600, 50}, {700, 50}}},
        {"above a box that covers the lines below",
         100,
         {.boxes = {{0, 100, 999, 199}}},
         Rect::of({999, 299}),
         {{100, 50}, {200, 50}, {300, 50}},
         {.top = 150, .spacing = 100, .clearance = 100, .ring = 20}},
        {"with points there",
         100,
         {.points = {{100, 50}, {250, 60}}},
         photo,
         {{400, 50}, {500, 50}, {600, 50}}},
        {"with a point just off the row",
         0,
         {.points = {{199, 50}}},
         photo,
         {{0, 50}, {100, 50}, {300, 50}},
         {.top = 50, .spacing = 100, .clearance = 60}},
        // The second place is found on the grid twice as fine. For the third no place leaves the clearance,
        // and this one, with its whole ring on the photo, leaves the least room.
        {"where the grid is too coarse",
         20,
         {},
         Rect::of({199, 99}),
         {{20, 50}, {120, 50}, {70, 50}},
         {.top = 50, .spacing = 200, .clearance = 100, .ring = 20, .leastRoom = 50}},
        // Of the places of the finest grid, this one has the most room.
        {"where no place leaves the least room",
         20,
         {},
         Rect::of({199, 99}),
         {{20, 50}, {120, 50}, {195, 0}},
         {.top = 50, .spacing = 200, .clearance = 100, .ring = 20, .leastRoom = 100}},
        // Off the box there is no room at all, so they take places of their own in it, the nearest to where
        // the row begins.
        {"under a box over all the photo",
         100,
         {.boxes = {{-10, -10, 1020, 620}}},
         photo,
         {{100, 50}, {200, 50}, {0, 50}, {100, 150}},
         {.top = 50, .spacing = 100, .clearance = 150, .ring = 20, .leastRoom = 100}},
        // A touch in its own box would take the whole callout, and one in the other box takes the pointer.
        // They end the least room away from their own box, the nearest to where the row begins.
        {"beside a box over the other half of the photo",
         100,
         {.boxes = {{-10, -10, 510, 620}, {500, -10, 510, 620}}, .own = Rect{-10, -10, 510, 620}},
         photo,
         {{600, 50}, {600, 150}, {600, 250}},
         {.top = 50, .spacing = 100, .clearance = 150, .ring = 20, .leastRoom = 100}},
        {"on a photo too small for a ring", 0, {}, Rect::of({30, 0}), Points(2, Point{15, 0})},
    };
    for (const auto& [what, column, obstacles, area, pointers, row] : cases) {
        PointerObstacles around = obstacles;
        Points placed;
        while (placed.size() < pointers.size()) {
            placed.push_back(placeForPointer(column, around, row, area));
            around.points.push_back(placed.back());
        }
        EXPECT_EQ(placed, pointers) << what;
    }

    // Places a clearance apart may come out a hair closer than that.
    const double apart = 0.1 + 0.2;
    EXPECT_EQ(placeForPointer(0, {.points = {{0, 50}, {0.6, 50}}},
                              {.top = 50, .spacing = apart, .clearance = apart}, photo),
              (Point{apart, 50}));
}

TEST(FittedView, CentresTheTurnedPhoto)
{
    const struct {
        double scale;
        Point corner;
    } turns[]{{0.45, {0, 165}}, {0.6, {360, 60}}, {0.45, {360, 435}}, {0.6, {0, 540}}};

    for (int turn = 0; const auto& [scale, corner] : turns) {
        const FittedView view = fitView({800, 600}, turn++, {0, 0, 360, 600});
        EXPECT_DOUBLE_EQ(view.scale, scale);
        EXPECT_NEAR(distance(view.matrix.map(Point{}), corner), 0, 1e-9);
        EXPECT_NEAR(distance(view.matrix.map(Point{400, 300}), {180, 300}), 0, 1e-9);
    }
}

} // namespace
} // namespace tindrel
