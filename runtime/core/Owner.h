#pragma once

#include <chrono>
#include <concepts>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

namespace tindrel {

using Milliseconds = std::chrono::milliseconds;
using namespace std::chrono_literals;

using Action = std::function<void()>;

template <typename Event>
struct EventType;
class EventDispatcher;

/// A handle on something that calls back later: a listener, a timer, a tween, a sensor. It ends by itself
/// with its owner, so keep the handle only in order to end it sooner.
class Connection {
public:
    Connection() = default;

    [[nodiscard]] bool active() const { return state_ && state_->active; }
    void cancel() const;

private:
    friend class Owner;

    struct State {
        Action release;
        bool active = true;
    };

    std::shared_ptr<State> state_;
};

/// Anything in whose name callbacks run. When an owner goes (a display object: the moment it is removed)
/// its connections end and the weak handles on it read as empty, so a handler may safely capture `this`.
class Owner {
public:
    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    virtual ~Owner();

    [[nodiscard]] bool alive() const { return *alive_; }

    /// Runs the action once, as an event of its own.
    Connection after(Milliseconds delay, Action action);
    Connection every(Milliseconds interval, Action action);
    /// Runs the action before each display frame. This keeps the app awake: cancel it when at rest.
    Connection eachFrame(Action action);

    /// Hears the source's events of one type. The handler takes the event or nothing.
    template <typename Event, typename Handler>
    Connection listen(EventDispatcher& source, EventType<Event> type, Handler handler);

    /// A new connection, for those who implement a source of callbacks. `release` runs when it ends,
    /// which may be in the owner's destructor: it must not touch the owner's members.
    Connection connect(Action release = {});
    /// Makes another's connection end with this owner too.
    void share(const Connection& connection);

protected:
    /// Ends every connection and empties every weak handle, for good.
    void retire();

private:
    template <typename>
    friend class Weak;

    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::vector<Connection> connections_;
};

/// A pointer to an owner that reads as empty once that owner has gone.
template <typename T>
class Weak {
public:
    Weak() = default;

    template <std::convertible_to<T*> Pointer>
    Weak(Pointer target) : target_(target), alive_(target ? target->Owner::alive_ : nullptr)
    {
    }

    [[nodiscard]] T* get() const { return alive_ && *alive_ ? target_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() { *this = {}; }

private:
    T* target_ = nullptr;
    std::shared_ptr<const bool> alive_;
};

/// A function that does nothing once its owner has gone: `picker.pick({*this, [this](auto answer) {...}})`.
template <typename... Arguments>
class Callback {
public:
    Callback() = default;
    Callback(Owner& owner, std::function<void(Arguments...)> function)
        : owner_(&owner), function_(std::move(function))
    {
    }

    explicit operator bool() const { return static_cast<bool>(owner_); }

    void operator()(Arguments... arguments) const
    {
        // Calls a copy, so that the function may replace or destroy this very callback.
        if (const auto function = function_; owner_)
            function(std::forward<Arguments>(arguments)...);
    }

private:
    Weak<Owner> owner_;
    std::function<void(Arguments...)> function_;
};

} // namespace tindrel
