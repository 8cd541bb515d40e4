/*
 * Turns a Timing into scheduled callbacks: an eased step for each frame and one closing call that
 * lands on the end value. A tween is such an animation with a display object's property as its
 * output. A list resident in the runtime notes which target and property each tween drives, which
 * is how a new tween or stopTween finds the one to cancel.
 */
#include "runtime/animation/Tween.h"

#include "runtime/Runtime.h"
#include "runtime/core/Scheduler.h"

#include <QEasingCurve>

#include <array>
#include <cmath>

namespace tindrel {
namespace {

double eased(Ease ease, double progress)
{
    // Indexed by Ease, so the order must match that enum's.
    constexpr std::array curves{QEasingCurve::Linear, QEasingCurve::OutQuad, QEasingCurve::InOutCubic,
                                QEasingCurve::OutCirc, QEasingCurve::OutExpo};
    // The cap keeps a curve that ends slightly above 1 from carrying the value past its goal.
    return std::min(QEasingCurve(curves[static_cast<std::size_t>(ease)]).valueForProgress(progress), 1.0);
}

struct Accessors {
    double (DisplayObject::*get)() const;
    void (DisplayObject::*set)(double);
};

Accessors accessorsOf(Property property)
{
    constexpr std::array<Accessors, 3> accessors{{{&DisplayObject::x, &DisplayObject::setX},
                                                  {&DisplayObject::y, &DisplayObject::setY},
                                                  {&DisplayObject::alpha, &DisplayObject::setAlpha}}};
    return accessors[static_cast<std::size_t>(property)];
}

struct RunningTween {
    const DisplayObject* target;
    Property property;
    Connection connection;
};

std::vector<RunningTween>& runningTweens()
{
    auto& tweens = resident<std::vector<RunningTween>>();
    // Each access first drops the tweens that have ended, so their target pointers, which may
    // dangle by then, are not compared.
    std::erase_if(tweens, [](const RunningTween& tween) { return !tween.connection.active(); });
    return tweens;
}

} // namespace

Connection animate(Owner& owner, double from, double to, const Timing& timing,
                   std::function<void(double)> apply)
{
    const auto show = [apply = std::move(apply), onStep = timing.onStep](double value) {
        apply(value);
        if (onStep)
            onStep();
    };
    const auto step = [=, start = now(), duration = timing.duration, ease = timing.ease] {
        // At least 1ms, so that a zero duration does not divide by zero. At 50ms of 200ms progress
        // is 0.25, which QuadOut eases to 0.4375: from 0 to 80, that shows 35.
        const double progress =
            (now() - start) / std::chrono::duration<double, std::milli>(std::max(duration, 1ms));
        show(std::lerp(from, to, eased(ease, progress)));
    };
    // Bound to the owner, `then` is skipped if the last step has just ended that owner.
    const auto finish = [=, then = timing.then ? Callback<>{owner, timing.then} : Callback<>{}] {
        show(to);
        then();
    };

    // The frames and the end share one connection, so the end stops the frames.
    Scheduler& scheduler = Runtime::current().scheduler();
    return scheduler.eachFrame(scheduler.once(owner.connect(), timing.duration, finish), step);
}

Connection tween(Owner& owner, DisplayObject& target, Property property, double to, const Timing& timing)
{
    // Must precede the push below, or the new tween would be cancelled along with the old one.
    stopTween(target, property);
    const Accessors access = accessorsOf(property);
    Connection running = animate(owner, (target.*access.get)(), to, timing,
                                 [&target, access](double value) { (target.*access.set)(value); });

    target.share(running);
    runningTweens().push_back({&target, property, running});
    return running;
}

void stopTween(DisplayObject& target, Property property)
{
    for (const RunningTween& running : runningTweens()) {
        if (running.target == &target && running.property == property)
            running.connection.cancel();
    }
}

} // namespace tindrel
