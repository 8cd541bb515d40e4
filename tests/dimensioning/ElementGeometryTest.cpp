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
