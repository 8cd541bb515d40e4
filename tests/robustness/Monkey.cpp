/*
 * Drives a simulated phone with random commands. One call of act() draws a command, sends it
 * through run() and then notes with look() what is on stage. survey() walks the display tree for
 * both look() and aim(), gathering what has been seen and which controls a finger can get to.
 * pickUp() must come first, as it sets the phone and opens the script that the rest use. What was
 * seen, and how often each control was used, carries over from one phone to the next.
 */
#include "tests/robustness/Monkey.h"

#include "platform/simulated/Commands.h"
#include "runtime/input/Keyboard.h"
#include "shell/G.h"
#include "shell/Lang/Lang.h"
#include "shell/QV.h"
#include "shell/Utils/Utilities.h"

#include <unistd.h>

#include <cmath>

namespace tindrel {
namespace {

/// A command that takes longer, in seconds of real time, counts as a hang and ends the process.
constexpr unsigned patience = 120;

std::string words(Point point)
{
    return concat(numberText(std::round(point.x)), " ", numberText(std::round(point.y)));
}

std::string withoutDigits(std::string text)
{
    std::erase_if(text, [](char c) { return c >= '0' && c <= '9'; });
    return text;
}

/// From the compiler's "N7tindrel9helpSceneE".
std::string classOf(const DisplayObject& object)
{
    // For the name above, the prefix goes and "9helpSceneE" is left: the 9 is the length, and the
    // nine characters after it are "helpScene". This holds for classes that lie directly in the
    // namespace.
    const std::string_view name =
        std::string_view{typeid(object).name()}.substr(std::string_view{"N7tindrel"}.size());
    return std::string{
        name.substr(name.find_first_not_of("0123456789"), static_cast<std::size_t>(getNumberInt(name)))};
}

std::string labelOf(const DisplayObject& object)
{
    // A name loses its digits, so "dim_1" and "dim_2" share one use count as "dim_". A text keeps
    // them, which tells "7" from "8". A selectable field is just "field", or its identity would
    // change with its contents.
    if (!object.name().empty())
        return withoutDigits(object.name());
    if (const auto* const field = dynamic_cast<const TextField*>(&object))
        return field->isSelectable() ? "field" : field->text();
    // Without a name or text of its own, an object goes by the first label found below it, depth
    // first.
    for (const auto& child : object.children()) {
        if (std::string label = labelOf(*child); !label.empty())
            return label;
    }
    return {};
}

bool isAtHome()
{
    return !G::activeStageLevel3 && !G::activeStageLevel4 && !G::activeStageLevel5;
}

} // namespace

Monkey::Monkey(unsigned seed, std::vector<std::string> pictures)
    : random_(seed), pictures_(std::move(pictures))
{
}

void Monkey::pickUp(sim::SimulatedPhone& phone, const std::string& scriptPath, const std::string& heading)
{
    // run() needs both the phone and the open script, so these come before the first command.
    phone_ = &phone;
    script_ = std::ofstream(scriptPath);
    run("# " + heading);
    run("wait 2101");
}

void Monkey::act()
{
    // One roll serves the whole chain, so the limits are cumulative. With no picker open and
    // nothing being edited, 70 rolls in 100 go to the finger and 22 to a wait. Of the last 8, two
    // go back, except at home, where all 8 go to the device.
    const int dice = below(100);
    if (phone_->hardware().openPicker && dice < 40)
        run("pick " + (dice < 4 ? oneOf(std::array<std::string, 2>{"cancel", "error"}) : oneOf(pictures_)));
    else if (keyboard().edited() && dice < 25)
        run(dice < 20 ? "type " + textToType() : "hide-keyboard");
    else if (dice < 70)
        run(pointerCommand());
    else if (dice < 92)
        run("wait " + std::to_string(below(601)));
    else if (dice < 94 && !isAtHome())
        run("back");
    else
        run(deviceCommand());

    if (below(6) == 0)
        run("paint");
    // Some things show only for a moment, or only while a finger is held down.
    look();
}

bool Monkey::follow(const Route& route)
{
    for (const Step& step : route) {
        std::string command = step.command;
        if (!step.name.empty()) {
            const auto target = sim::topmost(phone_->look().named, step.name);
            if (!target)
                return false;
            // With a box 200 wide, a fraction of 0.4 lands 80 to the right of its left edge.
            const Rect box = target->box;
            command += " " + words(box.topLeft() + Point{box.width * step.at.x, box.height * step.at.y});
        }
        if (!run(command))
            return false;
        look();
    }
    return true;
}

bool Monkey::goHome()
{
    // The finger is forgotten and lifted first, so that no press is still held while the taps
    // below look for a way out.
    finger_.reset();
    run("up 0 0");
    // The choice varies with the attempt, so that one button which leads nowhere cannot use up all
    // twelve. Where a "Yes" stays on Level5, attempts 1, 2, 4 and 5 tap it, while 0 and 3 try
    // something else.
    for (int attempt = 0; attempt < 12 && !phone_->hasQuit(); ++attempt) {
        run("pick cancel");
        run("wait 1000");
        if (isAtHome())
            return true;

        const sim::Look look = phone_->look();
        const auto pause = sim::topmost(look.named, "stop");
        const auto yes = sim::topmost(look.texts, getLang("Yes"));
        if (yes && yes->layer == "Level5" && attempt % 3 != 0)
            run("tap " + words(yes->box.center()));
        else if (pause && attempt % 2 == 0)
            run("tap " + words(pause->box.center()));
        else
            run("back");
    }
    return false;
}

bool Monkey::run(const std::string& command)
{
    // Flushed at once, because a process that is killed loses what its stream still buffers.
    script_ << command << '\n' << std::flush;
    // The signal of alarm() ends the process unless it is handled; alarm(0) below cancels it, so
    // that time between commands does not count.
    alarm(patience);
    const bool done = sim::runCommand(*phone_, command).ok;
    alarm(0);
    return done;
}

void Monkey::look()
{
    // Only what survey() adds to seen_ matters here. It still calls reach(), which draws random
    // numbers, so an extra look changes every later choice.
    std::vector<Control> unused;
    survey(phone_->runtime().stage(), "", unused);
    for (const sim::LogEntry& entry : phone_->takeLog()) {
        if (entry.what == "screen-view")
            seen_.insert(entry.line());
    }
}

void Monkey::survey(DisplayObject& object, std::string scene, std::vector<Control>& controls)
{
    // A hidden or off-stage object ends the walk here, and its children are neither noted nor
    // offered as controls.
    if (!object.visible() || !object.boundsOnStage().intersects(Rect::of(phone_->runtime().stage().size())))
        return;
    if (!object.children().empty()) {
        // Only objects with children are noted. The scene is a copy, so a nested scene renames the
        // controls below it but not those beside it.
        seen_.insert({classOf(object), object.name()});
        if (dynamic_cast<Scene*>(&object))
            scene = classOf(object);
    }

    const bool listens = object.hasListener(GestureEvent::TAP) || object.hasListener(PointerEvent::CLICK) ||
                         object.hasListener(PointerEvent::PRESS);
    if (const auto place = listens && object.parent() && object.name() != "X" ? reach(object) : std::nullopt)
        controls.push_back({*place, concat(scene, " ", labelOf(object))});
    for (const auto& child : object.children())
        survey(*child, scene, controls);
}

/// A point at which a finger gets to the object, unless something lies over it.
std::optional<Point> Monkey::reach(DisplayObject& object)
{
    Stage& stage = phone_->runtime().stage();
    const Rect box = object.boundsOnStage().intersected(Rect::of(stage.size()));
    // The point lies 15 to 85 percent of the way across the visible part of the box, which keeps
    // it off the edges.
    const Point place =
        box.topLeft() + Point{box.width * (15 + below(71)), box.height * (15 + below(71))} * 0.01;
    // The object hit may be a child of the one sought, so its parents are searched too.
    for (const DisplayObject* hit = stage.hitTest(place); hit; hit = hit->parent()) {
        if (hit == &object)
            return place;
    }
    return std::nullopt;
}

Point Monkey::aim()
{
    std::vector<Control> controls;
    survey(phone_->runtime().stage(), "", controls);
    if (controls.empty())
        return anywhere();

    // The least used of a few; of all, every other time.
    const int candidates = below(2) == 0 ? 1 : 3 * static_cast<int>(controls.size());
    Control choice = oneOf(controls);
    // Draws may repeat. With 10 controls there are 30 draws, and a given control is missed in
    // about 4 percent of cases, so the least used one nearly always takes part. On a tie the
    // earlier draw stays.
    for (int i = 1; i < candidates; ++i) {
        if (Control other = oneOf(controls); uses_[other.identity] < uses_[choice.identity])
            choice = std::move(other);
    }
    ++uses_[choice.identity];
    return choice.place;
}

std::string Monkey::pointerCommand()
{
    if (finger_)
        return holdOn();
    const int dice = below(100);
    // Nine rolls in 100 are multiples of 12 and ignore the controls. None of them falls between 76
    // and 83, so a drag starts at a control whenever there is one.
    const Point start = dice % 12 == 0 ? anywhere() : aim();
    const std::string from = words(start);
    if (dice < 76)
        return "tap " + from;
    if (dice < 84) {
        const std::string to = words(anywhere());
        return concat("drag ", from, " ", to, " ", std::to_string(below(600)));
    }
    if (dice < 86)
        return concat("pinch ", from, " ", numberText(oneOf(std::array{0.05, 0.5, 1.5, 4.0})));
    finger_ = start;
    return "down " + from;
}

std::string Monkey::holdOn()
{
    // The exchange forgets the finger and yields its last place, so it is lifted where it was.
    if (below(3) == 0)
        return "up " + words(*std::exchange(finger_, std::nullopt));
    const auto [width, height] = phone_->runtime().stage().size();
    // Each axis moves by -100 to 100, and the clamp keeps the finger on the stage.
    const Point moved = *finger_ + Point{below(201) - 100.0, below(201) - 100.0};
    finger_ = Point{std::clamp(moved.x, 0.0, width - 1.0), std::clamp(moved.y, 0.0, height - 1.0)};
    return "move " + words(*finger_);
}

std::string Monkey::deviceCommand()
{
    // Tenths from -180 to 180, both ends included.
    const std::string first = numberText(below(3601) / 10.0 - 180);
    const std::string second = numberText(below(3601) / 10.0 - 180);
    return below(2) == 0 ? concat("tilt ", first, " ", second)
                         : "heading " + numberText(below(36000) / 100.0);
}

std::string Monkey::textToType()
{
    // Markup, quotes, SQL, several scripts and great length try the places where text is stored or
    // shown. None may hold a line break, as the script has one command to a line.
    return oneOf(std::array<std::string, 8>{"2.40 m", " ", "a<b & \"c\"", "</font><img src='x'>", "NULL",
                                            "'); drop table Settings; --", "Küche 厨房 😀 שלום",
                                            std::string(300, 'W')});
}

Point Monkey::anywhere()
{
    const auto [width, height] = phone_->runtime().stage().size();
    return {1.0 * below(width), 1.0 * below(height)};
}

} // namespace tindrel
