/*
 * Prepares a chain of operations on stored projects and runs them in simulators of their own, with
 * or without faults. Each operation of SetUp() starts from the folder that a faultless run of the
 * one before it left, so their order matters. prepared() records what was stored before and after
 * such a run, and stateOf() later compares the leavings of a faulty run with both. The runs work
 * on copies of the start folder, so one start serves any number of them.
 */
#include "tests/robustness/Operations.h"

#include "runtime/files/PictureFiles.h"
#include "shell/Lang/Lang.h"
#include "shell/Utils/Texts.h"

#include <atomic>
#include <filesystem>
#include <set>
#include <sstream>
#include <thread>

namespace tindrel {
namespace {

/// Simulators at once: each is busy on one core at most.
constexpr int runsAtOnce = 4;

// Old is asked first, so a part that the operation does not change counts as old.
std::string describe(std::string_view what, bool old, bool fresh)
{
    return concat(what, old ? " old" : fresh ? " new" : " neither", "; ");
}

} // namespace

void Operations::SetUp()
{
    AppTest::SetUp();
    // A small photo, so that the time goes into writing rather than into encoding.
    const std::string photo = pathOf("photo.jpg");
    // Needs the phone that AppTest::SetUp() provides, so it comes before switchOff().
    ASSERT_TRUE(writeFile(photo, encodeJpeg(phone().screenshot().scaled({400, 300}), 90).value()));
    list_ = concat("wait 2101\ntap-text ", getLang("Dimensioning"), "\n");
    const std::string& list = list_;
    // Stops with the choice of a photo open, so that the faults, which begin after `setUp`, meet
    // only the pick and what follows it.
    const std::string importing =
        concat(list, "tap-text ", getLang("AddNewDimensioningProject"), "\nwait 500\ntap-name library\n");
    const std::string chooser = concat("tap-text ", getLang("AddNewDimensioningProject"), "\nwait 500\n");
    const auto saving = [&](std::string_view drag) {
        return concat(list, "tap-name dim_1\nwait 100\ntap-name lineTool\nwait 400\ndrag ", drag,
                      " 50\ntap-name lineToolCheck\nwait 400\n");
    };
    const std::string save = "tap-name checkTool\nwait 500\n";
    const std::string remove =
        concat("tap-name trashcan\nwait 100\ntap-text ", getLang("Yes"), "\nwait 500\n");
    closeMessage_ = concat("tap-text ", getLang("OK"), "\n");
    const std::string failedImport = getLang("ErrorImportingImage");
    const std::string failedSave = getLang("ErrorSavingProject");
    const std::string failedDelete = getLang("ErrorDeletingProject");
    switchOff();

    // Room for all of them, so that an operation prepared later moves none of those before it.
    operations_.reserve(std::size(everyOperation));
    const std::string fresh = pathOf("runs/fresh");
    ASSERT_TRUE(makeFolder(fresh));
    // The app has run once on this folder, so what it sets up at its first start belongs to the
    // state before the import.
    startAndQuit(fresh);
    operations_.push_back(prepared({.name = "import",
                                    .start = fresh,
                                    .setUp = importing,
                                    .work = concat("pick ", photo, "\nwait 500\n"),
                                    .failure = failedImport,
                                    .back = chooser,
                                    .begin = "tap-name library\n"}));
    // operations_.back() is the import in the first round and the first save in the second, so the
    // second save finds a line already drawn.
    for (const auto& [name, drag] :
         {std::pair{"first save", "100 300 400 400"}, {"second save", "120 560 420 480"}}) {
        operations_.push_back(prepared({.name = name,
                                        .start = runFolder(operations_.back(), 0),
                                        .setUp = saving(drag),
                                        .work = save,
                                        .failure = failedSave}));
    }
    // Starts from the second save, and so deletes a project that has been saved twice.
    operations_.push_back(prepared({.name = "delete",
                                    .start = runFolder(operations_.back(), 0),
                                    .setUp = list,
                                    .work = remove,
                                    .failure = failedDelete}));
}

void Operations::addUnchangedSaves()
{
    for (const auto& [name, after] :
         {std::pair{"save after import", "import"}, {"save again", "second save"}}) {
        // Borrows the work and the message of the first save but starts elsewhere and draws
        // nothing. None of the names asked for here begins with "save ", so operation() does not
        // call back into this method.
        Operation save = operation("first save");
        save.name = name;
        save.start = runFolder(operation(after), 0);
        save.setUp = concat(list_, "tap-name dim_1\nwait 400\n");
        operations_.push_back(prepared(save));
    }
}

// Either of the late names prepares both, which takes two more simulator runs. The name must be
// one of everyOperation, since the result of the search is used as it is.
const Operation& Operations::operation(std::string_view name)
{
    if (name.starts_with("save ") &&
        std::ranges::find(operations_, name, &Operation::name) == operations_.end())
        addUnchangedSaves();
    return *std::ranges::find(operations_, name, &Operation::name);
}

std::string nameOfTest(const testing::TestParamInfo<std::string_view>& row)
{
    // GoogleTest allows no spaces in a test name: "first save" becomes "first_save".
    std::string name{row.param};
    std::ranges::replace(name, ' ', '_');
    return name;
}

Operation Operations::prepared(Operation operation)
{
    operation.before = storedProject(operation.start);
    // Run 0 is the faultless one. Its folder must stay, as later operations start from it.
    const std::string done = runFolder(operation, 0);
    const auto ending = run(operation, done, {});
    EXPECT_EQ(ending.signal, 0) << operation.name;
    operation.after = storedProject(done);
    EXPECT_THAT(operation.after.strays, testing::IsEmpty()) << operation.name;
    return operation;
}

// Run 3 of "second save" gets "runs/second-save-3". Number 0 belongs to prepared() and -1 to
// count(), so runs with faults should count from 1, as inParallel() does.
std::string Operations::runFolder(const Operation& operation, int run) const
{
    std::string name = operation.name;
    std::ranges::replace(name, ' ', '-');
    return pathOf(concat("runs/", name, "-", std::to_string(run)));
}

SimulatorRun::Ending Operations::run(const Operation& operation, const std::string& folder,
                                     const Faults& faults, std::string_view more, AfterWork* after)
{
    // The copy keeps the start folder as it was for the next run; runAgain() alone works on what
    // the folder already holds.
    copyData(operation.start, folder);
    return runAgain(operation, folder, faults, more, after);
}

// For a save or a delete, `begin` is empty, so the work is repeated at once without a look at the
// screen. An import needs its chooser: where the look does not show "library", `back` opens it
// again. The first command that fails ends the attempt.
bool Operations::tryAgain(const Operation& operation, SimulatorRun& simulator) const
{
    if (!simulator.commands(closeMessage_))
        return false;
    // An import that failed as the photo arrived leaves the chooser of photos open.
    const bool onIt = operation.begin.empty() || simulator.command("look").value_or("").find(
                                                     "\"name\":\"library\"") != std::string::npos;
    return (onIt || simulator.commands(operation.back)) && simulator.commands(operation.begin) &&
           simulator.commands(operation.work);
}

SimulatorRun::Ending Operations::runAgain(const Operation& operation, const std::string& folder,
                                          const Faults& faults, std::string_view more, AfterWork* after)
{
    SimulatorRun simulator(folder, faults);
    EXPECT_TRUE(simulator.commands(operation.setUp)) << operation.name;
    // Counting starts after the set-up, so call 1 is the first one of the work itself, however
    // much the way there took.
    if (!faults.empty())
        simulator.startCounting();
    // The disk is read while the simulator still runs, before a new start could tidy up. If the
    // simulator ended during the work, `after` stays as it was.
    if (simulator.commands(operation.work) && after) {
        after->seen = simulator.command("look").value_or("");
        after->stored = storedProject(folder);
    }
    // These commands go out even after failed work, and their own failure is left for the caller
    // to see in the ending.
    std::ignore = simulator.commands(more);
    return simulator.end();
}

std::pair<int, int> Operations::count(const Operation& operation, const Faults& settings)
{
    const std::string folder = runFolder(operation, -1);
    const std::string counts = folder + ".counts";
    copyData(operation.start, folder);
    {
        // A copy of the settings, to which only the file for the counts is added.
        Faults counting = settings;
        counting["COUNTS"] = counts;
        SimulatorRun simulator(folder, counting);
        EXPECT_TRUE(simulator.commands(operation.setUp));
        simulator.startCounting();
        EXPECT_TRUE(simulator.commands(operation.work));
        simulator.tellCounts();
        simulator.end();
    }
    // The file holds two numbers with space between them: "12 340" gives 12 file calls and 340
    // allocations. If it cannot be read, both stay 0.
    std::istringstream numbers(readFile(fileLocator(counts)).value_or(""));
    std::pair<int, int> both;
    numbers >> both.first >> both.second;
    return both;
}

void Operations::startAndQuit(const std::string& folder)
{
    SimulatorRun simulator(folder);
    EXPECT_TRUE(simulator.commands("wait 2101"));
    EXPECT_EQ(simulator.end().signal, 0);
}

std::string stateAtOnce(const Operation& operation, StoredProject stored)
{
    // `stored` is a copy, so the caller's record keeps its strays and its damage. The pictures are
    // left alone: new ones beside a damaged database still show up as a mixture with the old row.
    stored.strays.clear();
    if (!stored.databaseIntact) {
        stored.databaseIntact = true;
        stored.elements = operation.before.elements;
    }
    return stateOf(operation, stored);
}

std::string callHit(const std::string& log, long number)
{
    std::istringstream lines(log);
    // The space ends the number, so that 12 does not match the line of call 123.
    const std::string start = concat(std::to_string(number), " ");
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with(start))
            return line;
    }
    return concat("no call ", std::to_string(number), " in the log");
}

std::string stateOf(const Operation& operation, const StoredProject& stored)
{
    // Where an operation changes nothing that is stored, both comparisons would hold, and the
    // answer is "old".
    if (stored == operation.before)
        return "old";
    if (stored == operation.after)
        return "new";

    std::string differences = describe("row", stored.elements == operation.before.elements,
                                       stored.elements == operation.after.elements);
    std::set<std::string> names;
    // Names from all three sides are needed, or a picture that the run lost would go unmentioned.
    for (const auto* pictures : {&stored.pictures, &operation.before.pictures, &operation.after.pictures}) {
        for (const auto& [name, bytes] : *pictures)
            names.insert(name);
    }
    // A missing picture is an empty optional, so one that is absent both now and before the
    // operation compares as equal and counts as old.
    const auto bytesOf = [](const StoredProject& project, const std::string& name) {
        const auto found = project.pictures.find(name);
        return found == project.pictures.end() ? std::optional<Bytes>{} : std::optional{found->second};
    };
    for (const std::string& name : names) {
        const auto bytes = bytesOf(stored, name);
        differences +=
            describe(name, bytes == bytesOf(operation.before, name), bytes == bytesOf(operation.after, name));
    }
    for (const std::string& stray : stored.strays)
        differences += concat("left ", stray, "; ");
    return differences + (stored.databaseIntact ? "" : "database damaged");
}

// Each worker takes the next free number until they run out, so a slow run does not hold up the
// others. The threads join as `workers` is destroyed, before `next` is, so all the work is done on
// return. The work runs on several threads at once: ask operation() for a late save beforehand, as
// preparing it changes the shared list.
void Operations::inParallel(int count, const std::function<void(int)>& work)
{
    std::atomic<int> next = 1;
    std::vector<std::jthread> workers;
    for (int i = 0; i < runsAtOnce; ++i) {
        workers.emplace_back([&] {
            for (int number = next++; number <= count; number = next++)
                work(number);
        });
    }
}

} // namespace tindrel
