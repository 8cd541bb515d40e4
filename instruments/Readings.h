#pragma once

#include "runtime/text/TextField.h"

// How the instruments write what they measure, and how they place it.
namespace tindrel {

/// The number to one decimal, in its shortest form: 3, 12.5, -0.5.
std::string ROUND(double value);
std::string degreesText(double degrees);

/// A centred field that shows "0" until there is something to read. `designSize` is its font size.
std::unique_ptr<TextField> readingField(double width, double designSize);

/// Turns the text a quarter turn clockwise, for a phone that is held sideways, and places its turned box.
void placeSideways(TextField& text, Point topLeft);

/// Turns the object clockwise about its centre, and puts that centre on the point.
void placeTurned(DisplayObject& object, Point center, double degrees);

/// For a layout made for a phone that would run under the banner of a squatter screen: moves it up, and
/// shrinks it if that is not enough.
void fitAboveBanner(DisplayObject& layout);

} // namespace tindrel
