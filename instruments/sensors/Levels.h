#pragma once

#include "runtime/display/Container.h"

// The two bubble levels, in picture pixels and centred on their origins. "Mehur" is the bubble.
namespace tindrel {

/// A straight vial, lying along its x axis.
class levelHV : public Container {
public:
    levelHV();

    /// In degrees; the bubble stops at 30.
    void setPos(double angle);

private:
    Container& mehur;
};

/// A circular level.
class levelC : public Container {
public:
    levelC();

    /// In degrees; the bubble stays within the ring of 30.
    void setPos(double x, double y);

private:
    Container& mehur;
};

} // namespace tindrel
