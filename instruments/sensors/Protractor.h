#pragma once

#include "runtime/display/Container.h"

namespace tindrel {

/// The left half of a ring around the origin, graduated in degrees on both edges: the outer scale counts
/// from the horizontal, the inner one from the vertical.
class Protractor : public Container {
public:
    Protractor(double outerRadius, double ringWidth);

private:
    void addRing();
    void addTicks();
    /// Beyond the tick that runs from the radius `edge` outward (1) or inward (-1).
    void addLabel(int number, int dip, double edge, double direction);

    double outer_;
    double inner_;
};

} // namespace tindrel
