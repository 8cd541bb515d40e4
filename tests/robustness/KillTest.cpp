#include "shell/Utils/Texts.h"
#include "tests/robustness/Operations.h"

#include <csignal>
#include <mutex>

namespace tindrel {
namespace {

using Kill = Operations;

/// A kill in the middle of an import or a save, at each call in turn that reaches the disk or the database,
/// must leave all that is stored as it was or all of it new, once the app has started again: the row, which
/// the editor shows, the thumbnail of the list and the annotated picture that is shared. No file that the
/// work began may be left behind.
TEST_F(Kill, AtEachFileCallAnImportOrASaveLeavesTheOldStateOrTheNew)
{
    for (const Operation& operation : operations()) {
        const int calls = count(operation).first;
        ASSERT_GT(calls, 20) << operation.name;

        std::mutex mutex;
        std::map<std::string, int> outcomes;
        inParallel(calls, [&](int call) {
            const std::string folder = runFolder(operation, call);
            const auto ending = run(operation, folder, {{"KILL_AT", std::to_string(call)}});
            EXPECT_EQ(ending.signal, SIGKILL) << operation.name << " at call " << call;
            startAndQuit(folder);
            const std::string state = stateOf(operation, storedProject(folder));
            const std::scoped_lock lock(mutex);
            ++outcomes[state];
            EXPECT_THAT(state, testing::AnyOf("old", "new")) << operation.name << " killed at call " << call;
        });
        std::cout << operation.name << ", killed at each of " << calls
                  << " calls: " << testing::PrintToString(outcomes) << '\n';
        EXPECT_GT(outcomes["old"], 0);
        EXPECT_GT(outcomes["new"], 0);
    }
}

} // namespace
} // namespace tindrel
