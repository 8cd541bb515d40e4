#include "runtime/files/PictureFiles.h"
#include "shell/Utils/Texts.h"
#include "tests/robustness/Effort.h"
#include "tests/robustness/Operations.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <mutex>

namespace tindrel {
namespace {

using testing::AnyOf;
using testing::HasSubstr;

/// How far apart two pictures are: the sum of the squares of their channels' differences.
double distance(const Bytes& a, const Bytes& b)
{
    const Picture first = decodePicture(a).picture;
    const Picture second = decodePicture(b).picture;
    if (!first || !second || first.size() != second.size())
        return std::numeric_limits<double>::infinity();
    double sum = 0;
    for (int y = 0; y < first.height(); ++y) {
        for (int x = 0; x < first.width(); ++x) {
            for (const int shift : {0, 8, 16}) {
                const auto channel = [&](const Picture& picture) {
                    return static_cast<double>((picture.pixel(x, y) >> static_cast<unsigned>(shift)) & 0xFFU);
                };
                sum += (channel(first) - channel(second)) * (channel(first) - channel(second));
            }
        }
    }
    return sum;
}

/// Whether the stored project shows the new state. Where Qt runs out of memory as it begins to paint, it
/// goes on with less and may draw the ends of a line a little differently, which it tells nobody of: so a
/// picture counts as new when it lies far nearer to the new one than to the old.
bool showsTheNewState(const Operation& operation, const StoredProject& stored)
{
    if (stored.elements != operation.after.elements || !stored.strays.empty() ||
        stored.pictures.size() != operation.after.pictures.size())
        return false;
    for (const auto& [name, bytes] : operation.after.pictures) {
        const auto found = stored.pictures.find(name);
        if (found == stored.pictures.end())
            return false;
        constexpr double nearer = 8;
        if (found->second != bytes && nearer * distance(found->second, bytes) >=
                                          distance(found->second, operation.before.pictures.at(name)))
            return false;
    }
    return true;
}

/// Fails one allocation after another in a save, whoever asks for it: the app, Qt, SQLite, the system.
class MemoryFaults : public Operations {
protected:
    /// Fails each `step`-th of the allocations that count with those settings. A save never hangs, and is
    /// never taken for done while something is not stored. Where the app ends, what is stored is the old
    /// state or the new. Where it goes on, saving again then works, unless memory stays short.
    void failInTurn(const Faults& settings, int step)
    {
        const bool staysShort = settings.contains("ALLOCATIONS_FAILING");
        const Operation& save = operation("second save");
        const int allocations = count(save, settings).second;
        ASSERT_GT(allocations, 1);

        std::mutex mutex;
        std::map<std::string, int> outcomes;
        inParallel(allocations / step, [&](int run) {
            const int allocation = run * step;
            const std::string folder = runFolder(save, run);
            Faults faults = settings;
            faults["ALLOCATION_AT"] = std::to_string(allocation);
            AfterWork after;
            const auto ending = this->run(save, folder, faults, concat(closeMessage(), save.work), &after);
            // As the first save ends, what the disk holds is what the screen says.
            const bool told = after.seen.find(save.failure) != std::string::npos;
            const std::string firstState = after.seen.empty() ? "ended"
                                           : told             ? stateAtOnce(save, after.stored)
                                           : showsTheNewState(save, after.stored)
                                               ? "new"
                                               : stateOf(save, after.stored);
            if (ending.died)
                startAndQuit(folder);
            const StoredProject stored = storedProject(folder);
            const std::string state =
                !ending.died && showsTheNewState(save, stored) ? "new" : stateOf(save, stored);

            const std::scoped_lock lock(mutex);
            const std::string what = concat("allocation ", std::to_string(allocation));
            EXPECT_FALSE(ending.hung) << what;
            EXPECT_THAT(firstState, AnyOf("ended", told ? "old" : "new")) << what << " showed " << after.seen;
            if (ending.died || staysShort)
                EXPECT_THAT(state, AnyOf("old", "new")) << what;
            else
                EXPECT_EQ(state, "new") << what << " went on";
            const std::string end = ending.signal != 0 ? strsignal(ending.signal)
                                                       : concat("exit ", std::to_string(ending.exitCode));
            ++outcomes[concat(ending.hung ? "hung" : ending.died ? end : "went on", ", ", state)];
        });
        std::cout << "A failure at each of " << allocations / step << " of " << allocations
                  << " allocations: " << testing::PrintToString(outcomes) << '\n';
    }
};

TEST_F(MemoryFaults, NoAllocationThatFailsInASaveHangsItOrPassesForSaved)
{
    failInTurn({}, effort(11, 1));
}

/// Those that could hold pixels, which run out first on a phone: where they fail, a part of a picture is
/// missing, such as the thumbnail, which was stored white. The save must not pass for done. Each in turn
/// fails alone, or with all that follow it.
TEST_F(MemoryFaults, NoPictureThatFindsNoMemoryPassesForSaved)
{
    // From a few pixels on, and from a hundred thousand bytes on, which the reduced copies of the photo take.
    for (const std::string large : {"4096", "100000"}) {
        SCOPED_TRACE(large);
        failInTurn({{"ALLOCATIONS_OF", large}}, 1);
        failInTurn({{"ALLOCATIONS_OF", large}, {"ALLOCATIONS_FAILING", "1000000"}}, 1);
    }
}

} // namespace
} // namespace tindrel
