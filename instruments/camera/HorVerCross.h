#pragma once

#include "runtime/display/Shape.h"

namespace tindrel {

/// A cross-hair around its origin that reaches the edges of a view of w x h at any angle. Its lines are
/// black with white and red edges, so that they stand out from any picture.
class HorVerCross : public Shape {
public:
    HorVerCross(double w, double h);
};

} // namespace tindrel
