/*
 * Lets a Monkey loose on phones of several sizes and with various devices missing. The random test
 * works in visits: handOver() starts an empty phone, the monkey acts on it, then goes home, and
 * the home screen is checked. One Monkey serves all visits of a test, so what it has seen adds up
 * until the goals are met or the events run out. The second test takes the fixed routes alone, to
 * show that they still lead where the first one needs them to.
 */
#include "tests/robustness/Monkey.h"
#include "app/Launch.h"
#include "runtime/files/PictureFiles.h"
#include "shell/QV.h"
#include "shell/Utils/Texts.h"
#include "tests/robustness/Effort.h"
#include "tests/support/AppTest.h"

#include <algorithm>
#include <filesystem>
#include <map>

namespace tindrel {
namespace {

using testing::IsEmpty;

/// After this many, the monkey gets a new phone, which keeps a failing script short.
constexpr int eventsPerVisit = 1250;

// Each entry must equal a string in Monkey::seen() exactly: a class without its namespace, the
// name of an object that has children, or a logged screen view.
const Lines everyScreenAndPanel{"_homeScene",
                                "CalculatorSimple",
                                "LibraryComboCalcScene",
                                "UnitConverterSimple",
                                "GeometrySimple",
                                "ShublerSimple",
                                "LevelerSimple",
                                "PlumblineSimple",
                                "CompassSimple",
                                "StopwatchSimple",
                                "TimerSimple",
                                "CountdownScene",
                                "TorchSimple",
                                "PictureAlignSimple",
                                "MagnifierSimple",
                                "ImageDimensionsSimpleToolbox",
                                "ImageDimensionsSimpleEditToolbox",
                                "selectionScene",
                                "SimplestComboList",
                                "numericKeypad",
                                "ThreeDotsMovieNew",
                                "confirmScene",
                                "alertScene",
                                "HourGlass",
                                "Toast",
                                "colorbar",
                                "linewidthbar",
                                "textsizebar",
                                "linestylebar",
                                "textlineangle",
                                "texttool",
                                "texttitle",
                                "magnifierWindow",
                                "screen-view help calculator",
                                "screen-view help karvo_measure",
                                "screen-view help karvo_timer",
                                "screen-view help karvo_dimensioning",
                                "screen-view help karvo_dimensioningproject"};

// `without` is a list with commas between the devices, which handOver() splits and also writes
// into the script's heading.
struct Outing {
    const char* name;
    PixelSize screen;
    std::string_view without;
};

/// Without analytics no screen view is reported, and the help pages are known by their class alone.
Lines goalsOf(const Outing& outing)
{
    if (outing.without.find("analytics") == std::string_view::npos)
        return everyScreenAndPanel;
    // The entries for single help pages drop out, and the class that they share stands in for
    // them.
    Lines goals{"helpScene"};
    std::ranges::copy_if(everyScreenAndPanel, std::back_inserter(goals),
                         [](const std::string& goal) { return !goal.starts_with("screen-view"); });
    return goals;
}

/// The ways to what random use seldom shows: the toast of a saved calculation, and the magnifier that comes
/// up while a finger draws on a photo. The monkey takes them once its random visits are spent.
std::map<std::string, Route> routesTo(const std::string& photo)
{
    // The keys must be spelled as in the goals, since the random test looks them up there. A step
    // with one string is a whole command; with a second one, follow() finds the object of that
    // name and adds the point. The last route needs its separate "down" and "move": follow() notes
    // the screen after each step, so it looks while the finger is still on the photo.
    return {
        {"Toast",
         {{"tap-text Calculator"},
          {"wait 500"},
          {"tap-text 7"},
          {"tap-text x"},
          {"tap-text 6"},
          {"tap-text ="},
          {"tap", "3dots"},
          {"wait 500"},
          {"tap-text Save calculation"}}},
        {"magnifierWindow",
         {{"tap-text Dimensioning"},
          {"wait 1000"},
          {"tap-text New project from a photo"},
          {"wait 1000"},
          {"tap", "library"},
          {"wait 500"},
          {"pick " + photo},
          {"wait 2000"},
          {"tap", "lineTool"},
          {"down", "photo", {0.4, 0.5}},
          {"move", "photo", {0.6, 0.6}},
          {"up", "photo", {0.6, 0.6}}}},
    };
}

// GoogleTest finds this by its name and also builds the test names from it, so an outing's name
// may hold only letters, digits and underscores.
void PrintTo(const Outing& outing, std::ostream* out)
{
    *out << outing.name;
}

class MonkeyTest : public AppTest, public testing::WithParamInterface<Outing> {
protected:
    /// After a failure, as after a crash, the script and its pictures stay behind.
    void TearDown() override
    {
        if (HasFailure())
            keepData();
    }

    // The whole, wide photo must stay first, because the routes pick the front of this list. The
    // rest are a tall one, one only 2 pixels high, a PNG, the first half of a JPEG, and a text
    // that is no picture at all.
    std::vector<std::string> writePictures()
    {
        const Picture view = phone().screenshot();
        const Bytes wide = encodeJpeg(view.scaled({800, 600}), 80).value();
        const std::pair<const char*, Bytes> files[]{
            {"wide.jpg", wide},
            {"tall.jpg", encodeJpeg(view, 80).value()},
            {"sliver.jpg", encodeJpeg(view.scaled({900, 2}), 80).value()},
            {"clear.png", readFile("app:/brand/icon.png").value()},
            {"cut-off.jpg", wide.substr(0, wide.size() / 2)},
            {"garbage.jpg", "garbage"}};
        std::vector<std::string> paths;
        // The path joins the list as the file is written, so the list keeps the order of the
        // table.
        for (const auto& [name, bytes] : files)
            EXPECT_TRUE(writeFile(paths.emplace_back(pathOf(name)), bytes));
        return paths;
    }

    void handOver(Monkey& monkey)
    {
        const auto [name, screen, without] = GetParam();
        sim::PhoneOptions options{.screen = screen};
        for (const std::string_view device : split(without, ','))
            options.without.emplace(device);

        // The phone is off before its storage goes, so that no running app still uses the files.
        // The pictures lie outside that folder and survive.
        switchOff();
        std::filesystem::remove_all(pathOf("storage"));
        switchOn(options, launch);
        // The heading repeats the phone's options, so that a replay can use the same phone: for
        // "Narrow" it reads "tindrel-sim --screen 400x1000 --without 'torch,library'". Every visit
        // writes to the same path, so only the latest script is kept.
        monkey.pickUp(phone(), script(),
                      concat("tindrel-sim --screen ", std::to_string(screen.width), "x",
                             std::to_string(screen.height), " --without '", without, "'"));
    }

    void expectAWorkingHomeScreen()
    {
        // goHome() goes by the active stages alone; this also finds a panel left behind on a
        // layer, or a layer left shifted.
        for (const Container* const layer : {QV::Level3, QV::Level4, QV::Level5, QV::LevelK}) {
            EXPECT_THAT(layer->children(), IsEmpty()) << layer->name();
            EXPECT_EQ(layer->y(), 0) << layer->name();
        }
        // A tool that was closed must have stopped what it started: sensors, camera, torch and
        // keyboard.
        EXPECT_FALSE(devices().motion->running() || devices().heading->running() ||
                     hardware().camerasConnected > 0 || hardware().torchLit || hardware().softKeyboardShown);

        // 7 x 6 gives the 42 expected below, which takes the calculator, its keys and the
        // clipboard to work after all the random use.
        for (const char* const key : {"Calculator", "7", "x", "6", "=", "Use"})
            tap(key);
        EXPECT_EQ(hardware().clipboard, "42");
    }

    [[nodiscard]] std::string script() const { return pathOf("monkey.txt"); }
};

TEST_P(MonkeyTest, NeverBreaksTheApp)
{
    // The seed follows from the screen, 480 x 854 giving 409920, so each outing makes the same
    // draws in every run.
    const auto seed = static_cast<unsigned>(GetParam().screen.width * GetParam().screen.height);
    const std::vector<std::string> pictures = writePictures();
    Monkey monkey(seed, pictures);
    // std::endl flushes, so the path is already printed if the app takes the process down with it.
    std::cout << "After a failure, the script is " << script() << std::endl;

    // Any change to the app sends the monkey another way, so an unlucky one gets some more visits, which
    // begin on the way to a place that it has not yet seen.
    const Lines goals = effort(0, 1) == 1 ? goalsOf(GetParam()) : Lines{"ImageDimensionsSimpleEditToolbox"};
    const auto reached = [&](const std::string& place) { return monkey.seen().contains(place); };
    const auto routes = routesTo(pictures.front());
    const auto unreachedRoute = [&] {
        return std::ranges::find_if(routes, [&](const auto& route) {
            return std::ranges::count(goals, route.first) > 0 && !reached(route.first);
        });
    };
    // Where effort() yields 8, this is 10000 events, or eight full visits.
    const int spareEvents = effort(8, 60) * eventsPerVisit;

    // The count runs down through zero. From 5000 events, four full visits reach 0, and the loop
    // ends there if all goals are met. Otherwise it goes on below zero until the spare events are
    // spent too. The inner loop does the counting, so a visit cut short costs only the events that
    // it used.
    for (int events = effort(4, 100) * eventsPerVisit;
         events > (std::ranges::all_of(goals, reached) ? 0 : -spareEvents);) {
        handOver(monkey);
        // Only a spare visit begins with a route, the first whose place is a goal not yet seen.
        // Its result is not needed, as the random events follow either way and the goals are
        // checked at the end.
        if (const auto route = unreachedRoute(); events <= 0 && route != routes.end())
            monkey.follow(route->second);
        for (int i = 0; i < eventsPerVisit && !phone().hasQuit(); ++i, --events)
            monkey.act();
        // An app that has quit has no home screen to check, so the next round starts a new phone.
        if (phone().hasQuit())
            continue;

        EXPECT_TRUE(monkey.goHome());
        expectAWorkingHomeScreen();
        // Stops before the next visit, which would overwrite the script that led to the failure.
        // The checks above do not stop, so one visit can report several.
        ASSERT_FALSE(HasFailure());
    }

    for (const std::string& place : goals)
        EXPECT_TRUE(reached(place)) << "never reached " << place;
}

TEST_P(MonkeyTest, KnowsTheWayToWhatRandomUseSeldomShows)
{
    // The pictures are made from the fixture's own phone, so this comes before the first
    // handOver() switches it off.
    const std::vector<std::string> pictures = writePictures();
    Monkey monkey(0, pictures);
    for (const auto& [place, route] : routesTo(pictures.front())) {
        handOver(monkey);
        EXPECT_TRUE(monkey.follow(route)) << place;
        EXPECT_TRUE(monkey.seen().contains(place)) << place;
    }
}

// Screens differ in area, and so in seed. Only "Bare" lacks analytics and gets the shorter goals.
INSTANTIATE_TEST_SUITE_P(
    , MonkeyTest,
    testing::Values(
        Outing{"Design", {480, 854}}, Outing{"Tall", {1080, 2400}}, Outing{"Small", {320, 480}},
        Outing{"Tablet", {768, 1024}}, Outing{"Narrow", {400, 1000}, "torch,library"},
        Outing{"NoSensors", {720, 1280}, "motion,heading"},
        Outing{"NoCamera", {540, 960}, "camera,camera-screen"},
        Outing{"Bare",
               {480, 800},
               "motion,heading,camera,camera-screen,library,notifications,share,analytics,permissions"}),
    testing::PrintToStringParamName());

} // namespace
} // namespace tindrel
