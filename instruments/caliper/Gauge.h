#pragma once

#include "instruments/caliper/Scales.h"
#include "runtime/display/Container.h"
#include "runtime/display/Shape.h"

namespace tindrel {

struct GaugeEvent {
    using Type = EventType<GaugeEvent>;
    static constexpr Type MOVED{"MOVED"};

    Type type;
};

/// What the caliper and the ruler share: a fixed scale, a part that the finger slides down it, and a grey
/// band over the span that this part has gone.
class Gauge : public Container {
public:
    /// In pixels.
    [[nodiscard]] double span() const { return shubTop.y(); }

    virtual void redrawMarks(Graduation graduation) = 0;

    /// While calibrating, only the fixed scale shows and nothing slides.
    void setCalibrating(bool calibrating);

protected:
    /// `band` is the grey band at rest, without height; the moving part goes at most `travel` far.
    Gauge(const Rect& band, double travel);

    /// A press on the handle drags the moving part.
    void dragBy(DisplayObject& handle);
    void slideTo(double span);

    Shape& GraySprite = add<Shape>();
    /// The fixed part and the moving one, which is at rest when it lies on the origin.
    Container& shubBottom = add<Container>();
    Container& shubTop = add<Container>();

private:
    void showSpan();

    Rect band_;
    double travel_;
};

} // namespace tindrel
