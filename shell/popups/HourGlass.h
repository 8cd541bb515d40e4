#pragma once

#include "runtime/display/Container.h"

namespace tindrel {

/// The spinner's picture, standing still and centred on its origin.
class looping : public Container {
public:
    looping();
};

/// The busy overlay: it covers the whole screen, the banner included, and takes every touch.
class HourGlass : public Container {
public:
    HourGlass();

    /// Starts or stops the spinner, which goes on from where it stood.
    void startstop(bool turning);

private:
    looping* spinner_ = nullptr;
    Connection turning_;
};

} // namespace tindrel
