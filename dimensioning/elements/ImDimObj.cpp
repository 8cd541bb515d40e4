#include "dimensioning/elements/ImDimObj.h"

#include "dimensioning/elements/ElementDrawing.h"
#include "shell/G.h"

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

    auto& pointers = element_.attachments;
    const double spacing = markRadius() / scale_;
    // A pointer's place in the row is its number, so that a new one never lands on one made before it.
    for (int place = static_cast<int>(pointers.size()); place < count; ++place)
        pointers.push_back(photo.nearestTo({element_.x1 + place * spacing, spacing}));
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
    const SelectionMarks marks{.radius = markRadius(), .lineWidth = G::SIZE(1) / scale_};
    ElementDrawing drawing = drawElement(element_, selected_ ? std::optional{marks} : std::nullopt);
    removeAll();
    add(std::move(drawing.SPRAJT));
    add(std::move(drawing.SPRAJT1));
}

double ImDimObj::markRadius() const
{
    return G::SIZE(16) / scale_;
}

} // namespace tindrel
