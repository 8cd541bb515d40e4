#pragma once

#include "runtime/display/Container.h"

namespace tindrel {

/// A slider for a whole number. It raises `SliderzEvents`: VALUE_CHANGED at every move of its knob, which
/// is named "knob", and VALUE_COMPLETED when that is let go.
class sliderz : public Container {
public:
    struct Options {
        int min = 0;
        int max = 100;
        /// May lie outside the range.
        int init = 50;
        /// The labels under the left and the right end.
        std::string_view l;
        std::string_view r;
        /// By default the screen's width less both margins.
        std::optional<double> w;
    };

    explicit sliderz(const Options& options);

    [[nodiscard]] int getVal() const { return value_; }

private:
    int value_;
};

} // namespace tindrel
