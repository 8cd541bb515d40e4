#pragma once

#include "platform/simulated/SimulatedPhone.h"

#include <fstream>
#include <map>
#include <random>

namespace tindrel {

/// One step of the way to a place: a command of tindrel-sim, or, where a name is given, the finger command
/// ("tap", "down", "move" or "up") at a point of that named object's box, given in fractions of it.
struct Step {
    std::string command;
    std::string name = {};
    Point at{0.5, 0.5};
};

using Route = std::vector<Step>;

/// Uses the app at random, but with aim: it taps real controls, the less used ones sooner. All it does is a
/// command of tindrel-sim, and is written to a script before it is done, so a crash can be replayed.
class Monkey {
public:
    /// `pictures` are the files that it may pick.
    Monkey(unsigned seed, std::vector<std::string> pictures);

    /// Takes a phone that has just been switched on, and begins a new script.
    void pickUp(sim::SimulatedPhone& phone, const std::string& scriptPath, const std::string& heading);

    void act();

    /// Goes the way that a user would take, and tells whether every step found what it needed.
    bool follow(const Route& route);

    /// Closes whatever is open as a user would, and tells whether that led to the home screen.
    [[nodiscard]] bool goHome();

    /// The classes and the names of all that it has had on screen, and the screen views reported.
    [[nodiscard]] const std::set<std::string>& seen() const { return seen_; }

private:
    struct Control {
        Point place;
        /// The same for the same control on another visit.
        std::string identity;
    };

    /// Tells whether the command succeeded.
    bool run(const std::string& command);
    /// Notes what is on screen, and the screen views reported.
    void look();
    void survey(DisplayObject& object, std::string scene, std::vector<Control>& controls);
    [[nodiscard]] std::optional<Point> reach(DisplayObject& object);
    Point aim();
    [[nodiscard]] std::string pointerCommand();
    [[nodiscard]] std::string holdOn();
    [[nodiscard]] std::string deviceCommand();
    [[nodiscard]] std::string textToType();

    int below(int limit) { return static_cast<int>(random_() % static_cast<unsigned>(limit)); }
    Point anywhere();

    template <typename Items>
    auto oneOf(const Items& items)
    {
        return items[random_() % std::size(items)];
    }

    std::mt19937 random_;
    std::vector<std::string> pictures_;
    sim::SimulatedPhone* phone_ = nullptr;
    std::ofstream script_;
    std::map<std::string, int> uses_;
    std::set<std::string> seen_;
    /// Where a finger is held down from one act to the next.
    std::optional<Point> finger_;
};

} // namespace tindrel
