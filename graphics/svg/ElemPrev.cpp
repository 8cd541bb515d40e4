/*
 * Shows the black parts of an SVG drawing, fitted into a square preview. The constructor lays down
 * a nearly invisible square of the full size and passes draw on as the callback for the loaded
 * elements. That renders the black ones first, because the scale and position come from the bounds
 * that the renderer gathers meanwhile.
 */
#include "graphics/svg/ElemPrev.h"

#include "graphics/SimpleGraphics.h"
#include "graphics/svg/svgDraw.h"
#include "shell/G.h"

#include <algorithm>

namespace tindrel {
namespace {

constexpr Color black = 0;
constexpr int groupLevels = 2;

} // namespace

ElemPrev::ElemPrev(std::string svg) : SIZ(G::M.PROJW)
{
    add(drawRectangle(0, 0, SIZ, SIZ, 0xEEEEEE, 0.01));
    loadSVGFile(*this, std::move(svg), std::bind_front(&ElemPrev::draw, this), groupLevels);
}

void ElemPrev::draw(const std::vector<svgElement>& elements)
{
    const double outlineWidth = G::SIZE(G::M.FR < 4 ? 1 : 2);
    auto& drawing = add<Container>();
    svgDraw renderer;
    for (const svgElement& item : elements) {
        if (item.fill == black)
            drawing.add(renderer.drawElement(item, black));
        else if (item.stroke == black)
            drawing.add(renderer.drawElement(item, std::nullopt, black, outlineWidth));
    }

    const Rect box = Rect::spanning({renderer.minx, renderer.miny}, {renderer.maxx, renderer.maxy});
    const double scale = (SIZ - 2 * G::formMargin) / std::max(box.width, box.height);
    drawing.setScale(scale);
    // The scaled centre is moved onto the preview's: for a SIZ of 460, a scale of 2 and a box
    // centre of (100, 50), the position is (30, 130).
    drawing.setPosition(Point{SIZ / 2, SIZ / 2} - box.center() * scale);
    drawing.setCached(true);
}

} // namespace tindrel
