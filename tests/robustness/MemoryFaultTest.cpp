#include "runtime/files/PictureFiles.h"
#include "shell/Lang/Lang.h"
#include "shell/Utils/Texts.h"
#include "tests/robustness/Diagnosis.h"
#include "tests/robustness/Effort.h"
#include "tests/robustness/Operations.h"
#include "tests/support/Exif.h"

#include <cmath>
#include <mutex>
#include <ranges>

namespace tindrel {
namespace {

using testing::AnyOf;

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
        const auto before = operation.before.pictures.find(name);
        if (before == operation.before.pictures.end()) {
            if (found->second != bytes)
                return false;
            continue;
        }
        constexpr double nearer = 8;
        if (found->second != bytes &&
            nearer * distance(found->second, bytes) >= distance(found->second, before->second))
            return false;
    }
    return true;
}

/// The state of what is stored, where a picture drawn with less memory counts as the new one.
std::string stateOfSaved(const Operation& operation, const StoredProject& stored)
{
    return stored != operation.before && showsTheNewState(operation, stored) ? "new"
                                                                             : stateOf(operation, stored);
}

/// A photo of 12 megapixels that takes megabytes, as one from a phone does, for the detail that a camera's
/// noise adds. It is a grey of mid brightness, in reds that grow to the right and greens that grow downwards.
Bytes largePhoto()
{
    constexpr int width = 4000;
    constexpr int height = 3000;
    Bytes pixels = concat("P6\n", std::to_string(width), " ", std::to_string(height), "\n255\n");
    const std::size_t header = pixels.size();
    pixels.resize(header + std::size_t{width} * height * 3);
    std::uint32_t noise = 1;
    for (std::size_t at = header; at < pixels.size(); ++at) {
        noise = noise * 1664525U + 1013904223U;
        const std::size_t channel = (at - header) % 3;
        const std::size_t pixel = (at - header) / 3;
        const int level = channel == 0   ? static_cast<int>(pixel % width) * 127 / width + 64
                          : channel == 1 ? static_cast<int>(pixel / width) * 127 / height + 64
                                         : 128;
        pixels[at] = static_cast<char>(level + static_cast<int>(noise >> 28U) - 8);
    }
    return withOrientation(encodeJpeg(decodePicture(pixels).picture, 90).value(), 6);
}

/// Whether the middle of the screen shows the large photo, which the editor fits into it: rather than its
/// black background, or a busy overlay.
bool showsThePhoto(const Bytes& screenshot)
{
    const Picture screen = decodePicture(screenshot).picture;
    if (!screen)
        return false;
    const std::uint32_t middle = screen.pixel(screen.width() / 2, screen.height() / 2);
    constexpr int grey = 128;
    constexpr int tolerance = 48;
    for (const unsigned shift : {0U, 8U, 16U}) {
        if (std::abs(static_cast<int>(middle >> shift & 0xFFU) - grey) > tolerance)
            return false;
    }
    return true;
}

/// How memory runs out in a sweep: one allocation fails, or it does and so does each that follows it until
/// the work is over, as where memory stays short.
enum class Shortage { Once, FromThenOn };

/// A sweep of the allocations of one work, each failed in turn. It is dealt among a few tests, so that one
/// test that cannot end hides no other: each takes every `parts`-th allocation, from its `part` on.
struct Sweep {
    /// "save", "import" or "opening".
    std::string_view work;
    /// Only allocations of at least so many bytes count.
    int smallest = 0;
    Shortage shortage = Shortage::Once;
    int parts = 1;
    /// How many of the parts run in a usual run; all run under `--long`.
    int usualParts = parts;
    int part = 0;
    /// Where any allocation may fail, the app may end at one inside Qt, which cannot go on after it. Then
    /// what is stored must be the old state or the new.
    bool mayEnd = false;
    /// Where small allocations have failed for a while, the database's reader may not have opened again, and
    /// a save then fails for the rest of the run. What is stored must still be the old state or the new.
    bool againMayFail = false;
};

/// The sweeps, each dealt among its parts.
std::vector<Sweep> allParts(std::initializer_list<Sweep> sweeps)
{
    std::vector<Sweep> parts;
    for (const Sweep& sweep : sweeps) {
        for (int part = 0; part < sweep.parts; ++part) {
            Sweep one = sweep;
            one.part = part;
            parts.push_back(one);
        }
    }
    return parts;
}

std::string nameOf(const Sweep& sweep)
{
    std::string work{sweep.work};
    work.front() = static_cast<char>(std::toupper(work.front()));
    const std::string size =
        sweep.smallest == 0 ? "Any" : concat("Of", std::to_string(sweep.smallest), "Bytes");
    return concat(work, size, sweep.shortage == Shortage::Once ? "Once" : "FromThenOn", "_",
                  std::to_string(sweep.part + 1), "of", std::to_string(sweep.parts));
}

void PrintTo(const Sweep& sweep, std::ostream* out)
{
    *out << nameOf(sweep);
}

/// Fails one allocation after another, whoever asks for it: the app, Qt, SQLite, the system. The work never
/// hangs, and is never taken for done while something is not stored. A failure is told with the work's own
/// message, and leaves what is stored as it was. The app goes on, and once there is memory again, the work
/// succeeds when tried again.
class MemoryFaults : public Operations, public testing::WithParamInterface<Sweep> {
protected:
    void SetUp() override
    {
        if (GetParam().part >= effort(GetParam().usualParts, GetParam().parts))
            GTEST_SKIP() << "This part runs under --long.";
        Operations::SetUp();
        const std::string_view work = GetParam().work;
        if (work == "save") {
            work_ = operation("second save");
            work_.work += paint;
            return;
        }
        // A photo as large as a phone's, imported into an app without projects and then opened.
        photo_ = pathOf("large.jpg");
        ASSERT_TRUE(writeFile(photo_, largePhoto()));
        Operation import = operations().front();
        import.name = "large import";
        import.work = concat("pick ", photo_, "\nwait 500\n", paint);
        import = prepared(import);
        if (work == "import") {
            work_ = import;
            return;
        }
        const std::string imported = runFolder(import, 0);
        const StoredProject stored = storedProject(imported);
        // The first save begins as the project list opens its project.
        const std::string& saving = operations().at(1).setUp;
        work_ = {.name = "opening",
                 .start = imported,
                 .setUp = saving.substr(0, saving.find(openProject)),
                 .work = concat(openProject, "wait 500\n", paint),
                 .failure = "An error occured while reading image",
                 .before = stored,
                 .after = stored};
    }

    /// The command with which the list opens the project.
    static constexpr std::string_view openProject = "tap-name dim_1\n";
    /// The simulator draws the screen only when asked, where a phone draws each frame: the work ends with a
    /// frame, whose drawing may find no memory too.
    static constexpr std::string_view paint = "paint\n";

    /// Runs the sweep's part, and tells what came of each allocation.
    void sweep()
    {
        const Sweep& sweep = GetParam();
        settings_["ALLOCATIONS_OF"] = std::to_string(sweep.smallest);
        if (sweep.shortage == Shortage::FromThenOn)
            settings_["ALLOCATIONS_FAILING"] = "1000000";
        const int allocations = count(work_, settings_).second;
        ASSERT_GT(allocations, sweep.part);

        std::map<std::string, int> outcomes;
        std::vector<int> numbers;
        for (int allocation = sweep.part + 1; allocation <= allocations; allocation += sweep.parts)
            numbers.push_back(allocation);
        inParallel(std::ssize(numbers), [&](int run) {
            const std::string outcome = failAt(numbers[static_cast<std::size_t>(run - 1)]);
            const std::scoped_lock lock(mutex_);
            ++outcomes[outcome];
        });
        std::cout << work_.name << ", a failure at each of " << numbers.size() << " of " << allocations
                  << " allocations: " << testing::PrintToString(outcomes) << '\n';
    }

private:
    struct Row {
        /// The answer to `look` as the work ended; empty where the app had ended.
        std::string seen;
        /// The simulator itself found no memory to read the photo that it was to hand over. The app heard
        /// nothing, and the picker is still open.
        bool pickFailed = false;
        StoredProject storedAtOnce;
        /// After the work, and where it failed, after trying again.
        bool photoShown = false;
        SimulatorRun::Ending ending;
        /// What the fault library tells of the allocation that failed.
        std::string hit;
    };

    /// Fails the allocation, and gives the outcome, such as "went on, told, old".
    std::string failAt(int allocation)
    {
        const std::string folder = runFolder(work_, allocation);
        Faults faults = settings_;
        faults["ALLOCATION_AT"] = std::to_string(allocation);
        faults["TRACE"] = "1";
        const Row row = run(folder, faults);
        const bool told = row.seen.find(work_.failure) != std::string::npos;
        const bool cannotRead = row.seen.find(readingFailure()) != std::string::npos;
        // What else a failed write leaves, the next start deletes.
        StoredProject atOnce = row.storedAtOnce;
        atOnce.strays.clear();
        const std::string firstState = stateOfSaved(work_, atOnce);
        if (row.ending.died)
            startAndQuit(folder);
        const std::string state = stateOfSaved(work_, storedProject(folder));
        // Opening a project stores nothing.
        const std::string done = work_.before == work_.after ? "old" : "new";

        const std::scoped_lock lock(mutex_);
        const std::string what =
            concat(work_.name, " with ", row.hit, "\n  and the screen showing ", textsOnScreen(row.seen));
        EXPECT_FALSE(row.ending.hung) << what;
        if (!GetParam().mayEnd) {
            EXPECT_FALSE(row.ending.died) << what;
        }
        if (!row.seen.empty()) {
            // As the work ends, what the disk holds is what the screen says.
            EXPECT_EQ(firstState, told || row.pickFailed ? "old" : done) << what;
            // An opened photo shows; or the user is told that it could not be read, and it shows once the
            // project is opened again.
            EXPECT_TRUE(row.photoShown || !opens()) << what << "\n  and then after trying again";
        }
        if (row.ending.died || GetParam().againMayFail)
            EXPECT_THAT(state, AnyOf("old", "new")) << what;
        else
            EXPECT_EQ(state, done) << what << "\n  and then after trying again";
        const std::string end = row.ending.hung          ? "hung"
                                : row.ending.signal != 0 ? strsignal(row.ending.signal)
                                : row.ending.died ? concat("exit ", std::to_string(row.ending.exitCode))
                                                  : "went on";
        return concat(end, ", ",
                      told || cannotRead ? "told, "
                      : row.pickFailed   ? "nothing picked, "
                                         : "",
                      row.ending.died ? state : firstState);
    }

    /// Whether the work ends in the editor, with the photo on the screen.
    [[nodiscard]] bool opens() const { return GetParam().work != "save"; }

    /// The message with which the editor tells that the photo could not be read.
    static std::string readingFailure() { return "An error occured while reading image"; }

    /// Runs the work with the faults, and where it failed, tries again once memory is back.
    Row run(const std::string& folder, const Faults& faults)
    {
        copyData(work_.start, folder);
        SimulatorRun simulator(folder, faults);
        Row row;
        EXPECT_TRUE(simulator.commands(work_.setUp)) << work_.name;
        simulator.startCounting();
        bool answered = true;
        for (const auto line : std::views::split(std::string_view{work_.work}, '\n')) {
            const std::string command(line.begin(), line.end());
            const auto answer = command.empty() ? std::optional<std::string>{""} : simulator.command(command);
            answered = answered && answer;
            row.pickFailed = row.pickFailed || (command.starts_with("pick ") && answer &&
                                                answer->find(R"("ok":true)") == std::string::npos);
        }
        if (answered) {
            // Memory is back: the screen then catches up with what it could not draw.
            simulator.tellCounts();
            row.seen = simulator.command("look").value_or("");
            row.storedAtOnce = storedProject(folder);
            if (!row.seen.empty())
                std::ignore = simulator.commands(again(row));
            row.photoShown = showsThePhoto(screenshot(simulator, folder));
        }
        row.ending = simulator.end();
        row.hit = allocationThatFailed(simulator.errors());
        if (row.ending.died)
            row.hit += concat("\n  and the simulator ended:", howItEnded(simulator.errors()));
        return row;
    }

    /// What a person does after the work: where it failed, close the message and try again.
    [[nodiscard]] std::string again(const Row& row) const
    {
        if (row.pickFailed)
            return work_.work;
        if (row.seen.find(readingFailure()) != std::string::npos)
            return concat(closeMessage(), "back\nwait 500\n", openProject, "wait 500\n");
        if (row.seen.find(work_.failure) == std::string::npos)
            return "";
        if (GetParam().work == "import")
            return concat(closeMessage(), "tap-name library\nwait 100\n", work_.work);
        return concat(closeMessage(), work_.work);
    }

    static Bytes screenshot(SimulatorRun& simulator, const std::string& folder)
    {
        const std::string path = folder + ".png";
        if (!simulator.command(concat("shot ", path)))
            return {};
        return readFile(fileLocator(path)).value_or("");
    }

    Operation work_;
    std::string photo_;
    Faults settings_;
    std::mutex mutex_;
};

TEST_P(MemoryFaults, NoAllocationThatFailsHangsTheWorkOrPassesForDone)
{
    sweep();
}

/// The allocations that could hold pixels run out first on a phone: from a few pixels on, and from a hundred
/// thousand bytes on, which the photo's file, its pixels and their reduced copies take. Where one fails, a
/// part of a picture may be missing, such as the thumbnail, which was once stored white.
INSTANTIATE_TEST_SUITE_P(
    InTurn, MemoryFaults,
    testing::ValuesIn(allParts({
        {.work = "save", .parts = 18, .usualParts = 1, .mayEnd = true},
        {.work = "save", .smallest = 4096, .parts = 2, .mayEnd = true},
        {.work = "save",
         .smallest = 4096,
         .shortage = Shortage::FromThenOn,
         .parts = 2,
         .mayEnd = true,
         .againMayFail = true},
        {.work = "save", .smallest = 100'000},
        {.work = "save", .smallest = 100'000, .shortage = Shortage::FromThenOn},
        {.work = "import", .smallest = 100'000, .parts = 2},
        {.work = "import", .smallest = 100'000, .shortage = Shortage::FromThenOn, .parts = 2},
        {.work = "opening", .smallest = 100'000},
        {.work = "opening", .smallest = 100'000, .shortage = Shortage::FromThenOn},
    })),
    [](const testing::TestParamInfo<Sweep>& info) { return nameOf(info.param); });

} // namespace
} // namespace tindrel
