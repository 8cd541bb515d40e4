#pragma once

#include "runtime/core/Events.h"

namespace tindrel {

/// How the phone lies, as Euler angles in radians.
struct MotionUpdate {
    static constexpr EventType<MotionUpdate> type{"MOTION_UPDATE"};

    /// Positive with the top edge raised.
    double pitch = 0;
    /// Positive with the right edge lowered.
    double roll = 0;
};

struct HeadingUpdate {
    static constexpr EventType<HeadingUpdate> type{"HEADING_UPDATE"};

    /// Degrees clockwise from magnetic north to where the phone's top edge points.
    double magneticHeading = 0;
};

/// A sensor runs for just as long as anybody is subscribed to it.
template <typename Update>
class Sensor : private EventDispatcher {
public:
    [[nodiscard]] virtual bool available() { return false; }

    Connection subscribe(Owner& owner, std::function<void(const Update&)> handler)
    {
        const Connection listener = owner.listen(*this, Update::type, std::move(handler));
        if (subscribers_++ == 0)
            start();
        return owner.connect([this, listener] {
            listener.cancel();
            if (--subscribers_ == 0)
                stop();
        });
    }

    [[nodiscard]] bool running() const { return subscribers_ > 0; }

protected:
    virtual void start() {}
    /// May be called from within `publish`.
    virtual void stop() {}

    void publish(const Update& update) { dispatch(update); }

private:
    int subscribers_ = 0;
};

using MotionSensor = Sensor<MotionUpdate>;
using HeadingSensor = Sensor<HeadingUpdate>;

} // namespace tindrel
