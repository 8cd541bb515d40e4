#pragma once

#include "instruments/caliper/Gauge.h"

namespace tindrel {

class ScaleMarks;

/// A yellow rule along the right edge of an area, and a red line across the area that follows the finger.
class Ruler : public Gauge {
public:
    Ruler(double width, double height);

    void redrawMarks(Graduation graduation) override;

private:
    void buildBar(double right);

    double length_;
    ScaleMarks* marksBottom = nullptr;
};

} // namespace tindrel
