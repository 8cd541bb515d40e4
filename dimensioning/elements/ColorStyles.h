#pragma once

#include "runtime/display/Paint.h"

#include <array>

/// The palette of the elements.
namespace tindrel::ColorStyles {

struct Entry {
    Color color = 0x000000;
    /// For a text on that colour, or the background of a text in it.
    Color contrast = 0xFFFFFF;
};

/// Projects store an index into this table: its order must stay.
inline constexpr std::array<Entry, 12> palette{{
    {0x000000},           // black
    {0xFFFFFF, 0x000000}, // white
    {0xED1C24},           // red
    {0xF7941D},           // orange
    {0xFFF200, 0x000000}, // yellow
    {0x00A651},           // green
    {0x00AEEF},           // light blue
    {0x2E3192},           // dark blue
    {0xEC008C},           // magenta
    {0x603913},           // brown
    {0x534741},           // dark grey
    {0x898989},           // grey
}};

constexpr int getNumElements()
{
    return static_cast<int>(palette.size());
}

/// Black for an index that the palette lacks.
constexpr Entry entryAt(int index)
{
    return index >= 0 && index < getNumElements() ? palette[static_cast<std::size_t>(index)] : Entry{};
}

constexpr Color getColorStyle(int index)
{
    return entryAt(index).color;
}

constexpr Color getTextStyle(int index)
{
    return entryAt(index).contrast;
}

} // namespace tindrel::ColorStyles
