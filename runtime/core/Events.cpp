/*
 * Keeps listeners in the order they were added and calls those whose event class and type name
 * both match, skipping cancelled ones.
 */
#include "runtime/core/Events.h"

#include <algorithm>

namespace tindrel {

EventDispatcher::~EventDispatcher()
{
    // Or an owner that outlives many sources would collect their connections for ever.
    for (const auto& listener : listeners_)
        listener->connection.cancel();
}

Connection EventDispatcher::addListener(Listener listener)
{
    std::erase_if(listeners_, [](const auto& old) { return !old->connection.active(); });
    return listeners_.emplace_back(std::make_shared<const Listener>(std::move(listener)))->connection;
}

void EventDispatcher::deliver(const EventKind& key, const void* event)
{
    // The copy keeps the listeners alive if a handler destroys this dispatcher. One added
    // meanwhile first hears the next event, while one cancelled meanwhile is skipped below.
    const auto listeners = listeners_;
    for (const auto& listener : listeners) {
        if (listener->key == key && listener->connection.active())
            listener->handle(event);
    }
}

bool EventDispatcher::isHeard(const EventKind& key) const
{
    return std::ranges::any_of(listeners_, [&](const auto& listener) {
        return listener->key == key && listener->connection.active();
    });
}

} // namespace tindrel
