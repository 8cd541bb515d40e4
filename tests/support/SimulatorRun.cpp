/*
 * Runs the simulator as a child process and talks to it over two pipes: one line goes in, one line
 * comes back. The constructor starts the process, `command` sends a line and waits for its answer,
 * and `end` closes the input and collects how the process ended. A timeout or a closed output is
 * remembered, and from then on commands are refused without being sent. The functions at the end
 * copy a data folder and read what a run has left in it.
 */
#include "tests/support/SimulatorRun.h"

#include "shell/Utils/Texts.h"
#include "shell/store/SqlConnection.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <ranges>
#include <thread>

namespace tindrel {
namespace {

using namespace std::chrono_literals;

/// The environment of the simulator: the test's own, and the fault library's settings.
std::vector<std::string> environmentWith(const std::string& data, const Faults& faults)
{
    std::vector<std::string> environment;
    for (char** entry = environ; *entry != nullptr; ++entry)
        environment.emplace_back(*entry);
    // Without faults the simulator runs in the test's own environment, with no library loaded
    // ahead of it.
    if (faults.empty())
        return environment;

    environment.push_back("LD_PRELOAD=" FAULTS_LIBRARY);
    // The library comes first, before the sanitizer's own, which then holds its leak check back: the blocks
    // that the library serves before it finds the allocator would look lost. A crash is to end the
    // simulator by a signal, as it would without the sanitizer, and an abort is to tell its stack.
    environment.push_back(
        "ASAN_OPTIONS=verify_asan_link_order=0:detect_leaks=0:abort_on_error=1:handle_abort=1");
    environment.push_back("UBSAN_OPTIONS=abort_on_error=1");
    // With the slash this is no prefix of the error file's path, which is the data path followed
    // by `.errors`.
    environment.push_back(concat("FAULTS_UNDER=", data, "/"));
    for (const auto& [name, value] : faults)
        environment.push_back(concat("FAULTS_", name, "=", value));
    return environment;
}

} // namespace

SimulatorRun::SimulatorRun(const std::string& data, const Faults& faults) : errorFile_(data + ".errors")
{
    // A simulator that dies closes its input, and a write to that is to fail rather than end the test.
    std::signal(SIGPIPE, SIG_IGN);
    // Built before the fork, so the child has only simple system calls left to make. The pointers
    // lead into these strings, which therefore must not change or go away before `execve`.
    std::vector<std::string> environment = environmentWith(data, faults);
    std::vector<char*> pointers;
    for (std::string& entry : environment)
        pointers.push_back(entry.data());
    // `execve` finds the end of the list by this null pointer.
    pointers.push_back(nullptr);

    std::array<int, 2> toSimulator{};
    std::array<int, 2> fromSimulator{};
    // Close-on-exec keeps the original pipe ends out of the simulator. If it held the writing end
    // of its own input, it would never see that input end. The copies that `dup2` makes do not
    // carry the flag and stay open.
    if (pipe2(toSimulator.data(), O_CLOEXEC) != 0 || pipe2(fromSimulator.data(), O_CLOEXEC) != 0)
        return;
    const int errors = open(errorFile_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    process_ = fork();
    if (process_ == 0) {
        dup2(toSimulator[0], STDIN_FILENO);
        dup2(fromSimulator[1], STDOUT_FILENO);
        dup2(errors, STDERR_FILENO);
        const char* const arguments[] = {SIMULATOR, "--data", data.c_str(), nullptr};
        execve(SIMULATOR, const_cast<char* const*>(arguments), pointers.data());
        // Reached only when `execve` fails. `_exit` skips the exit handlers and stream buffers
        // that the child has inherited from the test.
        _exit(127);
    }
    // The parent gives up the child's ends. As long as it held the writing end of the output,
    // reading would not notice that the simulator is gone.
    close(errors);
    close(toSimulator[0]);
    close(fromSimulator[1]);
    input_ = toSimulator[1];
    output_ = fromSimulator[0];
}

SimulatorRun::~SimulatorRun()
{
    // Skipped when `end` has already collected the process. The id must be positive, because
    // `kill` with -1, the result of a failed fork, would signal every process within reach.
    if (!ending_ && process_ > 0) {
        kill(process_, SIGKILL);
        waitpid(process_, nullptr, 0);
    }
    for (const int pipe : {input_, output_}) {
        if (pipe >= 0)
            close(pipe);
    }
}

std::optional<std::string> SimulatorRun::command(std::string_view line)
{
    const std::string sent = concat(line, "\n");
    // A line that is written only in part counts as not sent.
    if (hung_ || quit_ || input_ < 0 ||
        write(input_, sent.data(), sent.size()) != static_cast<ssize_t>(sent.size()))
        return std::nullopt;

    // One deadline covers the whole answer, however many pieces it arrives in.
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (buffered_.find('\n') == std::string::npos) {
        pollfd answer{.fd = output_, .events = POLLIN};
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        // `poll` returns 0 when the time runs out before anything arrives.
        if (left <= 0ms || poll(&answer, 1, static_cast<int>(left.count())) == 0) {
            hung_ = true;
            return std::nullopt;
        }
        std::array<char, 4096> bytes{};
        const ssize_t read = ::read(output_, bytes.data(), bytes.size());
        // Zero bytes mean that the simulator has closed its output, which happens when it ends.
        if (read <= 0) {
            quit_ = true;
            return std::nullopt;
        }
        buffered_.append(bytes.data(), static_cast<std::size_t>(read));
    }
    const std::size_t end = buffered_.find('\n');
    std::string answer = buffered_.substr(0, end);
    // What follows the line break stays in the buffer for the next command.
    buffered_.erase(0, end + 1);
    return answer;
}

bool SimulatorRun::commands(std::string_view script)
{
    // Empty lines are skipped, so a script may begin or end with a line break. The first command
    // without an answer stops the rest.
    for (const auto line : std::views::split(script, '\n')) {
        if (!line.empty() && !command(std::string_view(line.begin(), line.end())))
            return false;
    }
    return true;
}

void SimulatorRun::startCounting()
{
    // By default this signal ends a process, so the simulator must run with something that handles
    // it.
    kill(process_, SIGUSR1);
}

void SimulatorRun::stopCounting()
{
    // Telling the counts ends the counting.
    tellCounts();
}

void SimulatorRun::endFailures()
{
    kill(process_, SIGHUP);
}

void SimulatorRun::tellCounts()
{
    kill(process_, SIGUSR2);
    // The handler writes the file at once; a command that is answered shows that it has run.
    std::ignore = command("wait 0");
}

SimulatorRun::Ending SimulatorRun::end()
{
    // A process can be waited for only once, so later calls return the stored result.
    if (ending_)
        return *ending_;
    close(input_);
    // Keeps the destructor from closing the descriptor again and makes `command` refuse further
    // lines.
    input_ = -1;
    Ending ending{.hung = hung_};
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + patience;
    // `WNOHANG` returns 0 at once while the process still runs, which leaves room to check the
    // deadline between short sleeps.
    while (waitpid(process_, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            ending.hung = true;
            kill(process_, SIGKILL);
            waitpid(process_, &status, 0);
            break;
        }
        std::this_thread::sleep_for(5ms);
    }
    // After a hang the status would only show the `SIGKILL` sent from here, so it is not reported
    // as the simulator's own.
    if (!ending.hung) {
        ending.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
        ending.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 0;
        // A simulator that closed its output during a command counts as dead even when it exited
        // without a signal.
        ending.died = quit_ || ending.signal != 0;
    }
    ending_ = ending;
    return ending;
}

std::string SimulatorRun::errors() const
{
    return readFile(fileLocator(errorFile_)).value_or("");
}

void copyData(const std::string& from, const std::string& to)
{
    // Clears the target first, so that no file of an earlier copy is left among the new ones.
    std::filesystem::remove_all(to);
    std::filesystem::copy(from, to, std::filesystem::copy_options::recursive);
}

StoredProject storedProject(const std::string& data, int id)
{
    StoredProject stored;
    SqlConnection database(data + "/storage/plorvextoolbox.db", SqlConnection::Mode::Read);
    if (const auto rows =
            database.run({"select elements from ImageDimensions where id=" + std::to_string(id)});
        rows && !rows->empty())
        stored.elements = rows->front().text("elements");
    const auto check = database.run({"pragma integrity_check"});
    // SQLite answers with the single row `ok` for an intact database, and with a row for each
    // problem otherwise.
    stored.databaseIntact = check && check->size() == 1 && check->front().text("integrity_check") == "ok";

    namespace fs = std::filesystem;
    // With an error code a folder that cannot be opened gives an empty listing instead of an
    // exception.
    std::error_code missing;
    for (const auto& file : fs::directory_iterator(data + "/storage/dimensions", missing)) {
        const std::string name = file.path().filename();
        if (name.ends_with(".jpg"))
            stored.pictures[name] = readFile(fileLocator(file.path().string())).value_or("");
        else
            stored.strays.push_back("dimensions/" + name);
    }
    for (const auto& file : fs::directory_iterator(data + "/documents/PlorvexToolbox", missing)) {
        // `temp` is the picture that the app itself keeps here, so it is no stray.
        if (const std::string name = file.path().filename(); name != "temp")
            stored.strays.push_back("documents/" + name);
    }
    // A directory is listed in no particular order; sorting makes the result comparable.
    std::ranges::sort(stored.strays);
    return stored;
}

} // namespace tindrel
