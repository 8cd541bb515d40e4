#pragma once

#include "runtime/Host.h"

#include <optional>
#include <typeindex>

namespace tindrel {

struct Devices;
class Keyboard;
class Scheduler;
class Stage;
class Touches;

/// One run of the app: its stage, its timers and its input, over a host and that host's devices.
/// There is one at a time, and everything happens on the thread that made it.
class Runtime {
public:
    Runtime(Host& host, Devices& devices);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    static Runtime& current();

    Host& host() { return host_; }
    Devices& devices() { return devices_; }
    Scheduler& scheduler() { return *scheduler_; }
    Stage& stage() { return *stage_; }
    Touches& touches() { return *touches_; }
    Keyboard& keyboard() { return *keyboard_; }

    /// Runs what is due, and destroys what has been removed. Never called from within an event.
    void runDue();
    [[nodiscard]] std::optional<Milliseconds> nextDue();

    /// Keeps the object until the current event has been handled.
    void destroyLater(std::unique_ptr<Owner> object);

    template <typename T>
    T& resident()
    {
        void* const found = findResident(typeid(T));
        return *static_cast<T*>(found ? found : addResident(typeid(T), std::make_shared<T>()));
    }

private:
    struct Resident {
        std::type_index type;
        std::shared_ptr<void> object;
    };

    [[nodiscard]] void* findResident(std::type_index type) const;
    void* addResident(std::type_index type, std::shared_ptr<void> object);
    void destroyRemoved();

    Host& host_;
    Devices& devices_;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<Stage> stage_;
    std::unique_ptr<Touches> touches_;
    std::unique_ptr<Keyboard> keyboard_;
    std::vector<Resident> residents_;
    std::vector<std::unique_ptr<Owner>> removed_;
};

/// The one T of this run of the app, made when it is first asked for. This is the home of whatever must
/// outlive the screens: a ringing alarm, a photo on its way in, the database connection.
template <typename T>
T& resident()
{
    return Runtime::current().resident<T>();
}

/// The millisecond clock: the time since the launch.
inline Milliseconds now()
{
    return Runtime::current().host().now();
}

inline Host& host()
{
    return Runtime::current().host();
}

inline Devices& devices()
{
    return Runtime::current().devices();
}

} // namespace tindrel
