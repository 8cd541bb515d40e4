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

TEST(ElementGeometry, NewPointersTakePlacesOfTheirOwnWithinThePhoto)
{
    using Points = std::vector<Point>;
    constexpr PointerRow row{.top = 50, .spacing = 100, .clearance = 100, .ring = 20};
    const Rect photo = Rect::of({999, 599});
    const struct {
        const char* callout;
        DimensionElement element;
        Rect photo;
        Points pointers;
    } cases[]{
        {"from the left edge",
         {.x1 = 0, .y1 = 300, .x2 = 200, .y2 = 400},
         photo,
         Points{{0, 50}, {100, 50}, {200, 50}, {300, 50}, {400, 50}}},
        {"near the right edge",
         {.x1 = 850, .y1 = 300, .x2 = 600, .y2 = 400},
         photo,
         Points{{850, 50}, {950, 50}, {750, 50}, {650, 50}, {550, 50}}},
        {"at the right edge",
         {.x1 = 999, .y1 = 300, .x2 = 700, .y2 = 400},
         photo,
         Points{{999, 50}, {899, 50}, {799, 50}, {699, 50}, {599, 50}}},
        {"on a narrow photo",
         {.x1 = 100, .y1 = 300, .x2 = 20, .y2 = 400},
         Rect::of({150, 599}),
         Points{{100, 50}, {0, 50}, {100, 150}, {0, 150}, {100, 250}}},
        {"with its box near the top",
         {.x1 = 0, .y1 = 0, .x2 = 999, .y2 = 60},
         photo,
         Points{{0, 150}, {100, 150}, {200, 150}, {300, 150}, {400, 150}}},
        {"with its box on the next line",
         {.x1 = 0, .y1 = 100, .x2 = 70, .y2 = 170},
         Rect::of({150, 599}),
         Points{{0, 50}, {100, 50}, {100, 150}, {0, 250}, {100, 250}}},
        {"from beyond the photo",
         {.x1 = 5000, .y1 = 300, .x2 = 700, .y2 = 400},
         photo,
         Points{{999, 50}, {899, 50}, {799, 50}, {699, 50}, {599, 50}}},
        {"with pointers there",
         {.x1 = 100, .y1 = 300, .x2 = 300, .y2 = 400, .attachments = {{100, 50}, {250, 60}}},
         photo,
         Points{{100, 50}, {250, 60}, {400, 50}, {500, 50}, {600, 50}}},
        {"on a photo too small for them",
         {.x1 = 0, .y1 = 0, .x2 = 0, .y2 = 0},
         Rect::of({0, 0}),
         Points(5, Point{0, 0})},
        {"without a place that keeps clear",
         {.x1 = 0, .x2 = -1, .attachments = {{60, 0}}},
         Rect::of({150, 0}),
         Points{{60, 0}, {0, 0}, {100, 0}}},
    };
    for (const auto& [callout, element, area, pointers] : cases) {
        DimensionElement placed = element;
        while (placed.attachments.size() < pointers.size())
            placed.attachments.push_back(placeForPointer(placed, row, area));
        EXPECT_EQ(placed.attachments, pointers) << callout;
    }

    // A pointer off the row takes only the place next to it, where the rings would meet.
    DimensionElement moved{.x1 = 0, .y1 = 300, .x2 = 200, .y2 = 400, .attachments = {{199, 50}}};
    for (int added = 0; added < 3; ++added)
        moved.attachments.push_back(
            placeForPointer(moved, {.top = 50, .spacing = 100, .clearance = 60}, photo));
    EXPECT_EQ(moved.attachments, (Points{{199, 50}, {0, 50}, {100, 50}, {300, 50}}));

    // Places a clearance apart may come out a hair closer than that.
    const DimensionElement close{
        .x1 = 0, .y1 = 300, .x2 = 200, .y2 = 400, .attachments = {{0, 50}, {0.6, 50}}};
    const double apart = 0.1 + 0.2;
    EXPECT_EQ(placeForPointer(close, {.top = 50, .spacing = apart, .clearance = apart}, photo),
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
