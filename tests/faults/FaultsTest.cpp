#include "shell/Utils/Texts.h"
#include "tests/robustness/Operations.h"
#include "tests/robustness/PowerCut.h"
#include "tests/support/WriteProbe.h"

#include <fcntl.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <mutex>

namespace tindrel {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::Not;

/// Bytes that differ from one place to the next, so that one out of place shows.
Bytes patternOf(std::size_t size)
{
    Bytes bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<char>('a' + i * 7 % 26);
    return bytes;
}

class WriterUnderFaults : public PhoneTest {
protected:
    std::string folder() const { return pathOf("files"); }
    std::string place() const { return pathOf("files/written"); }
    std::string recordPath() const { return pathOf("record"); }

    std::vector<FileCall> record() const
    {
        return readFileCalls(readFile(fileLocator(recordPath())).value_or(""));
    }

    void SetUp() override { ASSERT_TRUE(makeFolder(folder())); }

    /// Removes what a write before left.
    void clear() const
    {
        fs::remove(place());
        fs::remove(recordPath());
    }
};

/// Every write on the files is short: the kernel writes only half of what it is given, as it may where a
/// signal comes in between or the disk fills. Both of the app's writers go on until the whole file is
/// written; and the record tells just the bytes that each write wrote, in a row, the file whole.
TEST_F(WriterUnderFaults, ShortWritesStillMakeWholeFiles)
{
    for (const bool throughScratch : {false, true}) {
        for (const std::size_t size : {1U, 2U, 100'000U}) {
            SCOPED_TRACE(concat(throughScratch ? "writeScratchFile, " : "writeFile, ", std::to_string(size),
                                " bytes"));
            clear();
            std::vector<std::string> arguments{place()};
            if (throughScratch)
                arguments.insert(arguments.begin(), "--scratch");
            const Bytes bytes = patternOf(size);
            ASSERT_TRUE(writeUnderFaults(folder(), arguments, bytes,
                                         {{"SHORT", "files/"}, {"RECORD", recordPath()}}));
            // Not compared with EXPECT_EQ, which would print the bytes.
            EXPECT_TRUE(readFile(fileLocator(place())) == bytes) << "the file is not what was written";

            Bytes written;
            for (const FileCall& call : record()) {
                if (call.kind != "write")
                    continue;
                const auto left = static_cast<long>(size - written.size());
                EXPECT_LE(call.second, std::max(left / 2, 1L)) << "of " << left << " bytes";
                EXPECT_EQ(call.first, std::ssize(written));
                written += call.bytes;
            }
            EXPECT_TRUE(written == bytes) << "the record's writes make no whole file";
        }
    }
}

struct RecordedFailure {
    std::string_view setting;
    std::string_view value;
    /// The kinds of the calls that failed, in order.
    std::vector<std::string_view> failed;
    /// The kind of the last call, after which the writer gives up.
    std::string_view last;
};

void PrintTo(const RecordedFailure& failure, std::ostream* out)
{
    *out << failure.setting << "=" << failure.value;
}

const RecordedFailure recordedFailures[] = {
    {"FAIL", "open:scratch:28", {"failed-open"}, "failed-open"},
    {"FAIL", "write:scratch:28,unlink:scratch:5", {"failed-write", "failed-unlink"}, "failed-unlink"},
    {"FAIL", "fsync:scratch", {"failed-sync"}, "unlink"},
    {"FAIL", "close:scratch:5", {"failed-close"}, "unlink"},
    {"FAIL", "rename:scratch:18", {"failed-rename"}, "unlink"},
    {"FAIL", "fsync:files$:5", {"failed-sync"}, "close"},
    {"FAIL_AT", "2:28", {"failed-write"}, "unlink"},
};

class RecordOfFailures : public WriterUnderFaults, public testing::WithParamInterface<RecordedFailure> {};

/// A call that the library fails is in the record too, where the library failed it, named as the call that
/// it would have been: on the same descriptor, which the record opened, or on the same paths. It wrote
/// nothing, and the record reads on after it.
TEST_P(RecordOfFailures, TellsTheCallThatFailedInItsPlace)
{
    const RecordedFailure& failure = GetParam();
    EXPECT_FALSE(writeUnderFaults(
        folder(), {place()}, "the new file",
        {{std::string{failure.setting}, std::string{failure.value}}, {"RECORD", recordPath()}}));
    const std::vector<FileCall> calls = record();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back().kind, failure.last);

    std::vector<std::string_view> failed;
    std::map<long, std::string> open;
    for (const FileCall& call : calls) {
        if (call.kind == "open") {
            open[call.file] = call.path;
        } else if (call.kind.starts_with("failed-")) {
            failed.push_back(call.kind);
            EXPECT_EQ(call.second, -1) << call.kind;
            EXPECT_TRUE(call.bytes.empty()) << call.kind;
        }
        if (call.kind == "failed-open" || call.kind == "failed-rename" || call.kind == "failed-unlink") {
            EXPECT_THAT(call.path, HasSubstr(folder() + "/.tindrel-scratch-")) << call.kind;
        }
        const bool onDescriptor =
            call.kind.ends_with("write") || call.kind.ends_with("sync") || call.kind.ends_with("close");
        if (onDescriptor) {
            EXPECT_EQ(open[call.file], call.path) << call.kind << " on a descriptor that is not open";
        }
        if (call.kind == "failed-open") {
            EXPECT_EQ(call.file, -1);
            EXPECT_NE(call.first & O_CREAT, 0);
        }
        if (call.kind == "failed-rename") {
            EXPECT_EQ(call.secondPath, place());
        }
        if (call.kind.ends_with("close"))
            open.erase(call.file);
    }
    EXPECT_THAT(failed, ElementsAreArray(failure.failed));
}

INSTANTIATE_TEST_SUITE_P(EachCall, RecordOfFailures, testing::ValuesIn(recordedFailures),
                         [](const auto& row) {
                             std::string name = concat(row.param.setting, "_", row.param.value);
                             std::ranges::replace_if(
                                 name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); },
                                 '_');
                             return name;
                         });

using ShortWrites = Operations;

/// Every write of an import, a save and a delete is short, on every file, SQLite's as much as our own. Each
/// stores what it stores without them; it only takes more writes.
TEST_F(ShortWrites, LeaveEveryOperationToStoreWhatItStoresWithout)
{
    const Faults everyWriteShort{{"SHORT", "/"}};
    std::mutex mutex;
    inParallel(std::ssize(operations()), [&](int number) {
        const Operation& operation = operations()[static_cast<std::size_t>(number - 1)];
        AfterWork after;
        const auto ending = run(operation, runFolder(operation, 1), everyWriteShort, "", &after);
        const int shortCalls = count(operation, everyWriteShort).first;
        const int calls = count(operation).first;

        const std::scoped_lock lock(mutex);
        EXPECT_EQ(ending.signal, 0) << operation.name;
        EXPECT_THAT(after.seen, Not(HasSubstr(operation.failure))) << operation.name;
        EXPECT_EQ(stateOf(operation, after.stored), "new") << operation.name;
        EXPECT_GT(shortCalls, calls) << operation.name << ": no write was short";
    });
}

} // namespace
} // namespace tindrel
