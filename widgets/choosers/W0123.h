#pragma once

#include "runtime/display/Container.h"

namespace tindrel {

/// A row of the buttons "0" to "N", N at most 5. Its state counts from 1: button "0" is state 1.
class W0123Scene : public Container {
public:
    W0123Scene(int totalitems, int initState, double w);

    [[nodiscard]] int getState() const { return state_; }

private:
    int state_;
};

/// That row under a caption.
class W0123 : public Container {
public:
    /// `initState` counts from 1, as the row's state does.
    W0123(std::string_view titl, double w, int totalItems, int initState = 1);

    /// The number on the chosen button, from 0.
    [[nodiscard]] int getState() const { return row_.getState() - 1; }

private:
    W0123Scene& row_;
};

} // namespace tindrel
