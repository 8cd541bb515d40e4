#pragma once

#include "tests/support/AppTest.h"
#include "tests/support/SimulatorRun.h"

#include <functional>

namespace tindrel {

/// An import, a save or a delete, as a person makes it in tindrel-sim, from a data folder that holds what
/// was stored before it.
struct Operation {
    std::string name;
    /// The data folder that it starts from, which stays as it is.
    std::string start;
    /// The commands up to the moment where the faults begin.
    std::string setUp;
    /// The commands of the import or the save itself.
    std::string work;
    /// The message with which it tells of a failure.
    std::string failure;
    /// The commands that bring back the screen on which the work begins, from the one that shows the message.
    std::string back;
    /// The commands that begin the work on that screen, where it does not begin at once.
    std::string begin;
    /// What is stored before, and after a run without faults.
    StoredProject before;
    StoredProject after;
};

/// What the screen showed, and the disk held, as the work of an operation ended.
struct AfterWork {
    /// The answer to `look`; empty where the simulator had ended.
    std::string seen;
    StoredProject stored;
};

/// "old" or "new" where what is stored is just that before or after the operation, and otherwise what
/// differs.
std::string stateOf(const Operation& operation, const StoredProject& stored);

/// What the editor, the list and the share sheet would show at once, before the app starts again: the row and
/// the pictures. What else a failed write leaves, the next start deletes. A commit that failed may leave its
/// journal for the next writer to roll back, and until then the database does not read: the row then counts
/// as what the journal brings back, the old one.
std::string stateAtOnce(const Operation& operation, StoredProject stored);

/// Every operation by name, for a test of each.
inline constexpr std::string_view everyOperation[] = {"import", "first save",        "second save",
                                                      "delete", "save after import", "save again"};
/// The name of a test of one operation.
std::string nameOfTest(const testing::TestParamInfo<std::string_view>& row);

/// The line of the fault library's log that tells of the call that it failed or ended the program at.
std::string callHit(const std::string& log, long number);

/// Runs imports, saves and deletes in processes of their own, with faults dealt to them from outside, and
/// looks at what they leave. It prepares an import into an empty app, the first save of the project that it
/// makes, a second save, and the delete of the project.
class Operations : public AppTest {
protected:
    void SetUp() override;

    [[nodiscard]] const std::vector<Operation>& operations() const { return operations_; }
    /// The operation of that name: "import", "first save", "second save" or "delete"; or one of two saves
    /// whose row already holds the values that they save, so that only their pictures change, prepared as
    /// they are first asked for: "save after import", with no mark drawn, and "save again", with nothing
    /// changed since the second save.
    [[nodiscard]] const Operation& operation(std::string_view name);
    /// The command that closes a message.
    [[nodiscard]] const std::string& closeMessage() const { return closeMessage_; }
    /// A data folder for one run.
    [[nodiscard]] std::string runFolder(const Operation& operation, int run) const;

    /// Copies the operation's start into the folder and runs the operation there, followed by `more`.
    SimulatorRun::Ending run(const Operation& operation, const std::string& folder, const Faults& faults,
                             std::string_view more = "", AfterWork* after = nullptr);
    /// Closes the message of a failure and tries again, from whichever screen the failure left.
    bool tryAgain(const Operation& operation, SimulatorRun& simulator) const;
    /// Runs the operation again on what the folder holds now.
    SimulatorRun::Ending runAgain(const Operation& operation, const std::string& folder, const Faults& faults,
                                  std::string_view more = "", AfterWork* after = nullptr);
    /// How many file calls and allocations the operation makes, as the fault library counts them with those
    /// settings.
    std::pair<int, int> count(const Operation& operation, const Faults& settings = {});
    /// Starts the app on the folder and quits, so that it ends what an interrupted run left.
    void startAndQuit(const std::string& folder);

    /// Runs the work for each number from 1 up to `count`, a few at a time.
    static void inParallel(int count, const std::function<void(int)>& work);

    /// The operation with what is stored before it and after a run of it without faults.
    Operation prepared(Operation operation);

private:
    void addUnchangedSaves();

    std::vector<Operation> operations_;
    /// The commands that open the project list.
    std::string list_;
    std::string closeMessage_;
};

} // namespace tindrel
