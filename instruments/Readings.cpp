/*
 * Formats readings and places the objects that show them. The placing functions work from an
 * object's own untransformed bounds, so they allow for the turn or scale themselves.
 */
#include "instruments/Readings.h"

#include "graphics/QVFonts/BOX.h"
#include "shell/G.h"
#include "shell/Utils/Numbers.h"

#include <algorithm>

namespace tindrel {

std::string ROUND(double value)
{
    return numberText(roundNum(value, 0.1));
}

std::string degreesText(double degrees)
{
    return ROUND(degrees) + "°";
}

std::unique_ptr<TextField> readingField(double width, double designSize)
{
    auto field = BOX::classicTextSingleLine(
        {.txt = "0", .w = width, .Siz = G::SIZE(designSize), .Ali = Align::Center});
    field->setTouchable(false);
    return field;
}

void placeSideways(TextField& text, Point topLeft)
{
    text.setRotation(90);
    // The quarter turn swings the text to the left of its origin, so it moves right by its height.
    text.setPosition({topLeft.x + text.bounds().height, topLeft.y});
}

void placeTurned(DisplayObject& object, Point center, double degrees)
{
    // The centre goes to the origin first, because the rotation turns about the origin.
    object.setMatrix(Matrix{}.translated(object.bounds().center() * -1).rotated(degrees).translated(center));
}

void fitAboveBanner(DisplayObject& layout)
{
    const Rect box = layout.bounds();
    const double bottom = G::M.PROJH - G::formMargin;
    if (box.bottom() <= bottom)
        return;
    const double scale = std::min((bottom - G::header1Height) / box.height, 1.0);
    layout.setScale(scale);
    // Scaling from 1000 wide to 750 moves the left edge in by 125, which keeps the layout centred.
    layout.setPosition({G::M.CENTERX * (1 - scale), bottom - box.bottom() * scale});
}

} // namespace tindrel
