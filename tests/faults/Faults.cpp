// Preloaded into a program, this library fails or ends it at the calls through which the disk, the kernel and
// memory reach it: inside Qt and SQLite as much as in our own code, and as they do on a phone.
//
// It is set by the environment:
//   FAULTS_UNDER=FOLDER        only calls on the files below that folder count
//   FAULTS_LOG=FILE            a line for each counted file call: its number, its name and its file, and
//                              "failed" where the library failed it
//   FAULTS_RECORD=FILE         a record of each counted file call that took effect, with the bytes written,
//                              from which the test can tell what a power cut at any moment would leave (see
//                              `record` below)
//   FAULTS_COUNTS=FILE         at SIGUSR2, the number of counted file calls and of allocations
//   FAULTS_KILL_AT=N           SIGKILL instead of the N-th counted file call
//   FAULTS_FAIL=CALL:TEXT:ERRNO[,...]
//                              each such call on a file whose path holds TEXT fails with that error number;
//                              CALL is open, read, write, fsync (fdatasync too), close, rename, link or
//                              unlink
//   FAULTS_FAIL_AT=N:ERRNO     the N-th counted file call fails with that error number, whatever it is
//   FAULTS_FULL_FROM=N         from the N-th counted file call on, every write that would make a file longer
//                              fails with ENOSPC, as on a disk that has run full
//   FAULTS_ALLOCATION_AT=N     the N-th allocation fails, be it malloc's or operator new's
//   FAULTS_ALLOCATIONS_OF=N    only allocations of at least N bytes count, such as the pixels of pictures
//   FAULTS_ALLOCATIONS_FAILING=N  so many allocations fail from the N-th on, one by default: memory that
//                              stays short
//   FAULTS_TRACE=1             writes the stack to standard error where the first allocation fails, after
//                              the line that tells its number, size and kind
// Counting begins at SIGUSR1, so that a test can choose the moment, or at once with FAULTS_ARMED=1; and
// SIGUSR2 ends it, and with it every failure: the disk has room again.
//
// It runs inside malloc and below the sanitizers, so it takes no memory and calls nothing that could.

#include <dlfcn.h>
#include <execinfo.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {

// Settings

constexpr std::size_t mostFailures = 8;
constexpr int mostFiles = 4096;
constexpr std::size_t longestPath = 512;

struct Failure {
    char call[16] = {};
    char text[128] = {};
    int error = 0;
};

struct Settings {
    char under[longestPath] = {};
    int log = -1;
    int record = -1;
    long failAt = 0;
    int failAtError = 0;
    long fullFrom = 0;
    char counts[longestPath] = {};
    long killAt = 0;
    long allocationAt = 0;
    /// Only allocations of at least so many bytes count.
    std::size_t allocationsOf = 0;
    long allocationsFailing = 1;
    bool trace = false;
    Failure failures[mostFailures];
    std::size_t failureCount = 0;
};

Settings settings;
std::atomic<bool> armed = false;
/// Held while a record is written, so that the records of calls on several threads do not mix.
std::atomic_flag recording = ATOMIC_FLAG_INIT;
std::atomic<long> fileCalls = 0;
std::atomic<long> allocations = 0;

/// The paths of the open files that count, by descriptor.
char openPaths[mostFiles][longestPath];
std::atomic<bool> counted[mostFiles];

// The functions that are wrapped, as the next library in line has them.

template <typename Function>
Function next(const char* name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

/// The next library's function of that name, looked up once. The pointer is initialised as a constant, so
/// that no guard is needed, which a signal handler could not take.
#define NEXT(name)                                                                                           \
    static std::atomic<decltype(&::name)> next_##name = nullptr;                                             \
    if (next_##name == nullptr)                                                                              \
        next_##name = next<decltype(&::name)>(#name);                                                        \
    const auto real_##name = next_##name.load()

// Writing without memory

/// Appends the text to a buffer that ends in a NUL.
void append(char* buffer, std::size_t size, const char* text)
{
    const std::size_t used = std::strlen(buffer);
    std::strncat(buffer, text, size - used - 1);
}

void appendNumber(char* buffer, std::size_t size, long number)
{
    char digits[24];
    int at = sizeof digits - 1;
    digits[at] = '\0';
    do {
        digits[--at] = static_cast<char>('0' + number % 10);
        number /= 10;
    } while (number > 0 && at > 0);
    append(buffer, size, digits + at);
}

long numberFrom(const char* text)
{
    return text == nullptr ? 0 : std::strtol(text, nullptr, 10);
}

void readFailures(const char* text)
{
    while (text != nullptr && *text != '\0' && settings.failureCount < mostFailures) {
        Failure& failure = settings.failures[settings.failureCount++];
        const char* const colon = std::strchr(text, ':');
        const char* const second = colon == nullptr ? nullptr : std::strchr(colon + 1, ':');
        if (second == nullptr)
            return;
        std::strncpy(failure.call, text,
                     std::min<std::size_t>(static_cast<std::size_t>(colon - text), sizeof failure.call - 1));
        std::strncpy(
            failure.text, colon + 1,
            std::min<std::size_t>(static_cast<std::size_t>(second - colon - 1), sizeof failure.text - 1));
        failure.error = static_cast<int>(numberFrom(second + 1));
        text = std::strchr(second, ',');
        text = text == nullptr ? nullptr : text + 1;
    }
}

void writeCounts(int /*signal*/)
{
    armed = false;
    if (settings.counts[0] == '\0')
        return;
    char line[64] = {};
    appendNumber(line, sizeof line, fileCalls);
    append(line, sizeof line, " ");
    appendNumber(line, sizeof line, allocations);
    append(line, sizeof line, "\n");
    NEXT(open);
    NEXT(write);
    NEXT(close);
    const int file = real_open(settings.counts, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    [[maybe_unused]] const auto written = real_write(file, line, std::strlen(line));
    real_close(file);
}

void arm(int /*signal*/)
{
    armed = true;
}

[[gnu::constructor]] void readSettings()
{
    if (const char* const under = std::getenv("FAULTS_UNDER"))
        std::strncpy(settings.under, under, sizeof settings.under - 1);
    if (const char* const counts = std::getenv("FAULTS_COUNTS"))
        std::strncpy(settings.counts, counts, sizeof settings.counts - 1);
    if (const char* const log = std::getenv("FAULTS_LOG")) {
        NEXT(open);
        settings.log = real_open(log, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    }
    if (const char* const record = std::getenv("FAULTS_RECORD")) {
        NEXT(open);
        settings.record = real_open(record, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    }
    settings.fullFrom = numberFrom(std::getenv("FAULTS_FULL_FROM"));
    if (const char* const failAt = std::getenv("FAULTS_FAIL_AT")) {
        settings.failAt = numberFrom(failAt);
        const char* const colon = std::strchr(failAt, ':');
        settings.failAtError = colon == nullptr ? EIO : static_cast<int>(numberFrom(colon + 1));
    }
    settings.killAt = numberFrom(std::getenv("FAULTS_KILL_AT"));
    settings.allocationAt = numberFrom(std::getenv("FAULTS_ALLOCATION_AT"));
    settings.allocationsOf = static_cast<std::size_t>(numberFrom(std::getenv("FAULTS_ALLOCATIONS_OF")));
    if (const char* const failing = std::getenv("FAULTS_ALLOCATIONS_FAILING"))
        settings.allocationsFailing = numberFrom(failing);
    settings.trace = std::getenv("FAULTS_TRACE") != nullptr;
    if (settings.trace) {
        // The first call loads what it needs, which takes memory.
        void* frames[1];
        backtrace(frames, 1);
    }
    readFailures(std::getenv("FAULTS_FAIL"));
    armed = std::getenv("FAULTS_ARMED") != nullptr;

    struct sigaction action {};
    action.sa_flags = SA_RESTART;
    action.sa_handler = arm;
    sigaction(SIGUSR1, &action, nullptr);
    action.sa_handler = writeCounts;
    sigaction(SIGUSR2, &action, nullptr);
}

// File calls

bool isUnder(const char* path)
{
    const std::size_t length = std::strlen(settings.under);
    return path != nullptr && length > 0 && std::strncmp(path, settings.under, length) == 0;
}

const char* pathOf(int file)
{
    return file >= 0 && file < mostFiles && counted[file] ? openPaths[file] : nullptr;
}

/// Whether the path holds the text, or ends in it where the text ends in "$".
bool holds(const char* path, const char* text)
{
    if (path == nullptr)
        return false;
    const std::size_t length = std::strlen(text);
    if (length == 0 || text[length - 1] != '$')
        return std::strstr(path, text) != nullptr;
    const std::size_t pathLength = std::strlen(path);
    return pathLength >= length - 1 && std::strncmp(path + pathLength - (length - 1), text, length - 1) == 0;
}

/// Whether the write under way on this thread would make its file longer, which takes room on the disk.
thread_local bool writeGrows [[gnu::tls_model("initial-exec")]] = false;

/// Tells, for the write to come, whether it makes its file longer.
void noteGrowth(int file, long at, std::size_t size)
{
    struct stat status {};
    writeGrows = at >= 0 && fstat(file, &status) == 0 && status.st_size < at + static_cast<long>(size);
}

/// The error with which the call is to fail, or 0.
int failureFor(long number, const char* call, const char* path, const char* secondPath)
{
    if (number == settings.failAt)
        return settings.failAtError;
    if (settings.fullFrom > 0 && number >= settings.fullFrom && std::strcmp(call, "write") == 0 && writeGrows)
        return ENOSPC;
    for (std::size_t i = 0; i < settings.failureCount; ++i) {
        const Failure& failure = settings.failures[i];
        const bool named = std::strcmp(failure.call, call) == 0 ||
                           (std::strcmp(failure.call, "fsync") == 0 && std::strcmp(call, "fdatasync") == 0);
        const bool matches = holds(path, failure.text) || holds(secondPath, failure.text);
        if (named && matches)
            return failure.error;
    }
    return 0;
}

/// Counts a call on a file below the folder, and ends the program there if it is the one. Gives the error
/// with which the call is to fail, or 0.
int count(const char* call, const char* path, const char* secondPath = nullptr)
{
    if (!armed || !(isUnder(path) || isUnder(secondPath)))
        return 0;

    const long number = ++fileCalls;
    const int error = failureFor(number, call, path, secondPath);
    if (settings.log >= 0) {
        char line[2 * longestPath] = {};
        appendNumber(line, sizeof line, number);
        append(line, sizeof line, " ");
        append(line, sizeof line, call);
        append(line, sizeof line, " ");
        append(line, sizeof line, path);
        append(line, sizeof line, error != 0 ? " failed\n" : "\n");
        NEXT(write);
        [[maybe_unused]] const auto written = real_write(settings.log, line, std::strlen(line));
    }
    if (number == settings.killAt)
        kill(getpid(), SIGKILL);
    return error;
}

// The record of what took effect
//
// One line a call, its fields apart by tabs, and after the line of a write the bytes that it wrote:
//   open FILE FLAGS PATH     a descriptor opened on that path; for a folder too, which is how it is synced
//   write FILE AT LENGTH     and then LENGTH bytes
//   truncate FILE LENGTH
//   sync FILE                fsync or fdatasync
//   close FILE
//   rename FROM TO, link FROM TO, unlink PATH
// A call is recorded once it has taken effect. One that the library failed is recorded under its kind with
// "failed-" before it, with no bytes.

void recordLine(const char* kind, long first, long second, long third, const char* path,
                const char* secondPath = nullptr, const void* bytes = nullptr, std::size_t length = 0)
{
    if (settings.record < 0 || !armed)
        return;
    char line[2 * longestPath + 96] = {};
    append(line, sizeof line, kind);
    for (const long number : {first, second, third}) {
        append(line, sizeof line, "\t");
        if (number < 0)
            append(line, sizeof line, "-");
        else
            appendNumber(line, sizeof line, number);
    }
    for (const char* const name : {path, secondPath}) {
        append(line, sizeof line, "\t");
        append(line, sizeof line, name == nullptr ? "" : name);
    }
    append(line, sizeof line, "\n");
    NEXT(write);
    while (recording.test_and_set(std::memory_order_acquire)) {
    }
    [[maybe_unused]] auto written = real_write(settings.record, line, std::strlen(line));
    for (const char* at = static_cast<const char*>(bytes); length > 0 && written >= 0;) {
        written = real_write(settings.record, at, length);
        at += written > 0 ? written : 0;
        length -= written > 0 ? static_cast<std::size_t>(written) : length;
    }
    recording.clear(std::memory_order_release);
}

/// The record's kind of a call.
const char* recordKindOf(const char* call)
{
    if (std::strcmp(call, "fsync") == 0 || std::strcmp(call, "fdatasync") == 0)
        return "sync";
    if (std::strcmp(call, "ftruncate") == 0)
        return "truncate";
    return call;
}

/// Records a call that the library failed: "failed-" and the kind that it would have had.
void recordFailure(const char* call, long file, const char* path, const char* secondPath = nullptr)
{
    char kind[32] = "failed-";
    append(kind, sizeof kind, recordKindOf(call));
    recordLine(kind, file, -1, -1, path, secondPath);
}

template <typename Result>
Result failWith(int error)
{
    errno = error;
    return static_cast<Result>(-1);
}

void noteOpened(int file, const char* path)
{
    if (file < 0 || file >= mostFiles)
        return;
    counted[file] = false;
    if (!isUnder(path))
        return;
    std::strncpy(openPaths[file], path, longestPath - 1);
    counted[file] = true;
}

/// Reads the mode, which only some opens pass.
mode_t modeOf(int flags, va_list arguments)
{
    // O_TMPFILE holds the bits of O_DIRECTORY, so a folder's open is no O_TMPFILE.
    const bool passed = (flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE;
    return passed ? static_cast<mode_t>(va_arg(arguments, int)) : 0;
}

/// Makes a call that counts on the file of that descriptor, unless it is to fail, and records it by
/// `record(path, result)` where it took effect.
template <typename Call, typename Record>
auto onFile(const char* call, int file, Call next, Record record) -> decltype(next())
{
    const char* const path = pathOf(file);
    if (path == nullptr)
        return next();
    if (const int error = count(call, path)) {
        recordFailure(call, file, path);
        return failWith<decltype(next())>(error);
    }
    const auto result = next();
    if (result >= 0)
        record(path, result);
    return result;
}

/// Opens the file, unless it is to fail, and remembers it when it counts.
template <typename Open>
int opening(const char* path, int flags, Open next)
{
    if (const int error = count("open", path)) {
        if (isUnder(path))
            recordFailure("open", -1, path);
        return failWith<int>(error);
    }
    const int file = next();
    noteOpened(file, path);
    if (pathOf(file) != nullptr)
        recordLine("open", file, flags, -1, path);
    return file;
}

/// Makes a call on files named by their paths, unless it is to fail.
template <typename Call>
int onPaths(const char* call, const char* path, const char* secondPath, Call next)
{
    if (const int error = count(call, path, secondPath)) {
        recordFailure(call, -1, path, secondPath);
        return failWith<int>(error);
    }
    const int result = next();
    if (result == 0 && (isUnder(path) || isUnder(secondPath)))
        recordLine(call, -1, -1, -1, path, secondPath);
    return result;
}

/// Records a write of so many bytes at that place in the file.
auto writeAt(int file, const void* bytes, long at)
{
    return [=](const char* path, ssize_t written) {
        recordLine("write", file, at, written, path, nullptr, bytes, static_cast<std::size_t>(written));
    };
}

auto recordAs(const char* kind, int file, long number = -1)
{
    return [=](const char* path, auto /*result*/) { recordLine(kind, file, number, -1, path); };
}

} // namespace

extern "C" {

// The opens that take a mode read it only where the flags say that there is one.
#define MODE_OF_OPEN                                                                                         \
    va_list arguments;                                                                                       \
    va_start(arguments, flags);                                                                              \
    const mode_t mode = modeOf(flags, arguments);                                                            \
    va_end(arguments)

int open(const char* path, int flags, ...)
{
    MODE_OF_OPEN;
    NEXT(open);
    return opening(path, flags, [&] { return real_open(path, flags, mode); });
}

int open64(const char* path, int flags, ...)
{
    MODE_OF_OPEN;
    NEXT(open64);
    return opening(path, flags, [&] { return real_open64(path, flags, mode); });
}

int openat(int folder, const char* path, int flags, ...)
{
    MODE_OF_OPEN;
    NEXT(openat);
    return opening(path, flags, [&] { return real_openat(folder, path, flags, mode); });
}

int openat64(int folder, const char* path, int flags, ...)
{
    MODE_OF_OPEN;
    NEXT(openat64);
    return opening(path, flags, [&] { return real_openat64(folder, path, flags, mode); });
}

int close(int file)
{
    NEXT(close);
    const char* const path = pathOf(file);
    const int error = path != nullptr ? count("close", path) : 0;
    if (path != nullptr && error != 0)
        recordFailure("close", file, path);
    else if (path != nullptr)
        recordLine("close", file, -1, -1, path);
    if (file >= 0 && file < mostFiles)
        counted[file] = false;
    // The descriptor is closed even when the close fails, as the kernel does it.
    const int closed = real_close(file);
    return error != 0 ? failWith<int>(error) : closed;
}

ssize_t read(int file, void* buffer, size_t size)
{
    NEXT(read);
    // Reads are many and change nothing, so they do not count; but they may fail.
    if (const char* const path = pathOf(file); path != nullptr && armed) {
        for (std::size_t i = 0; i < settings.failureCount; ++i) {
            if (std::strcmp(settings.failures[i].call, "read") == 0 && holds(path, settings.failures[i].text))
                return failWith<ssize_t>(settings.failures[i].error);
        }
    }
    return real_read(file, buffer, size);
}

ssize_t write(int file, const void* buffer, size_t size)
{
    NEXT(write);
    // Only this thread writes through the descriptor, so the place cannot move in between.
    const long at = pathOf(file) != nullptr ? static_cast<long>(lseek(file, 0, SEEK_CUR)) : -1;
    noteGrowth(file, at, size);
    return onFile(
        "write", file, [&] { return real_write(file, buffer, size); }, writeAt(file, buffer, at));
}

ssize_t pwrite(int file, const void* buffer, size_t size, off_t at)
{
    NEXT(pwrite);
    noteGrowth(file, at, size);
    return onFile(
        "write", file, [&] { return real_pwrite(file, buffer, size, at); }, writeAt(file, buffer, at));
}

ssize_t pwrite64(int file, const void* buffer, size_t size, off64_t at)
{
    NEXT(pwrite64);
    noteGrowth(file, at, size);
    return onFile(
        "write", file, [&] { return real_pwrite64(file, buffer, size, at); }, writeAt(file, buffer, at));
}

int fsync(int file)
{
    NEXT(fsync);
    return onFile(
        "fsync", file, [&] { return real_fsync(file); }, recordAs("sync", file));
}

int fdatasync(int file)
{
    NEXT(fdatasync);
    return onFile(
        "fdatasync", file, [&] { return real_fdatasync(file); }, recordAs("sync", file));
}

int ftruncate(int file, off_t length)
{
    NEXT(ftruncate);
    return onFile(
        "ftruncate", file, [&] { return real_ftruncate(file, length); }, recordAs("truncate", file, length));
}

int ftruncate64(int file, off64_t length)
{
    NEXT(ftruncate64);
    return onFile(
        "ftruncate", file, [&] { return real_ftruncate64(file, length); },
        recordAs("truncate", file, length));
}

int rename(const char* from, const char* to)
{
    NEXT(rename);
    return onPaths("rename", from, to, [&] { return real_rename(from, to); });
}

int renameat(int fromFolder, const char* from, int toFolder, const char* to)
{
    NEXT(renameat);
    return onPaths("rename", from, to, [&] { return real_renameat(fromFolder, from, toFolder, to); });
}

int link(const char* from, const char* to)
{
    NEXT(link);
    return onPaths("link", from, to, [&] { return real_link(from, to); });
}

int linkat(int fromFolder, const char* from, int toFolder, const char* to, int flags)
{
    NEXT(linkat);
    return onPaths("link", from, to, [&] { return real_linkat(fromFolder, from, toFolder, to, flags); });
}

int unlink(const char* path)
{
    NEXT(unlink);
    return onPaths("unlink", path, nullptr, [&] { return real_unlink(path); });
}

int unlinkat(int folder, const char* path, int flags)
{
    NEXT(unlinkat);
    return onPaths("unlink", path, nullptr, [&] { return real_unlinkat(folder, path, flags); });
}

} // extern "C"

// Allocations

namespace {

/// Serves what is asked for while the real allocator is being looked up, which may itself allocate.
alignas(max_align_t) char bootstrap[1 << 16];
std::atomic<std::size_t> bootstrapUsed = 0;
std::atomic<bool> resolving = false;

/// Above zero while an allocation goes on in the next allocator, whose own inner ones do not count.
thread_local int inside [[gnu::tls_model("initial-exec")]] = 0;

bool isBootstrap(const void* block)
{
    return block >= bootstrap && block < bootstrap + sizeof bootstrap;
}

void* fromBootstrap(std::size_t size)
{
    const std::size_t rounded = (size + alignof(max_align_t) - 1) & ~(alignof(max_align_t) - 1);
    const std::size_t at = bootstrapUsed.fetch_add(rounded);
    return at + rounded <= sizeof bootstrap ? bootstrap + at : nullptr;
}

struct Allocator {
    std::atomic<void* (*)(std::size_t)> malloc = nullptr;
    std::atomic<void* (*)(std::size_t, std::size_t)> calloc = nullptr;
    std::atomic<void* (*)(void*, std::size_t)> realloc = nullptr;
    std::atomic<void (*)(void*)> free = nullptr;
    std::atomic<int (*)(void**, std::size_t, std::size_t)> posixMemalign = nullptr;
    std::atomic<void* (*)(std::size_t, std::size_t)> alignedAlloc = nullptr;
    /// For telling of a failure, past the wrapper above.
    std::atomic<ssize_t (*)(int, const void*, std::size_t)> write = nullptr;
};

Allocator allocator;

/// False while the lookup is under way, which the caller then serves from the bootstrap.
bool resolved()
{
    if (allocator.free != nullptr)
        return true;
    if (resolving.exchange(true))
        return false;
    allocator.malloc = next<void* (*)(std::size_t)>("malloc");
    allocator.calloc = next<void* (*)(std::size_t, std::size_t)>("calloc");
    allocator.realloc = next<void* (*)(void*, std::size_t)>("realloc");
    allocator.posixMemalign = next<int (*)(void**, std::size_t, std::size_t)>("posix_memalign");
    allocator.alignedAlloc = next<void* (*)(std::size_t, std::size_t)>("aligned_alloc");
    allocator.write = next<ssize_t (*)(int, const void*, std::size_t)>("write");
    allocator.free = next<void (*)(void*)>("free");
    return true;
}

/// Writes a line to standard error, such as "faults: allocation 7 fails: 48000000 bytes by malloc", so that
/// a test can tell what its fault hit: from run to run, the N-th allocation may be another one, since threads
/// allocate side by side. The stack follows where it is asked for.
void tellFailure(long number, std::size_t size, const char* kind)
{
    char line[160] = "faults: allocation ";
    appendNumber(line, sizeof line, number);
    append(line, sizeof line, " fails: ");
    appendNumber(line, sizeof line, static_cast<long>(size));
    append(line, sizeof line, " bytes by ");
    append(line, sizeof line, kind);
    append(line, sizeof line, "\n");
    [[maybe_unused]] const auto written = allocator.write.load()(STDERR_FILENO, line, std::strlen(line));
    if (settings.trace) {
        void* frames[64];
        backtrace_symbols_fd(frames, backtrace(frames, 64), STDERR_FILENO);
    }
}

/// Whether this allocation is one that fails. Only the first of them tells of itself: where memory stays
/// short, that is the one that matters, and the others are many.
bool failsNow(std::size_t size, const char* kind)
{
    if (!armed || inside > 0 || size < settings.allocationsOf)
        return false;
    const long number = ++allocations;
    if (settings.allocationAt == 0 || number < settings.allocationAt ||
        number >= settings.allocationAt + settings.allocationsFailing)
        return false;
    if (number == settings.allocationAt)
        tellFailure(number, size, kind);
    return true;
}

/// Runs an allocation of the next allocator, without counting the ones that it makes itself.
template <typename Allocation>
auto withoutCounting(Allocation allocation)
{
    ++inside;
    auto* const block = allocation();
    --inside;
    return block;
}

template <typename Function>
Function nextOperator(const char* name)
{
    static_cast<void>(resolved());
    return next<Function>(name);
}

void* newBlock(std::size_t size, void* (*real)(std::size_t), const char* kind)
{
    if (failsNow(size, kind))
        throw std::bad_alloc();
    return withoutCounting([&] { return real(size); });
}

void* newAlignedBlock(std::size_t size, std::align_val_t alignment,
                      void* (*real)(std::size_t, std::align_val_t), const char* kind)
{
    if (failsNow(size, kind))
        throw std::bad_alloc();
    return withoutCounting([&] { return real(size, alignment); });
}

void* newBlockOrNull(std::size_t size, void* (*real)(std::size_t, const std::nothrow_t&), const char* kind)
{
    return failsNow(size, kind) ? nullptr : withoutCounting([&] { return real(size, std::nothrow); });
}

} // namespace

extern "C" {

void* malloc(std::size_t size)
{
    if (!resolved())
        return fromBootstrap(size);
    if (failsNow(size, "malloc")) {
        errno = ENOMEM;
        return nullptr;
    }
    return allocator.malloc.load()(size);
}

void* calloc(std::size_t count, std::size_t size)
{
    if (!resolved())
        return fromBootstrap(count * size); // static memory is zero already
    if (failsNow(count * size, "calloc")) {
        errno = ENOMEM;
        return nullptr;
    }
    return allocator.calloc.load()(count, size);
}

void* realloc(void* block, std::size_t size)
{
    if (isBootstrap(block)) {
        void* const moved = malloc(size);
        if (moved != nullptr)
            std::memcpy(moved, block,
                        std::min<std::size_t>(size, static_cast<std::size_t>(bootstrap + sizeof bootstrap -
                                                                             static_cast<char*>(block))));
        return moved;
    }
    if (!resolved())
        return fromBootstrap(size);
    if (failsNow(size, "realloc")) {
        errno = ENOMEM;
        return nullptr;
    }
    return allocator.realloc.load()(block, size);
}

void free(void* block)
{
    if (block == nullptr || isBootstrap(block) || !resolved())
        return;
    allocator.free.load()(block);
}

int posix_memalign(void** block, std::size_t alignment, std::size_t size)
{
    if (!resolved())
        return ENOMEM;
    if (failsNow(size, "posix_memalign"))
        return ENOMEM;
    return allocator.posixMemalign.load()(block, alignment, size);
}

void* aligned_alloc(std::size_t alignment, std::size_t size)
{
    if (!resolved() || failsNow(size, "aligned_alloc")) {
        errno = ENOMEM;
        return nullptr;
    }
    return allocator.alignedAlloc.load()(alignment, size);
}

} // extern "C"

void* operator new(std::size_t size)
{
    static const auto real = nextOperator<void* (*)(std::size_t)>("_Znwm");
    return newBlock(size, real, "operator new");
}

void* operator new[](std::size_t size)
{
    static const auto real = nextOperator<void* (*)(std::size_t)>("_Znam");
    return newBlock(size, real, "operator new[]");
}

void* operator new(std::size_t size, std::align_val_t alignment)
{
    static const auto real = nextOperator<void* (*)(std::size_t, std::align_val_t)>("_ZnwmSt11align_val_t");
    return newAlignedBlock(size, alignment, real, "aligned operator new");
}

void* operator new[](std::size_t size, std::align_val_t alignment)
{
    static const auto real = nextOperator<void* (*)(std::size_t, std::align_val_t)>("_ZnamSt11align_val_t");
    return newAlignedBlock(size, alignment, real, "aligned operator new[]");
}

void* operator new(std::size_t size, const std::nothrow_t& /*tag*/) noexcept
{
    static const auto real =
        nextOperator<void* (*)(std::size_t, const std::nothrow_t&)>("_ZnwmRKSt9nothrow_t");
    return newBlockOrNull(size, real, "nothrow operator new");
}

void* operator new[](std::size_t size, const std::nothrow_t& /*tag*/) noexcept
{
    static const auto real =
        nextOperator<void* (*)(std::size_t, const std::nothrow_t&)>("_ZnamRKSt9nothrow_t");
    return newBlockOrNull(size, real, "nothrow operator new[]");
}
