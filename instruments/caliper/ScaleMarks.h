#pragma once

#include "instruments/caliper/Scales.h"
#include "runtime/display/Container.h"

#include <array>

namespace tindrel {

/// The ticks and numbers of a scale that runs down the screen.
class ScaleMarks : public Container {
public:
    enum class Side { Left, Right };

    struct Style {
        /// Where the zero's tick starts.
        Point zero;
        /// The ticks run to this side, and the numbers stand beyond them.
        Side side = Side::Right;
        /// By `TickSize`.
        std::array<double, 4> tickLengths{};
        double labelSize = 0;
    };

    explicit ScaleMarks(const Style& style);

    void draw(std::span<const Mark> marks);

private:
    void addLabel(int number, double y, double size);

    Style style_;
};

} // namespace tindrel
