#pragma once

#include <array>

/// Constants that every app of the product family shares.
namespace tindrel::sharedG {

struct Grid {
    int rows = 0;
    int cols = 0;
    /// By how many cells the last row moves to the right, which centres it.
    double lshift = 0;
};

/// The grid of a home screen, by its number of tiles.
inline constexpr std::array<Grid, 25> btsorder{{
    {0, 0, 0},   {1, 1, 0},   {2, 1, 0},   {2, 2, 0.5}, {2, 2, 0},   {3, 2, 0.5}, {3, 2, 0},
    {3, 3, 1},   {3, 3, 0.5}, {3, 3, 0},   {4, 3, 1},   {4, 3, 0.5}, {4, 3, 0},   {5, 3, 1},
    {5, 3, 0.5}, {5, 3, 0},   {4, 4, 0},   {5, 4, 1.5}, {5, 4, 1},   {5, 4, 0.5}, {5, 4, 0},
    {6, 4, 1.5}, {6, 4, 1},   {6, 4, 0.5}, {6, 4, 0},
}};

/// The label of a result row that continues the row above it in another unit.
inline constexpr const char* EMPTY = " ";

/// The size of a project's thumbnail, in pixels of the picture.
inline constexpr int ImgDimW = 120;
inline constexpr int ImgDimH = 120;

} // namespace tindrel::sharedG
