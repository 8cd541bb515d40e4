#include "dimensioning/elements/ImDimObj.h"

#include "dimensioning/elements/ElementDrawing.h"
#include "dimensioning/elements/ElementGeometry.h"
#include "shell/G.h"

#include <algorithm>

namespace tindrel {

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

void ImDimObj::setTextDesc(std::string text, int count, const Rect& photo)
{
    element_.textDesc = std::move(text);

    // The row keeps the spacing that it has always had, a mark's radius over the scale, while that leaves
    // the rings, outlines and all, half a ring's radius apart. On a photo shown at more than about a third
    // of its size they would stand closer, so there it widens.
    const SelectionMarks rings = marks();
    const double clearance = 2 * (rings.radius + rings.lineWidth) + rings.radius / 2;
    const PointerRow row{.top = rings.radius / scale_,
                         .spacing = std::max(rings.radius / scale_, clearance),
                         .clearance = clearance,
                         .ring = rings.radius};
    auto& pointers = element_.attachments;
    while (std::ssize(pointers) < count)
        pointers.push_back(placeForPointer(element_, row, photo));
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
