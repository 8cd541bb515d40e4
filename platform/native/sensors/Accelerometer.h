#pragma once

#include <array>
#include <functional>

namespace tindrel::native {

/// In m/s², along the screen's axes: to the right, to the top and out of the glass. At rest it points up,
/// so a phone that lies on its back reads (0, 0, 9.8).
using Acceleration = std::array<double, 3>;

class Accelerometer {
public:
    using Reader = std::function<void(const Acceleration&)>;

    static constexpr int readingsPerSecond = 50;

    virtual ~Accelerometer() = default;

    /// Readings come as later events.
    virtual void start(Reader reader) = 0;
    /// May be called by the reader.
    virtual void stop() = 0;
};

} // namespace tindrel::native
