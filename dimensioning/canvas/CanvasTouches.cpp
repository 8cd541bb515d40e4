// The part of the canvas that turns touches into changes of its elements and of its view.

#include "dimensioning/canvas/dimensionEditorToolbox.h"

#include "dimensioning/canvas/preview.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Snapshot.h"
#include "shell/G.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tindrel {
namespace {

using Mode = dimensionEditorToolbox::Mode;

constexpr double doubleTapZoom = 2;
/// Of the fitted size, larger and smaller. This is far beyond any use, and short of where a single letter
/// takes seconds to paint.
constexpr double furthestZoom = 1024;
/// The window's pixels to one of the photo's.
constexpr double magnification = 3;

/// The `tip` of the elements that a drawing mode draws.
std::string tipOf(Mode mode)
{
    return mode == Mode::Line ? "line" : mode == Mode::Angle ? "angle" : "text";
}

} // namespace

void dimensionEditorToolbox::listenToTouches()
{
    listen(*maskSprite, PointerEvent::PRESS, [this](const PointerEvent& event) { press(event.position); });
    listen(*maskSprite, PointerEvent::MOVE, [this](const PointerEvent& event) { dragTo(event.position); });
    listen(*maskSprite, PointerEvent::RELEASE, [this] { letGo(); });

    listen(*maskSprite, GestureEvent::PAN, [this](const GestureEvent& pan) {
        if (STATUS == Mode::Zoom)
            holderSprite->setPosition(holderSprite->position() + pan.step);
    });
    listen(*maskSprite, GestureEvent::ZOOM,
           [this](const GestureEvent& zoom) { zoomAbout(zoom.position, zoom.factor); });
    listen(*maskSprite, GestureEvent::DOUBLE_TAP,
           [this](const GestureEvent& tap) { zoomAbout(tap.position, doubleTapZoom); });
}

void dimensionEditorToolbox::zoomAbout(Point onStage, double factor)
{
    if (STATUS != Mode::Zoom)
        return;
    const double zoom = zoomed();
    const double step = std::clamp(factor, 1 / (furthestZoom * zoom), furthestZoom / zoom);
    const Point center = globalToLocal(onStage);
    holderSprite->setMatrix(holderSprite->matrix().translated(center * -1).scaled(step).translated(center));
}

void dimensionEditorToolbox::press(Point onStage)
{
    const Point touch = maskSprite->globalToLocal(onStage);
    if (STATUS == Mode::Idle)
        pickElement(touch);
    else if (active())
        grabElement(touch);
    else if (STATUS != Mode::Zoom)
        startElement(touch);
}

void dimensionEditorToolbox::pickElement(Point touch)
{
    activeElement = pick(elements(), touch, tolerances()).value_or(-1);
    if (const ImDimObj* const picked = active()) {
        drag_.emplace(picked->getElement(), Movement::whole, touch, tolerances());
        report(picked->getElement().tip + "Tool");
    }
}

void dimensionEditorToolbox::grabElement(Point touch)
{
    const DimensionElement& element = active()->getElement();
    if (const auto movement = grab(element, touch, tolerances())) {
        drag_.emplace(element, *movement, touch, tolerances());
    } else {
        deselectElement();
        report(tipOf(STATUS) + "ToolCheck");
    }
}

void dimensionEditorToolbox::startElement(Point touch)
{
    const DimensionElement model{.tip = tipOf(STATUS),
                                 .lineWidth = LASTlineWidth,
                                 .lineType = LASTlineType,
                                 .arrowStyle = LASTarrowStyle,
                                 .colorStyle = LASTcolorStyle,
                                 .textSize = LASTtextSize};
    drag_ = ElementDrag::drawing(model, touch, tolerances());
    activeElement = static_cast<int>(shown_.size());
    addElement(drag_->element());
    active()->setSelected();
    report("CHANGE");
}

/// Outside the photo the finger is not followed, so a drag that ends there ends where it last was inside.
void dimensionEditorToolbox::dragTo(Point onStage)
{
    const Point touch = maskSprite->globalToLocal(onStage);
    if (!drag_ || !maskSprite->bounds().contains(touch))
        return;

    drag_->moveTo(touch);
    active()->setElement(drag_->element(), false);
    if (drag_->wantsMagnifier())
        takeAShot(touch, onStage.x);
}

void dimensionEditorToolbox::letGo()
{
    auto drag = std::exchange(drag_, std::nullopt);
    if (!drag)
        return;

    drag->finish();
    active()->setElement(drag->element(), true);
    prevSprite->setVisible(false);
    if (drag->isDrawingCallout())
        report("textToolText");
    report("CHANGE");
}

/// Shows the photo and the elements around the touch, on the side of the screen that the finger is not on.
void dimensionEditorToolbox::takeAShot(Point touch, double fingerX)
{
    const PixelSize window = prevSprite->size();
    const Matrix closeUp = Matrix{}
                               .translated({-std::trunc(touch.x), -std::trunc(touch.y)})
                               .rotated(90 * project_.rotate)
                               .scaled(magnification)
                               .translated(Rect::of(window).center());
    prevSprite->drawit(snapshot(*holderSprite, {.size = window, .matrix = closeUp}));
    prevSprite->setX(fingerX > G::M.PROJW / 2.0 ? 0 : G::M.PROJW - window.width);
    prevSprite->setVisible(true);
}

Tolerances dimensionEditorToolbox::tolerances() const
{
    return {.scale = ODN,
            .sensitivity = G::SIZE(25),
            .sensitivityOnCircle = G::SIZE(30),
            .shortestArm = G::SIZE(50),
            .zoom = zoomed(),
            .photo = photo_.size()};
}

/// How many times the view is larger than the fit.
double dimensionEditorToolbox::zoomed() const
{
    const Matrix view = holderSprite->matrix();
    return std::hypot(view.a, view.b) / ODN;
}

} // namespace tindrel
