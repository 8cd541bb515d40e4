#include "shell/Lang/Lang.h"
#include "shell/Utils/Texts.h"
#include "tests/robustness/Diagnosis.h"
#include "tests/robustness/Operations.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <sstream>

namespace tindrel {
namespace {

using testing::AnyOf;
using testing::HasSubstr;
using testing::Not;

/// A call of the disk or the kernel that fails, on every file whose path holds the text ("$": ends in it).
struct DiskFault {
    std::string_view call;
    std::string_view file;
    int error = EIO;
    /// The operations that make the call, by their names.
    std::string_view in;
    /// Whether the work is done all the same: because the call comes after its row is on the disk, and what
    /// it was to do the next start does; or because no write makes the call.
    bool doneAnyway = false;
    /// Whether it fails the commit and the one after it, so that the app cannot tell what the disk holds,
    /// and leaves what either outcome needs for the start to settle.
    bool unsure = false;
};

constexpr std::string_view writes = "import first save second save";
constexpr std::string_view all = "import first save second save delete";
/// Where the pictures are written before they take the names of their tag.
constexpr std::string_view scratch = ".tindrel-scratch-";

constexpr DiskFault diskFaults[] = {
    {"open", scratch, ENOSPC, writes},
    {"write", scratch, ENOSPC, writes},
    {"fsync", scratch, EIO, writes},
    {"close", scratch, EIO, writes},
    {"rename", scratch, EIO, writes},
    {"fsync", "storage/dimensions$", EIO, all},
    {"write", "plorvextoolbox.db-journal", ENOSPC, all, false, true},
    {"fsync", "plorvextoolbox.db-journal", EIO, all, false, true},
    {"write", "plorvextoolbox.db$", ENOSPC, all, false, true},
    {"fsync", "plorvextoolbox.db$", EIO, all, false, true},
    {"rename", "dim_complete_1.jpg$", EIO, writes, true},
    {"rename", "_p.jpg$", EIO, writes, true},
    {"rename", "dim_1.jpg", EIO, "delete"},
    {"rename", "_p.jpg", EIO, "delete"},
    {"unlink", "dim_1.jpg.gone", EIO, "delete", true},
    {"unlink", "_p.jpg.gone", EIO, "delete", true},
    // A filesystem without hard links.
    {"link", "/", EPERM, all, true},
    {"link", "/", EOPNOTSUPP, all, true},
};

void PrintTo(const DiskFault& fault, std::ostream* out)
{
    *out << fault.call << " " << fault.file;
}

/// Whether a delete left its project's pictures set aside, whole, for the start to settle, its row there.
bool leftSetAside(const Operation& remove, const StoredProject& stored)
{
    std::vector<std::string> setAside;
    for (const auto& [name, bytes] : remove.before.pictures)
        setAside.push_back(concat("dimensions/", name, ".gone"));
    return stored.pictures.empty() && stored.strays == setAside &&
           (stored.elements == remove.before.elements || !stored.databaseIntact);
}

std::vector<std::tuple<std::string_view, DiskFault>> faultsOfEachOperation()
{
    std::vector<std::tuple<std::string_view, DiskFault>> rows;
    for (const std::string_view name : {"import", "first save", "second save", "delete"}) {
        for (const DiskFault& fault : diskFaults) {
            if (fault.in.find(name) != std::string_view::npos)
                rows.emplace_back(name, fault);
        }
    }
    return rows;
}

std::string nameOf(const testing::TestParamInfo<std::tuple<std::string_view, DiskFault>>& row)
{
    const auto& [operation, fault] = row.param;
    std::string name = concat(operation, "_", fault.call, "_", fault.file, "_", std::to_string(fault.error));
    std::ranges::replace_if(
        name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
}

/// What a run showed and stored as its work ended with faults, and again once it had tried again without.
struct Attempt {
    std::string seen;
    StoredProject atOnce;
    bool told = false;
    std::string seenAgain;
    StoredProject again;
};

class Retrying : public Operations {
protected:
    /// Runs the work with the faults, then ends them, as a disk that works again, and where the user was
    /// told of a failure, tries again in the same run.
    Attempt attempt(const Operation& operation, const std::string& folder, const Faults& faults)
    {
        copyData(operation.start, folder);
        SimulatorRun simulator(folder, faults);
        EXPECT_TRUE(simulator.commands(operation.setUp));
        simulator.startCounting();
        EXPECT_TRUE(simulator.commands(operation.work));
        Attempt attempt{.seen = simulator.command("look").value_or(""), .atOnce = storedProject(folder)};
        simulator.stopCounting();
        attempt.told = attempt.seen.find(operation.failure) != std::string::npos;
        if (attempt.told) {
            EXPECT_TRUE(tryAgain(operation, simulator));
        }
        attempt.seenAgain = simulator.command("look").value_or("");
        attempt.again = storedProject(folder);
        EXPECT_EQ(simulator.end().signal, 0);
        return attempt;
    }
};

class DiskFaults : public Retrying,
                   public testing::WithParamInterface<std::tuple<std::string_view, DiskFault>> {};

/// Every call that the disk or the kernel can fail before the row is written makes a failed import, save or
/// delete: the user is told, and all that is stored stays as it was, also after the next start. Once the
/// disk works again, trying again in the same run works. A call that fails after the row is on the disk
/// fails nothing: the next start ends what it was to do.
TEST_P(DiskFaults, FailTheWorkBeforeItsRowIsWrittenAndNothingAfter)
{
    const auto& [name, fault] = GetParam();
    const Operation& operation = this->operation(name);
    const std::string folder = runFolder(operation, 1);
    const Faults faults{{"FAIL", concat(fault.call, ":", fault.file, ":", std::to_string(fault.error))}};
    AfterWork after;
    const auto ending = run(operation, folder, faults, "", &after);
    EXPECT_EQ(ending.signal, 0);
    startAndQuit(folder);
    const std::string state = stateOf(operation, storedProject(folder));
    if (fault.doneAnyway) {
        EXPECT_THAT(after.seen, Not(HasSubstr(operation.failure)));
        EXPECT_EQ(state, "new");
        return;
    }
    EXPECT_THAT(after.seen, HasSubstr(operation.failure)) << std::strerror(fault.error);
    // What is listed and shared is the old at once, and not only once the app has started again. Where a
    // delete cannot tell whether its row is gone, the pictures wait, set aside, for the start to tell.
    if (name == "delete" && (fault.unsure || !after.stored.databaseIntact)) {
        EXPECT_TRUE(stateAtOnce(operation, after.stored) == "old" || leftSetAside(operation, after.stored))
            << stateAtOnce(operation, after.stored) << testing::PrintToString(after.stored.strays);
    } else {
        EXPECT_EQ(stateAtOnce(operation, after.stored), "old");
    }
    EXPECT_EQ(state, "old");

    const std::string again = runFolder(operation, 2);
    const Attempt retried = attempt(operation, again, faults);
    EXPECT_TRUE(retried.told);
    EXPECT_THAT(retried.seenAgain, Not(HasSubstr(operation.failure)));
    EXPECT_EQ(stateAtOnce(operation, retried.again), "new");
    startAndQuit(again);
    EXPECT_EQ(stateOf(operation, storedProject(again)), "new");
}

INSTANTIATE_TEST_SUITE_P(EachCall, DiskFaults, testing::ValuesIn(faultsOfEachOperation()), nameOf);

/// The disk has no room at one write or sync after another: for that call alone, or, as a disk that has run
/// full, for every write from it on that takes room. The user is told, or the work is done; and either way,
/// once there is room again, trying again in the same run works, with nothing in the way that the failure
/// left: the save reads its row first.
class DiskRunningFull : public Retrying,
                        public testing::WithParamInterface<std::tuple<std::string_view, std::string_view>> {};

TEST_P(DiskRunningFull, AtEachWriteAndSyncFailsCleanlyAndARetryWorksOnceThereIsRoom)
{
    const auto& [name, full] = GetParam();
    const Operation& operation = this->operation(name);
    std::vector<long> writesAndSyncs;
    {
        const std::string log = runFolder(operation, -1) + ".log";
        std::ignore = count(operation, {{"LOG", log}});
        std::istringstream lines(readFile(fileLocator(log)).value_or(""));
        for (std::string line; std::getline(lines, line);) {
            if (line.find(" write ") != std::string::npos || line.find(" fsync ") != std::string::npos ||
                line.find(" fdatasync ") != std::string::npos)
                writesAndSyncs.push_back(std::stol(line));
        }
    }
    ASSERT_GT(writesAndSyncs.size(), 5U);

    std::mutex mutex;
    std::map<std::string, int> outcomes;
    inParallel(std::ssize(writesAndSyncs), [&](int run) {
        const long call = writesAndSyncs[static_cast<std::size_t>(run - 1)];
        const std::string folder = runFolder(operation, run);
        const std::string log = folder + ".log";
        std::filesystem::remove(log);
        Faults faults = full == "OneCall" ? Faults{{"FAIL_AT", concat(std::to_string(call), ":28")}}
                                          : Faults{{"FULL_FROM", std::to_string(call)}};
        faults["LOG"] = log;
        const Attempt attempt = this->attempt(operation, folder, faults);
        startAndQuit(folder);

        const std::scoped_lock lock(mutex);
        const std::string what =
            concat(operation.name, ", no room at ", callHit(readFile(fileLocator(log)).value_or(""), call));
        EXPECT_EQ(stateAtOnce(operation, attempt.atOnce), attempt.told ? "old" : "new") << what;
        EXPECT_THAT(attempt.seenAgain, Not(HasSubstr(operation.failure))) << what;
        EXPECT_EQ(stateAtOnce(operation, attempt.again), "new") << what << ", tried again";
        EXPECT_EQ(stateOf(operation, storedProject(folder)), "new") << what << ", started again";
        ++outcomes[attempt.told ? "told, then done when tried again" : "done"];
    });
    std::cout << operation.name << ", no room (" << full << ") at each of " << writesAndSyncs.size()
              << " writes and syncs: " << testing::PrintToString(outcomes) << '\n';
}

INSTANTIATE_TEST_SUITE_P(EachOperation, DiskRunningFull,
                         testing::Combine(testing::Values("import", "first save", "second save", "delete"),
                                          testing::Values("OneCall", "FromThatCallOn")),
                         [](const auto& row) {
                             std::string name = concat(std::get<0>(row.param), "_", std::get<1>(row.param));
                             std::ranges::replace(name, ' ', '_');
                             return name;
                         });

class ReadFaults : public Retrying {
protected:
    void SetUp() override
    {
        // The phrases are read while the app runs in the test, before the simulators take over.
        AppTest::SetUp();
        list_ = concat("wait 2101\ntap-text ", getLang("Dimensioning"), "\n");
        withoutPhoto_ = getLang("ErrorSavingWithoutImage");
        Retrying::SetUp();
    }

    std::string list_;
    std::string withoutPhoto_;
};

/// The disk cannot read the photo as the editor opens. The user is told at once, and the save that follows
/// is refused: the marks were drawn over no photo, and what is stored stays as it was.
TEST_F(ReadFaults, APhotoThatCannotBeReadIsNotSavedOver)
{
    const Operation& save = operation("second save");
    const std::string folder = runFolder(save, 1);
    copyData(save.start, folder);
    SimulatorRun simulator(folder, {{"FAIL", "read:dim_1.jpg$:5"}});
    ASSERT_TRUE(simulator.commands(list_));
    simulator.startCounting();
    ASSERT_TRUE(simulator.commands("tap-name dim_1\nwait 100"));
    EXPECT_THAT(simulator.command("look").value_or(""), HasSubstr("An error occured while reading image"));
    ASSERT_TRUE(
        simulator.commands(concat(closeMessage(), "tap-name lineTool\nwait 400\ndrag 120 560 420 480 50\n",
                                  "tap-name lineToolCheck\nwait 400\n", save.work)));
    EXPECT_THAT(simulator.command("look").value_or(""), HasSubstr(withoutPhoto_));
    EXPECT_EQ(stateAtOnce(save, storedProject(folder)), "old");
    EXPECT_EQ(simulator.end().signal, 0);
    startAndQuit(folder);
    EXPECT_EQ(stateOf(save, storedProject(folder)), "old");
}

/// Once the editor is open, every read of the database fails, SQLite's own included. The save is told as
/// failed and changes nothing; once the disk reads again, trying again saves.
TEST_F(ReadFaults, ASaveThatCannotReadTheDatabaseFailsAndChangesNothing)
{
    const Operation& save = operation("second save");
    const Attempt attempt = this->attempt(save, runFolder(save, 1), {{"FAIL", "read:plorvextoolbox.db$:5"}});
    EXPECT_TRUE(attempt.told) << textsOnScreen(attempt.seen);
    EXPECT_EQ(stateAtOnce(save, attempt.atOnce), "old");
    EXPECT_THAT(attempt.seenAgain, Not(HasSubstr(save.failure)));
    EXPECT_EQ(stateAtOnce(save, attempt.again), "new");
}

} // namespace
} // namespace tindrel
