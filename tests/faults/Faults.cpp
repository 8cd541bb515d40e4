// Preloaded into a program, this library fails or ends it at the calls through which the disk, the kernel and
// memory reach it: inside Qt and SQLite as much as in our own code, and as they do on a phone.
//
// It is set by the environment:
//   FAULTS_UNDER=FOLDER        only calls on the files below that folder, and on the folder itself, count
//   FAULTS_LOG=FILE            a line for each counted file call: its number, its name and its file, and
//                              "failed" where the library failed it
//   FAULTS_RECORD=FILE         a record of each counted file call, with the bytes written, from which the
//                              test can tell what a power cut at any moment would leave (see `record` below)
//   FAULTS_COUNTS=FILE         at SIGUSR2, the number of counted file calls and of allocations
//   FAULTS_KILL_AT=N           SIGKILL instead of the N-th counted file call
//   FAULTS_FAIL=CALL:TEXT[:ERRNO][,...]
//                              each such call on a file whose path holds TEXT fails with that error number,
//                              or without one with the call's own (see `fileCalls`); CALL is open, read,
//                              write, fsync (fdatasync too), ftruncate, fchmod, fchown, close, rename, link,
//                              unlink or mkdir. Reads do not count, but they fail all the same
//   FAULTS_FAIL_AT=N[:ERRNO]   the N-th counted file call fails with that error number, or with its own,
//                              whatever call it is
//   FAULTS_FULL_FROM=N         from the N-th counted file call on, every write that would make a file longer
//                              fails with ENOSPC, as on a disk that has run full
//   FAULTS_SHORT=TEXT          each write on a file whose path holds TEXT writes at most half of its bytes,
//                              one at least, and tells so, as the kernel may: "/" makes every write short
//   FAULTS_ALLOCATION_AT=N     the N-th allocation fails, be it malloc's or operator new's
//   FAULTS_ALLOCATIONS_OF=N    only allocations of at least N bytes count, such as the pixels of pictures
//   FAULTS_ALLOCATIONS_FAILING=N  so many allocations fail from the N-th on, one by default: memory that
//                              stays short
//   FAULTS_TRACE=1             writes the stack to standard error where the first allocation fails, after
//                              the line that tells its number, size and kind
// A TEXT that ends in "$" is held by the paths that end in the rest of it.
// Counting begins at SIGUSR1, so that a test can choose the moment, or at once with FAULTS_ARMED=1; and
// SIGUSR2 ends it, and with it every failure and every short write: the disk has room again. SIGHUP ends
// the failures and the short writes alone, so that what the program does once the disk works again is
// counted and recorded too.
//
// It runs inside malloc and below the sanitizers, so it takes no memory and calls nothing that could.

#include <dlfcn.h>
#include <execinfo.h>
#include <fcntl.h>
#include <pthread.h>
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
#include <iterator>
#include <new>
#include <string_view>
#include <tuple>

namespace {

// The file calls
//
// Each call that is wrapped is a row of this table: what it does to its file, its names in the settings,
// the log and the record, the error with which it fails where the settings give none, and where among its
// arguments it names its file. The wrappers at the end are made from the rows; each of them only spells
// its call's signature, which C cannot take from anywhere.

/// What a call does to its file, which tells how it is counted, failed and recorded.
enum class Does {
    /// Gives a descriptor for a path.
    open,
    /// Reads through a descriptor. Reads are many and change nothing, so they do not count and are not
    /// recorded; but they may fail.
    read,
    /// Writes bytes through a descriptor, at its place or at one that it is given.
    write,
    /// Otherwise changes what a descriptor holds: syncs it, truncates it or changes who may reach it.
    change,
    close,
    /// Changes a name in a folder: renames, links, deletes or makes a folder.
    name,
};

/// Where among a call's arguments, counted from 0, it names its file; -1 for what it does not name.
struct Places {
    int file = -1;
    int path = -1;
    int secondPath = -1;
    /// The flags of an open, the place of a write, the length of a truncate.
    int number = -1;
    int bytes = -1;
    int size = -1;
};

// How the calls name their files, by their arguments. "Folder" is a descriptor of the folder in which a path
// is taken, which the library passes over: it knows the files by their paths alone.
constexpr Places descriptor{.file = 0};
constexpr Places descriptorBytes{.file = 0, .bytes = 1, .size = 2};
constexpr Places descriptorBytesAt{.file = 0, .number = 3, .bytes = 1, .size = 2};
constexpr Places descriptorLength{.file = 0, .number = 1};
constexpr Places pathFlags{.path = 0, .number = 1};
constexpr Places folderPathFlags{.path = 1, .number = 2};
constexpr Places onePath{.path = 0};
constexpr Places folderOnePath{.path = 1};
constexpr Places twoPaths{.path = 0, .secondPath = 1};
constexpr Places folderTwoPaths{.path = 1, .secondPath = 3};

struct FileCall {
    const char* symbol;
    Does does;
    /// Its name in FAULTS_FAIL.
    const char* failedAs;
    /// Its name in the log.
    const char* logged;
    /// Its kind in the record.
    const char* recorded;
    /// The error with which it fails where the settings give none: what a disk gives most often.
    int error;
    Places at;
};

// clang-format off
constexpr FileCall fileCalls[] = {
    // symbol       does          FAIL         log          record      error   arguments
    {"open",        Does::open,   "open",      "open",      "open",     EACCES, pathFlags},
    {"open64",      Does::open,   "open",      "open",      "open",     EACCES, pathFlags},
    {"openat",      Does::open,   "open",      "open",      "open",     EACCES, folderPathFlags},
    {"openat64",    Does::open,   "open",      "open",      "open",     EACCES, folderPathFlags},
    {"read",        Does::read,   "read",      "read",      "",         EIO,    descriptor},
    {"pread",       Does::read,   "read",      "read",      "",         EIO,    descriptor},
    {"pread64",     Does::read,   "read",      "read",      "",         EIO,    descriptor},
    {"write",       Does::write,  "write",     "write",     "write",    ENOSPC, descriptorBytes},
    {"pwrite",      Does::write,  "write",     "write",     "write",    ENOSPC, descriptorBytesAt},
    {"pwrite64",    Does::write,  "write",     "write",     "write",    ENOSPC, descriptorBytesAt},
    {"fsync",       Does::change, "fsync",     "fsync",     "sync",     EIO,    descriptor},
    {"fdatasync",   Does::change, "fsync",     "fdatasync", "sync",     EIO,    descriptor},
    {"ftruncate",   Does::change, "ftruncate", "ftruncate", "truncate", EIO,    descriptorLength},
    {"ftruncate64", Does::change, "ftruncate", "ftruncate", "truncate", EIO,    descriptorLength},
    {"fchmod",      Does::change, "fchmod",    "fchmod",    "mode",     EPERM,  descriptor},
    {"fchown",      Does::change, "fchown",    "fchown",    "owners",   EPERM,  descriptor},
    {"close",       Does::close,  "close",     "close",     "close",    EIO,    descriptor},
    {"rename",      Does::name,   "rename",    "rename",    "rename",   EIO,    twoPaths},
    {"renameat",    Does::name,   "rename",    "rename",    "rename",   EIO,    folderTwoPaths},
    // A filesystem without hard links refuses them.
    {"link",        Does::name,   "link",      "link",      "link",     EPERM,  twoPaths},
    {"linkat",      Does::name,   "link",      "link",      "link",     EPERM,  folderTwoPaths},
    {"unlink",      Does::name,   "unlink",    "unlink",    "unlink",   EIO,    onePath},
    {"unlinkat",    Does::name,   "unlink",    "unlink",    "unlink",   EIO,    folderOnePath},
    {"mkdir",       Does::name,   "mkdir",     "mkdir",     "mkdir",    ENOSPC, onePath},
    {"mkdirat",     Does::name,   "mkdir",     "mkdir",     "mkdir",    ENOSPC, folderOnePath},
};
// clang-format on

consteval std::size_t rowOf(std::string_view symbol)
{
    for (std::size_t row = 0; row < std::size(fileCalls); ++row) {
        if (fileCalls[row].symbol == symbol)
            return row;
    }
    throw "no such call in the table";
}

template <typename Function>
Function next(const char* name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

/// The next library's function of each row, looked up once. The pointers are initialised as constants, so
/// that no guard is needed, which a signal handler could not take.
std::atomic<void*> nextFunctions[std::size(fileCalls)];

template <typename Function>
Function nextOf(std::size_t row)
{
    if (nextFunctions[row] == nullptr)
        nextFunctions[row] = next<void*>(fileCalls[row].symbol);
    return reinterpret_cast<Function>(nextFunctions[row].load());
}

/// The functions that the library itself calls, past its own wrappers.
int realOpen(const char* path, int flags, mode_t mode)
{
    return nextOf<decltype(&::open)>(rowOf("open"))(path, flags, mode);
}

ssize_t realWrite(int file, const void* bytes, std::size_t size)
{
    return nextOf<decltype(&::write)>(rowOf("write"))(file, bytes, size);
}

int realClose(int file)
{
    return nextOf<decltype(&::close)>(rowOf("close"))(file);
}

// Settings

constexpr std::size_t mostFailures = 8;
constexpr int mostFiles = 4096;
constexpr std::size_t longestPath = 512;
constexpr std::size_t longestText = 128;

struct Failure {
    char call[16] = {};
    char text[longestText] = {};
    /// 0 for the call's own.
    int error = 0;
};

struct Settings {
    char under[longestPath] = {};
    int log = -1;
    int record = -1;
    long failAt = 0;
    /// 0 for the call's own.
    int failAtError = 0;
    long fullFrom = 0;
    char shortOn[longestText] = {};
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
/// The disk works again: nothing fails, and no write is short.
std::atomic<bool> healed = false;
std::atomic<long> callsCounted = 0;
std::atomic<long> allocations = 0;

/// The paths of the open files that count, by descriptor.
char openPaths[mostFiles][longestPath];
std::atomic<bool> counted[mostFiles];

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

/// Copies so much of the text as the buffer holds, and ends it.
void copyInto(char* buffer, std::size_t size, const char* text, std::size_t length)
{
    std::strncpy(buffer, text, std::min(length, size - 1));
}

void readFailures(const char* text)
{
    while (text != nullptr && *text != '\0' && settings.failureCount < mostFailures) {
        const char* const end = ::strchrnul(text, ',');
        const char* const colon = std::strchr(text, ':');
        if (colon == nullptr || colon >= end)
            return;
        const char* const second = std::strchr(colon + 1, ':');
        const char* const textEnd = second == nullptr || second > end ? end : second;
        Failure& failure = settings.failures[settings.failureCount++];
        copyInto(failure.call, sizeof failure.call, text, static_cast<std::size_t>(colon - text));
        copyInto(failure.text, sizeof failure.text, colon + 1, static_cast<std::size_t>(textEnd - colon - 1));
        failure.error = textEnd == end ? 0 : static_cast<int>(numberFrom(second + 1));
        text = *end == ',' ? end + 1 : nullptr;
    }
}

void writeCounts(int /*signal*/)
{
    armed = false;
    if (settings.counts[0] == '\0')
        return;
    char line[64] = {};
    appendNumber(line, sizeof line, callsCounted);
    append(line, sizeof line, " ");
    appendNumber(line, sizeof line, allocations);
    append(line, sizeof line, "\n");
    const int file = realOpen(settings.counts, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    [[maybe_unused]] const auto written = realWrite(file, line, std::strlen(line));
    realClose(file);
}

void arm(int /*signal*/)
{
    armed = true;
}

void heal(int /*signal*/)
{
    healed = true;
}

[[gnu::constructor]] void readSettings()
{
    if (const char* const under = std::getenv("FAULTS_UNDER"))
        std::strncpy(settings.under, under, sizeof settings.under - 1);
    if (const char* const counts = std::getenv("FAULTS_COUNTS"))
        std::strncpy(settings.counts, counts, sizeof settings.counts - 1);
    if (const char* const log = std::getenv("FAULTS_LOG"))
        settings.log = realOpen(log, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (const char* const record = std::getenv("FAULTS_RECORD"))
        settings.record = realOpen(record, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    settings.fullFrom = numberFrom(std::getenv("FAULTS_FULL_FROM"));
    if (const char* const shortOn = std::getenv("FAULTS_SHORT"))
        std::strncpy(settings.shortOn, shortOn, sizeof settings.shortOn - 1);
    if (const char* const failAt = std::getenv("FAULTS_FAIL_AT")) {
        settings.failAt = numberFrom(failAt);
        const char* const colon = std::strchr(failAt, ':');
        settings.failAtError = colon == nullptr ? 0 : static_cast<int>(numberFrom(colon + 1));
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
    action.sa_handler = heal;
    sigaction(SIGHUP, &action, nullptr);
}

// Which calls count, and how they fail

/// Whether the path is below the folder, or is the folder itself, whose sync puts the names of those below
/// it on the disk.
bool isUnder(const char* path)
{
    const std::size_t length = std::strlen(settings.under);
    if (path == nullptr || length == 0)
        return false;
    const std::size_t itself = settings.under[length - 1] == '/' ? length - 1 : length;
    return std::strncmp(path, settings.under, length) == 0 ||
           (itself > 0 && std::strlen(path) == itself && std::strncmp(path, settings.under, itself) == 0);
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

/// What a call names of its file, as its arguments give it.
struct Target {
    int file = -1;
    /// For a call through a descriptor, the path by which it was opened, where it counts.
    const char* path = nullptr;
    const char* secondPath = nullptr;
    /// The flags of an open, the place of a write, the length of a truncate; -1 where there is none.
    long number = -1;
    const void* bytes = nullptr;
    std::size_t size = 0;
    /// Whether a write makes its file longer, which takes room on the disk.
    bool grows = false;
};

/// The error of a failure, or the call's own where it gives none.
int errorOf(const FileCall& call, int error)
{
    return error != 0 ? error : call.error;
}

/// The error with which FAULTS_FAIL fails the call, or 0.
int namedFailure(const FileCall& call, const Target& target)
{
    if (healed)
        return 0;
    for (std::size_t i = 0; i < settings.failureCount; ++i) {
        const Failure& failure = settings.failures[i];
        const bool matches = holds(target.path, failure.text) || holds(target.secondPath, failure.text);
        if (std::strcmp(failure.call, call.failedAs) == 0 && matches)
            return errorOf(call, failure.error);
    }
    return 0;
}

/// The error with which the call of that number is to fail, or 0.
int failureFor(long number, const FileCall& call, const Target& target)
{
    if (healed)
        return 0;
    if (number == settings.failAt)
        return errorOf(call, settings.failAtError);
    if (settings.fullFrom > 0 && number >= settings.fullFrom && call.does == Does::write && target.grows)
        return ENOSPC;
    return namedFailure(call, target);
}

/// Counts a call on a file below the folder, and ends the program there if it is the one. Gives the error
/// with which the call is to fail, or 0.
int count(const FileCall& call, const Target& target)
{
    if (!armed || !(isUnder(target.path) || isUnder(target.secondPath)))
        return 0;

    const long number = ++callsCounted;
    const int error = failureFor(number, call, target);
    if (settings.log >= 0) {
        char line[2 * longestPath] = {};
        appendNumber(line, sizeof line, number);
        append(line, sizeof line, " ");
        append(line, sizeof line, call.logged);
        append(line, sizeof line, " ");
        append(line, sizeof line, target.path);
        append(line, sizeof line, error != 0 ? " failed\n" : "\n");
        [[maybe_unused]] const auto written = realWrite(settings.log, line, std::strlen(line));
    }
    if (number == settings.killAt)
        kill(getpid(), SIGKILL);
    return error;
}

/// How many of its bytes a write writes: half of them where its file's writes are short.
std::size_t shortened(const Target& target)
{
    const bool isShort =
        armed && !healed && settings.shortOn[0] != '\0' && holds(target.path, settings.shortOn);
    return isShort ? std::max<std::size_t>(target.size / 2, 1) : target.size;
}

// The record of what the calls did
//
// One line a call, its six fields apart by tabs, and after the line of a write the bytes that it wrote:
//   open FILE FLAGS - PATH   a descriptor opened on that path; for a folder too, which is how it is synced
//   write FILE AT LENGTH     and then LENGTH bytes: a short write tells those that it wrote
//   truncate FILE LENGTH -
//   sync FILE - -            fsync or fdatasync
//   mode FILE - -, owners FILE - -   fchmod, fchown
//   close FILE - -
//   rename - - - FROM TO, link - - - FROM TO, unlink - - - PATH, mkdir - - - PATH
// The paths are the last two fields, the second one empty where there is none. A call is recorded once it
// has taken effect. One that the library failed is recorded as "failed-" and its kind, with the fields that
// it would have had, bar the descriptor of an open and the length of a write, and no bytes: "failed-write
// 7 4096 - PATH". A close that failed has closed its descriptor all the same.

/// Held from a call's count to its record, where there is a record, so that the record tells the calls of
/// several threads in the order in which they took effect: a close before the open that is given its
/// descriptor again, a write before the sync that puts it on the disk.
pthread_mutex_t recording = PTHREAD_MUTEX_INITIALIZER;

class InOrder {
public:
    explicit InOrder(bool counts = true) : held_(counts && settings.record >= 0)
    {
        if (held_)
            pthread_mutex_lock(&recording);
    }
    ~InOrder()
    {
        if (held_)
            pthread_mutex_unlock(&recording);
    }
    InOrder(const InOrder&) = delete;
    InOrder& operator=(const InOrder&) = delete;

private:
    bool held_;
};

/// Records the call on its target; a write with the bytes that it wrote, so many of them.
void record(const FileCall& call, const Target& target, bool failed, long written = -1)
{
    if (settings.record < 0 || !armed)
        return;
    char line[2 * longestPath + 96] = {};
    append(line, sizeof line, failed ? "failed-" : "");
    append(line, sizeof line, call.recorded);
    for (const long number : {static_cast<long>(target.file), target.number, written}) {
        append(line, sizeof line, "\t");
        if (number < 0)
            append(line, sizeof line, "-");
        else
            appendNumber(line, sizeof line, number);
    }
    for (const char* const name : {target.path, target.secondPath}) {
        append(line, sizeof line, "\t");
        append(line, sizeof line, name == nullptr ? "" : name);
    }
    append(line, sizeof line, "\n");
    [[maybe_unused]] auto done = realWrite(settings.record, line, std::strlen(line));
    auto length = static_cast<std::size_t>(std::max(written, 0L));
    for (const char* at = static_cast<const char*>(target.bytes); length > 0 && done >= 0;) {
        done = realWrite(settings.record, at, length);
        at += done > 0 ? done : 0;
        length -= done > 0 ? static_cast<std::size_t>(done) : length;
    }
}

// Making the calls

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

/// Opens the file, unless it is to fail, and remembers it when it counts.
template <typename Next>
int opening(const FileCall& call, Target target, Next next)
{
    const InOrder inOrder(isUnder(target.path));
    if (const int error = count(call, target)) {
        record(call, target, true);
        return failWith<int>(error);
    }
    target.file = next();
    noteOpened(target.file, target.path);
    if (pathOf(target.file) != nullptr)
        record(call, target, false);
    return target.file;
}

template <typename Next>
auto reading(const FileCall& call, const Target& target, Next next) -> decltype(next())
{
    if (const int error = armed && target.path != nullptr ? namedFailure(call, target) : 0)
        return failWith<decltype(next())>(error);
    return next();
}

/// Writes, syncs or truncates the file of the descriptor, unless it is to fail.
template <typename Next>
auto onFile(const FileCall& call, Target target, Next next) -> decltype(next())
{
    if (target.path == nullptr)
        return next();
    const InOrder inOrder;
    if (call.does == Does::write) {
        // Only this thread writes through the descriptor, so the place cannot move in between.
        if (target.number < 0)
            target.number = static_cast<long>(lseek(target.file, 0, SEEK_CUR));
        struct stat status {};
        target.grows = target.number >= 0 && fstat(target.file, &status) == 0 &&
                       status.st_size < target.number + static_cast<long>(target.size);
    }
    if (const int error = count(call, target)) {
        record(call, target, true);
        return failWith<decltype(next())>(error);
    }
    const auto result = next();
    if (result >= 0)
        record(call, target, false, call.does == Does::write ? static_cast<long>(result) : -1);
    return result;
}

template <typename Next>
int closing(const FileCall& call, const Target& target, Next next)
{
    if (target.path == nullptr)
        return next();
    const InOrder inOrder;
    const int error = count(call, target);
    record(call, target, error != 0);
    counted[target.file] = false;
    // The descriptor is closed even when the close fails, as the kernel does it.
    const int closed = next();
    return error != 0 ? failWith<int>(error) : closed;
}

/// Renames, links or deletes, unless it is to fail.
template <typename Next>
int naming(const FileCall& call, const Target& target, Next next)
{
    if (!isUnder(target.path) && !isUnder(target.secondPath))
        return next();
    const InOrder inOrder;
    if (const int error = count(call, target)) {
        record(call, target, true);
        return failWith<int>(error);
    }
    const int result = next();
    if (result == 0)
        record(call, target, false);
    return result;
}

/// What the call of that row names of its file, from its arguments at the places that the row gives.
template <std::size_t row, typename... Arguments>
Target targetOf(const std::tuple<Arguments...>& arguments)
{
    constexpr Places at = fileCalls[row].at;
    Target target;
    if constexpr (at.file >= 0) {
        target.file = std::get<at.file>(arguments);
        target.path = pathOf(target.file);
    }
    if constexpr (at.path >= 0)
        target.path = std::get<at.path>(arguments);
    if constexpr (at.secondPath >= 0)
        target.secondPath = std::get<at.secondPath>(arguments);
    if constexpr (at.number >= 0)
        target.number = static_cast<long>(std::get<at.number>(arguments));
    if constexpr (at.bytes >= 0)
        target.bytes = std::get<at.bytes>(arguments);
    if constexpr (at.size >= 0)
        target.size = std::get<at.size>(arguments);
    return target;
}

/// Makes the call of that row, with its arguments, as the row says: `Function` is the type of the next
/// library's function.
template <std::size_t row, typename Function, typename... Arguments>
auto wrapped(Arguments... arguments)
{
    constexpr FileCall call = fileCalls[row];
    std::tuple<Arguments...> passed{arguments...};
    Target target = targetOf<row>(passed);
    // A short write hands on fewer bytes, and is counted, failed and recorded as a write of those.
    if constexpr (call.does == Does::write)
        std::get<call.at.size>(passed) = target.size = shortened(target);
    const auto next = [&] { return std::apply(nextOf<Function>(row), passed); };

    if constexpr (call.does == Does::open)
        return opening(call, target, next);
    else if constexpr (call.does == Does::read)
        return reading(call, target, next);
    else if constexpr (call.does == Does::close)
        return closing(call, target, next);
    else if constexpr (call.does == Does::name)
        return naming(call, target, next);
    else
        return onFile(call, target, next);
}

/// Reads the mode, which only some opens pass.
mode_t modeOf(int flags, va_list arguments)
{
    // O_TMPFILE holds the bits of O_DIRECTORY, so a folder's open is no O_TMPFILE.
    const bool passed = (flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE;
    return passed ? static_cast<mode_t>(va_arg(arguments, int)) : 0;
}

} // namespace

extern "C" {

// The opens take a mode only where their flags say that there is one.
#define OPEN(symbol, parameters, ...)                                                                        \
    int symbol parameters                                                                                    \
    {                                                                                                        \
        va_list arguments;                                                                                   \
        va_start(arguments, flags);                                                                          \
        const mode_t mode = modeOf(flags, arguments);                                                        \
        va_end(arguments);                                                                                   \
        return wrapped<rowOf(#symbol), decltype(&::symbol)>(__VA_ARGS__, mode);                              \
    }

/// A wrapper: the call's result, name and parameters, and the arguments that it passes on.
#define WRAP(Result, symbol, parameters, ...)                                                                \
    Result symbol parameters                                                                                 \
    {                                                                                                        \
        return wrapped<rowOf(#symbol), decltype(&::symbol)>(__VA_ARGS__);                                    \
    }

OPEN(open, (const char* path, int flags, ...), path, flags)
OPEN(open64, (const char* path, int flags, ...), path, flags)
OPEN(openat, (int folder, const char* path, int flags, ...), folder, path, flags)
OPEN(openat64, (int folder, const char* path, int flags, ...), folder, path, flags)
WRAP(ssize_t, read, (int file, void* bytes, size_t size), file, bytes, size)
WRAP(ssize_t, pread, (int file, void* bytes, size_t size, off_t at), file, bytes, size, at)
WRAP(ssize_t, pread64, (int file, void* bytes, size_t size, off64_t at), file, bytes, size, at)
WRAP(ssize_t, write, (int file, const void* bytes, size_t size), file, bytes, size)
WRAP(ssize_t, pwrite, (int file, const void* bytes, size_t size, off_t at), file, bytes, size, at)
WRAP(ssize_t, pwrite64, (int file, const void* bytes, size_t size, off64_t at), file, bytes, size, at)
WRAP(int, fsync, (int file), file)
WRAP(int, fdatasync, (int file), file)
WRAP(int, ftruncate, (int file, off_t length), file, length)
WRAP(int, ftruncate64, (int file, off64_t length), file, length)
WRAP(int, close, (int file), file)
WRAP(int, rename, (const char* from, const char* to), from, to)
WRAP(int, renameat, (int fromFolder, const char* from, int toFolder, const char* to), fromFolder, from,
     toFolder, to)
WRAP(int, link, (const char* from, const char* to), from, to)
WRAP(int, linkat, (int fromFolder, const char* from, int toFolder, const char* to, int flags), fromFolder,
     from, toFolder, to, flags)
WRAP(int, unlink, (const char* path), path)
WRAP(int, unlinkat, (int folder, const char* path, int flags), folder, path, flags)
WRAP(int, fchmod, (int file, mode_t mode), file, mode)
WRAP(int, fchown, (int file, uid_t owner, gid_t group), file, owner, group)
WRAP(int, mkdir, (const char* path, mode_t mode), path, mode)
WRAP(int, mkdirat, (int folder, const char* path, mode_t mode), folder, path, mode)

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
