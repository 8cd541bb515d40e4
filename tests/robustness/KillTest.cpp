#include "shell/Utils/Texts.h"
#include "tests/robustness/Operations.h"

#include <csignal>
#include <filesystem>
#include <mutex>

namespace tindrel {
namespace {

class Kill : public Operations, public testing::WithParamInterface<std::string_view> {};

/// A kill in the middle of an import, a save or a delete, at each call in turn that reaches the disk or the
/// database, must leave all that is stored as it was or all of it new, once the app has started again: the
/// row, which the editor shows, the thumbnail of the list and the annotated picture that is shared. No file
/// that the work began may be left behind.
TEST_P(Kill, AtEachFileCallLeavesTheOldStateOrTheNew)
{
    const Operation& operation = this->operation(GetParam());
    const int calls = count(operation).first;
    ASSERT_GT(calls, 10);

    std::mutex mutex;
    std::map<std::string, int> outcomes;
    inParallel(calls, [&](int call) {
        const std::string folder = runFolder(operation, call);
        const std::string log = folder + ".log";
        std::filesystem::remove(log);
        const auto ending = run(operation, folder, {{"KILL_AT", std::to_string(call)}, {"LOG", log}});
        startAndQuit(folder);
        const std::string state = stateOf(operation, storedProject(folder));
        const std::scoped_lock lock(mutex);
        ++outcomes[state];
        // The writes run side by side, so that the call of a number differs from run to run.
        const std::string hit = callHit(readFile(fileLocator(log)).value_or(""), call);
        EXPECT_EQ(ending.signal, SIGKILL) << hit;
        EXPECT_THAT(state, testing::AnyOf("old", "new")) << operation.name << " killed at " << hit;
    });
    std::cout << operation.name << ", killed at each of " << calls
              << " calls: " << testing::PrintToString(outcomes) << '\n';
    EXPECT_GT(outcomes["old"], 0);
    if (operation.after != operation.before) {
        EXPECT_GT(outcomes["new"], 0);
    }
}

INSTANTIATE_TEST_SUITE_P(EachOperation, Kill, testing::ValuesIn(everyOperation), nameOfTest);

} // namespace
} // namespace tindrel
