/*
 * Ties callbacks to the lifetime of an owner. Timers and frames get a connection from connect and
 * pass it to the scheduler; retire cancels whatever the owner still holds.
 */
#include "runtime/core/Owner.h"

#include "runtime/Runtime.h"
#include "runtime/core/Scheduler.h"

#include <utility>

namespace tindrel {

void Connection::cancel() const
{
    if (!active())
        return;
    state_->active = false;
    // The flag is already down and the action moved out, so a release that cancels again does
    // nothing and runs only once.
    if (const Action release = std::exchange(state_->release, {}))
        release();
}

Owner::~Owner()
{
    retire();
}

Connection Owner::after(Milliseconds delay, Action action)
{
    return Runtime::current().scheduler().once(connect(), delay, std::move(action));
}

Connection Owner::every(Milliseconds interval, Action action)
{
    return Runtime::current().scheduler().repeat(connect(), interval, std::move(action));
}

Connection Owner::eachFrame(Action action)
{
    return Runtime::current().scheduler().eachFrame(connect(), std::move(action));
}

Connection Owner::connect(Action release)
{
    Connection connection;
    connection.state_ = std::make_shared<Connection::State>(Connection::State{std::move(release)});
    share(connection);
    return connection;
}

void Owner::share(const Connection& connection)
{
    if (!alive()) {
        connection.cancel();
        return;
    }

    // Sweeping only in place of growing keeps this at constant time on average.
    if (connections_.size() == connections_.capacity())
        std::erase_if(connections_, [](const Connection& old) { return !old.active(); });
    connections_.push_back(connection);
}

void Owner::retire()
{
    *alive_ = false;
    // With alive_ already false, a connection that a release adds to this owner is cancelled in
    // share instead of being stored.
    for (const Connection& connection : std::exchange(connections_, {}))
        connection.cancel();
}

} // namespace tindrel
