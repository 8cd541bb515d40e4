#include "tests/robustness/PowerCut.h"
#include "shell/Lang/Lang.h"
#include "shell/Utils/Texts.h"
#include "tests/robustness/Operations.h"

#include <filesystem>
#include <fstream>
#include <mutex>
#include <random>
#include <ranges>
#include <set>
#include <sstream>

namespace tindrel {
namespace {

using testing::AnyOf;
using testing::HasSubstr;
using testing::Not;

/// One work of the run, and what it leaves stored.
struct Work {
    std::string name;
    std::string commands;
    /// How many calls of the record had taken effect when it was reported done.
    std::size_t doneAt = 0;
    StoredProject after;
};

/// The ways that a power cut can choose among the changes of names that no sync has put on the disk yet.
enum class Cut { KeepingNone, KeepingAll, KeepingStorage, KeepingPictures, AtRandom, AtRandomAgain };
constexpr Cut cuts[] = {Cut::KeepingNone,     Cut::KeepingAll, Cut::KeepingStorage,
                        Cut::KeepingPictures, Cut::AtRandom,   Cut::AtRandomAgain};
constexpr std::string_view cutNames[] = {
    "no name",         "every name",           "the names in storage/", "the names in dimensions/",
    "names at random", "other names at random"};

PowerCutDisk::Choice choiceOf(Cut cut, std::size_t prefix)
{
    switch (cut) {
    case Cut::KeepingNone:
        return [](const std::string&, std::size_t) { return false; };
    case Cut::KeepingAll:
        return [](const std::string&, std::size_t) { return true; };
    case Cut::KeepingStorage:
        return [](const std::string& folder, std::size_t) { return folder == "storage"; };
    case Cut::KeepingPictures:
        return [](const std::string& folder, std::size_t) { return folder == "storage/dimensions"; };
    case Cut::AtRandom:
    case Cut::AtRandomAgain:
        break;
    }
    auto random = std::make_shared<std::mt19937>(static_cast<unsigned>(prefix * 2 + (cut == Cut::AtRandom)));
    return [random](const std::string&, std::size_t) { return std::bernoulli_distribution(0.5)(*random); };
}

/// "cut after call 7 (rename …), keeping no name"
std::string whereCut(const std::vector<FileCall>& calls, std::size_t prefix, Cut cut)
{
    return concat("cut after call ", std::to_string(prefix), " (",
                  prefix > 0 ? concat(calls[prefix - 1].kind, " ", calls[prefix - 1].path)
                             : std::string{"none"},
                  "), keeping ", cutNames[static_cast<int>(cut)]);
}

std::string describe(const StoredProject& stored, const std::vector<Work>& works, std::size_t under)
{
    const auto matches = [&](std::size_t work) {
        StoredProject clean = stored;
        clean.strays.clear();
        return clean == works[work].after;
    };
    if (matches(under))
        return stored.strays.empty() ? "new" : "strays";
    if (under > 0 && matches(under - 1))
        return stored.strays.empty() ? "old" : "strays";
    for (std::size_t earlier = 0; earlier + 1 < under; ++earlier) {
        if (matches(earlier))
            return "lost";
    }
    return "mixed";
}

class PowerCut : public Operations {
protected:
    void SetUp() override
    {
        // The phrases are read while the app runs in the test, before the simulators take over.
        AppTest::SetUp();
        for (const std::string_view phrase :
             {"Dimensioning", "AddNewDimensioningProject", "Yes", "ErrorReadingProject",
              "ErrorReadingProjects", "ErrorReadingElements"})
            phrases_[std::string{phrase}] = getLang(phrase);
        Operations::SetUp();
    }

    const std::string& phrase(const std::string& id) const { return phrases_.at(id); }

    /// Starts the app on the folder, lets it settle, opens the project if there is one, and quits. Gives what
    /// the screen showed with the project open.
    std::string settleAndOpen(const std::string& folder)
    {
        SimulatorRun simulator(folder);
        EXPECT_TRUE(simulator.commands(concat("wait 2101\ntap-text ", phrase("Dimensioning"),
                                              "\nwait 100\ntap-name dim_1\nwait 300\n")));
        std::string seen = simulator.command("look").value_or("");
        EXPECT_EQ(simulator.end().signal, 0);
        return seen;
    }

    /// What a power cut could leave on the disk, by the paths of the files below the data folder.
    using State = std::map<std::string, Bytes>;

    /// Starts the app on each state once, a few at a time, lets it settle and opens the project, and hands
    /// `check` what the cuts that leave it were, what the screen showed and what is stored then, one at a
    /// time.
    template <typename Cuts>
    void settleEach(const std::map<State, Cuts>& states, std::string_view runs,
                    const std::function<void(const Cuts&, const std::string&, const StoredProject&)>& check)
    {
        std::vector<const std::pair<const State, Cuts>*> each;
        for (const auto& state : states)
            each.push_back(&state);
        std::mutex mutex;
        inParallel(std::ssize(each), [&](int number) {
            const auto& [files, cuts] = *each[static_cast<std::size_t>(number - 1)];
            const std::string folder = pathOf(concat("runs/", runs, "-", std::to_string(number)));
            makeState(folder, files);
            const std::string seen = settleAndOpen(folder);
            const StoredProject stored = storedProject(folder);
            const std::scoped_lock lock(mutex);
            check(cuts, seen, stored);
        });
    }

private:
    std::map<std::string, std::string> phrases_;
};

/// Records every file call of an import, four saves and a delete in one run, and builds from each prefix of
/// the record what a power cut there could leave on the disk. The app, started on each, must settle it to
/// what was stored before the work under way or after it, byte for byte, with nothing that was reported done
/// lost, no file left over, and a project that opens.
TEST_F(PowerCut, AtAnyMomentLeavesWhatWasDoneAndTheWorkUnderWayWholeOrUndone)
{
    const std::string photo = pathOf("photo.jpg");
    const std::string draw = "tap-name lineTool\nwait 400\ndrag %\ntap-name lineToolCheck\nwait 400\n";
    const auto drawing = [&](std::string_view line) {
        const auto mark = draw.find('%');
        return concat(draw.substr(0, mark), line, " 50", draw.substr(mark + 1),
                      "tap-name checkTool\nwait 1500\n");
    };
    const std::string opening = "tap-name dim_1\nwait 400\n";
    const std::string saving = "tap-name checkTool\nwait 1500\n";
    // Two of the saves find their row holding their values already: the first after the import, which
    // draws nothing, and one with nothing changed.
    std::vector<Work> works{
        {.name = "before"},
        {.name = "import", .commands = concat("pick ", photo, "\nwait 500\n")},
        {.name = "save after import", .commands = saving},
        {.name = "first save", .commands = concat(opening, drawing("100 300 400 400"))},
        {.name = "second save", .commands = concat(opening, drawing("120 560 420 480"))},
        {.name = "save again", .commands = concat(opening, saving)},
        {.name = "delete",
         .commands = concat("tap-name trashcan\nwait 100\ntap-text ", phrase("Yes"), "\nwait 500\n")},
    };

    const std::string live = pathOf("runs/power");
    const std::string start = pathOf("runs/power-start");
    const std::string record = pathOf("runs/power.record");
    copyData(operation("import").start, live);
    {
        SimulatorRun simulator(live, {{"RECORD", record}});
        ASSERT_TRUE(simulator.commands(concat("wait 2101\ntap-text ", phrase("Dimensioning"), "\ntap-text ",
                                              phrase("AddNewDimensioningProject"),
                                              "\nwait 500\ntap-name library\n")));
        copyData(live, start);
        works[0].after = storedProject(start);
        simulator.startCounting();
        for (std::size_t i = 1; i < works.size(); ++i) {
            Work& work = works[i];
            ASSERT_TRUE(simulator.commands(work.commands)) << work.name;
            work.doneAt = readFileCalls(readFile(fileLocator(record)).value_or("")).size();
            work.after = storedProject(live);
            if (work.name != "save again") {
                ASSERT_NE(work.after, works[i - 1].after) << work.name;
            }
            ASSERT_TRUE(work.after.strays.empty()) << work.name;
        }
        simulator.stopCounting();
        EXPECT_EQ(simulator.end().signal, 0);
    }
    const std::vector<FileCall> calls = readFileCalls(readFile(fileLocator(record)).value_or(""));
    ASSERT_EQ(calls.size(), works.back().doneAt);

    // Each state that a cut could leave, once, and the prefixes and cuts that leave it.
    std::map<std::map<std::string, Bytes>, std::vector<std::pair<std::size_t, Cut>>> states;
    PowerCutDisk disk(start, live);
    for (std::size_t prefix = 0; prefix <= calls.size(); ++prefix) {
        for (const Cut cut : cuts)
            states[disk.afterACut(choiceOf(cut, prefix))].emplace_back(prefix, cut);
        if (prefix < calls.size())
            disk.apply(calls[prefix]);
    }

    std::map<std::string, std::map<std::string, int>> outcomes;
    std::map<std::string, std::set<std::size_t>> prefixesOf;
    using Cuts = std::vector<std::pair<std::size_t, Cut>>;
    settleEach<Cuts>(
        states, "cut", [&](const Cuts& cuts, const std::string& seen, const StoredProject& stored) {
            for (const auto& [prefix, cut] : cuts) {
                // The work under way: the first that had not been reported done when the power went.
                std::size_t under = 1;
                while (under + 1 < works.size() && prefix >= works[under].doneAt)
                    ++under;
                const bool reportedDone = prefix >= works[under].doneAt;
                const std::string state = describe(stored, works, under);
                ++outcomes[works[under].name][state];
                prefixesOf[works[under].name].insert(prefix);
                const std::string what = concat(works[under].name, ", ", whereCut(calls, prefix, cut));
                EXPECT_THAT(state, reportedDone ? testing::Matcher<std::string>("new") : AnyOf("old", "new"))
                    << what << ": " << testing::PrintToString(stored.strays);
                for (const std::string id :
                     {"ErrorReadingProject", "ErrorReadingProjects", "ErrorReadingElements"})
                    EXPECT_EQ(seen.find(phrase(id)), std::string::npos) << what << " opens with " << id;
                EXPECT_EQ(seen.find("An error occured while reading image"), std::string::npos) << what;
            }
        });
    for (const Work& work : works | std::views::drop(1))
        std::cout << work.name << ": " << prefixesOf[work.name].size() << " prefixes, "
                  << testing::PrintToString(outcomes[work.name]) << '\n';
    std::cout << states.size() << " states in all, from " << calls.size() + 1 << " prefixes\n";
}

/// Records every file call from the very first start of the app to the end of its first import, and builds
/// from each prefix what a power cut there could leave: folders, database and pictures are all new. Once the
/// import has been said to be done, the next start must find the project whole; before, whole or not at all.
TEST_F(PowerCut, AtTheFirstStartKeepsTheFirstImportOnceItIsSaidToBeDone)
{
    const std::string live = pathOf("runs/first");
    const std::string empty = pathOf("runs/first-start");
    const std::string record = pathOf("runs/first.record");
    for (const std::string& folder : {live, empty}) {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    std::filesystem::remove(record);
    std::size_t doneAt = 0;
    StoredProject imported;
    {
        SimulatorRun simulator(live, {{"RECORD", record}, {"ARMED", "1"}});
        ASSERT_TRUE(simulator.commands(concat("wait 2101\ntap-text ", phrase("Dimensioning"), "\ntap-text ",
                                              phrase("AddNewDimensioningProject"),
                                              "\nwait 500\ntap-name library\npick ", pathOf("photo.jpg"),
                                              "\nwait 500\n")));
        doneAt = readFileCalls(readFile(fileLocator(record)).value_or("")).size();
        imported = storedProject(live);
        ASSERT_EQ(imported.pictures.size(), 3U);
        EXPECT_EQ(simulator.end().signal, 0);
    }
    const std::vector<FileCall> calls = readFileCalls(readFile(fileLocator(record)).value_or(""));
    ASSERT_GE(calls.size(), doneAt);
    ASSERT_TRUE(std::ranges::any_of(calls, [](const FileCall& call) { return call.kind == "mkdir"; }));

    std::map<std::map<std::string, Bytes>, std::vector<std::pair<std::size_t, Cut>>> states;
    PowerCutDisk disk(empty, live);
    for (std::size_t prefix = 0; prefix <= doneAt; ++prefix) {
        for (const Cut cut : cuts)
            states[disk.afterACut(choiceOf(cut, prefix))].emplace_back(prefix, cut);
        disk.apply(calls[std::min(prefix, calls.size() - 1)]);
    }
    std::map<std::string, int> outcomes;
    using Cuts = std::vector<std::pair<std::size_t, Cut>>;
    settleEach<Cuts>(
        states, "first-cut", [&](const Cuts& cuts, const std::string& seen, const StoredProject& stored) {
            const bool nothing = !stored.elements && stored.pictures.empty() && stored.strays.empty();
            const std::string state = stored == imported ? "the project" : nothing ? "nothing" : "mixed";
            for (const auto& [prefix, cut] : cuts) {
                ++outcomes[concat(prefix >= doneAt ? "said done: " : "", state)];
                const std::string what = whereCut(calls, prefix, cut);
                EXPECT_THAT(state, prefix >= doneAt ? testing::Matcher<std::string>("the project")
                                                    : AnyOf("nothing", "the project"))
                    << what << ": " << testing::PrintToString(stored.strays);
                EXPECT_EQ(seen.find(phrase("ErrorReadingProjects")), std::string::npos) << what;
            }
        });
    std::cout << "the first start and import: " << doneAt + 1 << " prefixes, " << states.size()
              << " states: " << testing::PrintToString(outcomes) << '\n';
}

/// The numbers of the syncs among the counted calls of the operation.
std::vector<long> syncsOf(const std::string& log)
{
    std::vector<long> syncs;
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);) {
        if (line.find(" fsync ") != std::string::npos || line.find(" fdatasync ") != std::string::npos)
            syncs.push_back(std::stol(line));
    }
    return syncs;
}

/// Where a run cut: at the sync that failed, or at the end of the work, with what the user had been told.
struct CutOfARun {
    std::string what;
    bool atTheEnd = false;
    bool told = false;
};

class FailedSyncThenACut : public PowerCut, public testing::WithParamInterface<std::string_view> {};

/// Each sync of an import, a save or a delete fails in turn, and the app goes on; then the power goes, at
/// the failed call or at the end of the work, each way that a cut can choose. Once the app has started
/// again, a work that was said to be done must be there, and one that was said to have failed must be
/// whole, old or new.
TEST_P(FailedSyncThenACut, LeavesWhatWasSaidToBeDoneAndNothingHalfDone)
{
    const Operation& operation = this->operation(GetParam());
    const std::string counted = runFolder(operation, -1) + ".log";
    std::filesystem::remove(counted);
    std::ignore = count(operation, {{"LOG", counted}});
    const std::vector<long> syncs = syncsOf(readFile(fileLocator(counted)).value_or(""));
    ASSERT_FALSE(syncs.empty());

    std::mutex mutex;
    std::map<std::map<std::string, Bytes>, std::vector<CutOfARun>> states;
    std::map<std::string, int> said;
    inParallel(std::ssize(syncs), [&](int run) {
        const long sync = syncs[static_cast<std::size_t>(run - 1)];
        const std::string folder = runFolder(operation, run);
        const std::string record = folder + ".record";
        const std::string log = folder + ".log";
        std::filesystem::remove(record);
        std::filesystem::remove(log);
        copyData(operation.start, folder);
        std::string seen;
        std::size_t workCalls = 0;
        {
            SimulatorRun simulator(
                folder, {{"FAIL_AT", concat(std::to_string(sync), ":5")}, {"RECORD", record}, {"LOG", log}});
            EXPECT_TRUE(simulator.commands(operation.setUp));
            simulator.startCounting();
            EXPECT_TRUE(simulator.commands(operation.work));
            seen = simulator.command("look").value_or("");
            workCalls = readFileCalls(readFile(fileLocator(record)).value_or("")).size();
            simulator.stopCounting();
            EXPECT_EQ(simulator.end().signal, 0);
        }
        const bool told = seen.find(operation.failure) != std::string::npos;
        const std::vector<FileCall> calls = readFileCalls(readFile(fileLocator(record)).value_or(""));
        const auto failed = std::ranges::find_if(
            calls, [](const FileCall& call) { return call.kind.starts_with("failed-"); });
        const std::string hit = callHit(readFile(fileLocator(log)).value_or(""), sync);
        EXPECT_NE(failed, calls.end()) << hit;
        const auto failedAt = static_cast<std::size_t>(std::distance(calls.begin(), failed));

        PowerCutDisk disk(operation.start, folder);
        std::vector<std::pair<std::size_t, std::map<std::string, Bytes>>> cutStates;
        for (std::size_t prefix = 0; prefix <= std::min(workCalls, calls.size()); ++prefix) {
            if (prefix == failedAt + 1 || prefix == workCalls) {
                for (const Cut cut : cuts)
                    cutStates.emplace_back(prefix, disk.afterACut(choiceOf(cut, prefix)));
            }
            if (prefix < calls.size())
                disk.apply(calls[prefix]);
        }
        const std::scoped_lock lock(mutex);
        ++said[told ? "told it failed" : "said nothing"];
        for (std::size_t i = 0; i < cutStates.size(); ++i) {
            const auto& [prefix, files] = cutStates[i];
            states[files].push_back(
                {.what = concat(hit, prefix == workCalls ? ", cut at the end" : ", cut there", ", keeping ",
                                cutNames[i % std::size(cuts)]),
                 .atTheEnd = prefix == workCalls,
                 .told = told});
        }
    });

    std::map<std::string, int> outcomes;
    using Cuts = std::vector<CutOfARun>;
    settleEach<Cuts>(
        states, "failed-sync", [&](const Cuts& cuts, const std::string& seen, const StoredProject& stored) {
            const std::string state = stateOf(operation, stored);
            for (const CutOfARun& cut : cuts) {
                ++outcomes[concat(cut.told ? "told, " : "",
                                  cut.atTheEnd ? "at the end: " : "at the sync: ", state)];
                const bool done = cut.atTheEnd && !cut.told;
                EXPECT_THAT(state, done ? testing::Matcher<std::string>("new") : AnyOf("old", "new"))
                    << operation.name << ", " << cut.what;
                EXPECT_EQ(seen.find("An error occured while reading image"), std::string::npos) << cut.what;
                for (const std::string id :
                     {"ErrorReadingProject", "ErrorReadingProjects", "ErrorReadingElements"})
                    EXPECT_EQ(seen.find(phrase(id)), std::string::npos) << cut.what << " opens with " << id;
            }
        });
    std::cout << operation.name << ", each of " << syncs.size()
              << " syncs failing: " << testing::PrintToString(said) << "; " << states.size()
              << " states after a cut: " << testing::PrintToString(outcomes) << '\n';
}

INSTANTIATE_TEST_SUITE_P(EachOperation, FailedSyncThenACut, testing::ValuesIn(everyOperation), nameOfTest);

/// A fault on every such call, so that a commit fails and the one after it too, and the app cannot tell what
/// the disk holds.
struct UnsureFault {
    std::string_view name;
    std::string_view failing;
};

constexpr UnsureFault unsureFaults[] = {
    {"EveryJournalSync", "fsync:plorvextoolbox.db-journal:5"},
    {"EveryDatabaseSync", "fsync:plorvextoolbox.db$:5"},
};

class UnsureThenARetryThenACut
    : public PowerCut,
      public testing::WithParamInterface<std::tuple<std::string_view, UnsureFault>> {};

/// Every sync of the journal, or of the database, fails: the work is told as failed, and what either outcome
/// needs is left for the start. Then the disk works again, the user tries again in the same run and is told
/// that it is done. The power goes at any moment of it all, each way that a cut can choose. Once the retry
/// was said to be done, the next start must find it new; before, old or new, whole.
TEST_P(UnsureThenARetryThenACut, LeavesTheRetryDoneOnceItIsSaidToBe)
{
    const auto& [name, fault] = GetParam();
    const Operation& operation = this->operation(name);
    const std::string folder = runFolder(operation, 1);
    const std::string record = folder + ".record";
    std::filesystem::remove(record);
    copyData(operation.start, folder);
    std::size_t doneAt = 0;
    {
        SimulatorRun simulator(folder, {{"FAIL", std::string{fault.failing}}, {"RECORD", record}});
        ASSERT_TRUE(simulator.commands(operation.setUp));
        simulator.startCounting();
        ASSERT_TRUE(simulator.commands(operation.work));
        ASSERT_THAT(simulator.command("look").value_or(""), HasSubstr(operation.failure));
        simulator.endFailures();
        ASSERT_TRUE(tryAgain(operation, simulator));
        ASSERT_THAT(simulator.command("look").value_or(""), Not(HasSubstr(operation.failure)));
        doneAt = readFileCalls(readFile(fileLocator(record)).value_or("")).size();
        simulator.stopCounting();
        EXPECT_EQ(simulator.end().signal, 0);
    }
    const std::vector<FileCall> calls = readFileCalls(readFile(fileLocator(record)).value_or(""));
    ASSERT_GE(calls.size(), doneAt);

    using Cuts = std::vector<std::pair<std::size_t, Cut>>;
    std::map<State, Cuts> states;
    PowerCutDisk disk(operation.start, folder);
    for (std::size_t prefix = 0; prefix <= doneAt; ++prefix) {
        for (const Cut cut : cuts)
            states[disk.afterACut(choiceOf(cut, prefix))].emplace_back(prefix, cut);
        if (prefix < doneAt)
            disk.apply(calls[prefix]);
    }
    std::map<std::string, int> outcomes;
    settleEach<Cuts>(
        states, "unsure-cut",
        [&](const Cuts& cutsThere, const std::string& seen, const StoredProject& stored) {
            const std::string state = stateOf(operation, stored);
            for (const auto& [prefix, cut] : cutsThere) {
                ++outcomes[concat(prefix >= doneAt ? "said done: " : "", state)];
                const std::string what = concat(operation.name, ", ", whereCut(calls, prefix, cut));
                EXPECT_THAT(state,
                            prefix >= doneAt ? testing::Matcher<std::string>("new") : AnyOf("old", "new"))
                    << what;
                EXPECT_EQ(seen.find("An error occured while reading image"), std::string::npos) << what;
                EXPECT_EQ(seen.find(phrase("ErrorReadingProject")), std::string::npos) << what;
            }
        });
    std::cout << operation.name << ", " << fault.name << " failing, then tried again: " << doneAt + 1
              << " prefixes, " << states.size() << " states: " << testing::PrintToString(outcomes) << '\n';
}

INSTANTIATE_TEST_SUITE_P(
    EachOperation, UnsureThenARetryThenACut,
    testing::Combine(testing::Values("import", "first save", "second save", "delete"),
                     testing::ValuesIn(unsureFaults)),
    [](const auto& row) {
        return concat(nameOfTest({std::get<0>(row.param), row.index}), "_", std::get<1>(row.param).name);
    });

} // namespace
} // namespace tindrel
