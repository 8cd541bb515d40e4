#include "shell/Utils/Texts.h"
#include "tests/robustness/Operations.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <mutex>

namespace tindrel {
namespace {

using testing::HasSubstr;

/// What the editor, the list and the share sheet would show at once, before the app starts again: the row and
/// the pictures. What else a failed write leaves, the next start deletes. A commit that failed may leave its
/// journal for the next writer to roll back, and until then the database does not read: the row then counts
/// as what the journal brings back, the old one.
std::string stateAtOnce(const Operation& operation, StoredProject stored)
{
    stored.strays.clear();
    if (!stored.databaseIntact) {
        stored.databaseIntact = true;
        stored.elements = operation.before.elements;
    }
    return stateOf(operation, stored);
}

using DiskFaults = Operations;

/// A call of the disk or the kernel that fails, on the first file whose path holds the text ("$": ends in
/// it).
struct DiskFault {
    std::string_view call;
    std::string_view file;
    int error = EIO;
    /// An import has no old pictures to keep.
    bool inImports = true;
};

constexpr DiskFault diskFaults[] = {
    {"open", "dim_complete_1.jpg", ENOSPC},        {"write", "_p.jpg", ENOSPC},
    {"fsync", "dim_complete_1.jpg", EIO},          {"fsync", "_p.jpg", EIO},
    {"close", "dim_complete_1.jpg", EIO},          {"rename", "_p.jpg", EIO},
    {"rename", "dim_complete_1.jpg", EIO},         {"fsync", "storage/dimensions$", EIO},
    {"link", "dim_complete_1.jpg", EMLINK, false}, {"write", ".underway", ENOSPC},
    {"fsync", "plorvextoolbox.db-journal", EIO},   {"write", "plorvextoolbox.db$", EIO},
    {"fsync", "plorvextoolbox.db$", EIO},          {"unlink", "plorvextoolbox.db-journal", EIO},
};

/// Every call that the disk or the kernel can fail makes a failed import or save: the user is told, and all
/// that is stored stays as it was, also after the next start. Then it works when tried again.
TEST_F(DiskFaults, AFailedWriteSyncOrRenameFailsTheImportOrTheSave)
{
    for (const Operation& operation : operations()) {
        std::mutex mutex;
        inParallel(std::ssize(diskFaults), [&](int number) {
            const DiskFault& fault = diskFaults[number - 1];
            if (operation.name == "import" && !fault.inImports)
                return;
            const std::string what = concat(operation.name, " with ", fault.call, " failing on ", fault.file,
                                            ": ", std::strerror(fault.error));
            const std::string folder = runFolder(operation, number);
            AfterWork after;
            const auto ending =
                run(operation, folder,
                    {{"FAIL", concat(fault.call, ":", fault.file, ":", std::to_string(fault.error))}}, "",
                    &after);
            startAndQuit(folder);
            const std::string state = stateOf(operation, storedProject(folder));
            runAgain(operation, folder, {});
            const std::string again = stateOf(operation, storedProject(folder));

            const std::scoped_lock lock(mutex);
            EXPECT_EQ(ending.signal, 0) << what;
            EXPECT_THAT(after.seen, HasSubstr(operation.failure)) << what;
            // What is listed and shared is the old at once, and not only once the app has started again.
            EXPECT_EQ(stateAtOnce(operation, after.stored), "old") << what;
            EXPECT_EQ(state, "old") << what;
            EXPECT_EQ(again, "new") << what;
        });
    }
}

TEST_F(DiskFaults, APictureThatCannotBeReadIsNotTakenForOneThatIsMissing)
{
    const Operation& save = operations().back();
    const std::string folder = runFolder(save, 1);
    AfterWork after;
    run(save, folder, {{"FAIL", "read:dim_complete_1.jpg:5,fsync:plorvextoolbox.db-journal:5"}}, "", &after);
    EXPECT_THAT(after.seen, HasSubstr(save.failure));
    EXPECT_EQ(stateAtOnce(save, after.stored), "old");
    startAndQuit(folder);
    EXPECT_EQ(stateOf(save, storedProject(folder)), "old");
}

} // namespace
} // namespace tindrel
