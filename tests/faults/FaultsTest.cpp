#include "shell/Utils/Texts.h"
#include "tests/robustness/PowerCut.h"
#include "tests/support/PhoneTest.h"
#include "tests/support/SimulatorRun.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <map>

namespace tindrel {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAreArray;
using testing::HasSubstr;

/// Runs the writer of files in a process of its own, with the fault library preloaded and those of its
/// settings, armed from the start, on the folder and the files below it. Gives whether the writer said that
/// the write succeeded.
bool writeUnderFaults(const std::string& folder, const std::vector<std::string>& arguments,
                      std::string_view bytes, const Faults& faults)
{
    std::vector<std::string> environment{
        "LD_PRELOAD=" FAULTS_LIBRARY, "ASAN_OPTIONS=verify_asan_link_order=0:detect_leaks=0",
        concat("FAULTS_UNDER=", fs::path(folder).parent_path().string(), "/"), "FAULTS_ARMED=1"};
    for (const auto& [name, value] : faults)
        environment.push_back(concat("FAULTS_", name, "=", value));
    std::vector<std::string> line{WRITE_PROBE};
    line.insert(line.end(), arguments.begin(), arguments.end());
    // Made before the fork: the child of a process with threads is to take no memory.
    const auto pointersTo = [](std::vector<std::string>& texts) {
        std::vector<char*> pointers;
        for (std::string& text : texts)
            pointers.push_back(text.data());
        pointers.push_back(nullptr);
        return pointers;
    };
    const std::vector<char*> argumentPointers = pointersTo(line);
    const std::vector<char*> environmentPointers = pointersTo(environment);

    std::array<int, 2> input{};
    if (pipe(input.data()) != 0)
        return false;
    const pid_t process = fork();
    if (process == 0) {
        dup2(input[0], STDIN_FILENO);
        close(input[0]);
        close(input[1]);
        execve(WRITE_PROBE, argumentPointers.data(), environmentPointers.data());
        _exit(127);
    }
    close(input[0]);
    const bool sent = write(input[1], bytes.data(), bytes.size()) == std::ssize(bytes);
    close(input[1]);
    int status = 0;
    waitpid(process, &status, 0);
    return sent && WIFEXITED(status) && WEXITSTATUS(status) == 0;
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
};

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

} // namespace
} // namespace tindrel
