#pragma once

#include "runtime/core/Owner.h"

#include <typeindex>

namespace tindrel {

/// One type of an event class. An event class is a plain struct whose field `type` holds one of these.
template <typename Event>
struct EventType {
    std::string_view name;

    friend constexpr bool operator==(EventType, EventType) = default;
};

/// Raises events. Dispatch is synchronous and reaches only the listeners of this very object.
class EventDispatcher : public Owner {
public:
    ~EventDispatcher() override;

    /// A listener may remove or destroy the dispatcher, and may add and cancel listeners.
    template <typename Event>
    void dispatch(const Event& event)
    {
        deliver(keyOf(event.type), &event);
    }

    template <typename Event>
    [[nodiscard]] bool hasListener(EventType<Event> type) const
    {
        return isHeard(keyOf(type));
    }

private:
    friend class Owner;

    struct EventKind {
        std::type_index eventClass;
        std::string_view type;

        friend bool operator==(const EventKind&, const EventKind&) = default;
    };

    struct Listener {
        EventKind key;
        Connection connection;
        std::function<void(const void*)> handle;
    };

    template <typename Event>
    static EventKind keyOf(EventType<Event> type)
    {
        return {typeid(Event), type.name};
    }

    Connection addListener(Listener listener);
    void deliver(const EventKind& key, const void* event);
    [[nodiscard]] bool isHeard(const EventKind& key) const;

    std::vector<std::shared_ptr<const Listener>> listeners_;
};

template <typename Event, typename Handler>
Connection Owner::listen(EventDispatcher& source, EventType<Event> type, Handler handler)
{
    auto handle = [handler = std::move(handler)]([[maybe_unused]] const void* event) {
        if constexpr (std::invocable<const Handler&>)
            handler();
        else
            handler(*static_cast<const Event*>(event));
    };
    return source.addListener({EventDispatcher::keyOf(type), connect(), std::move(handle)});
}

} // namespace tindrel
