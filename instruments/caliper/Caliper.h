#pragma once

#include "instruments/caliper/Gauge.h"

namespace tindrel {

class ScaleMarks;

/// A vernier caliper that stands against the right edge of an area and fills its height.
class Caliper : public Gauge {
public:
    Caliper(double width, double height);

    void redrawMarks(Graduation graduation) override;

private:
    /// A place in the body picture, on the screen.
    [[nodiscard]] Point onBody(Point picturePoint) const { return Point{left_, 0} + picturePoint * odn; }

    void buildBody();
    void buildJaw();
    void fitJawTo(double vernierLength);

    /// The scale of the pictures.
    double odn;
    double left_;
    ScaleMarks* marksBottom = nullptr;
    ScaleMarks* marksTop = nullptr;
    DisplayObject* rails_ = nullptr;
    DisplayObject* grip_ = nullptr;
};

} // namespace tindrel
