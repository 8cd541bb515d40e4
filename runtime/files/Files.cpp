#include "runtime/files/Files.h"

#include "runtime/qt/Conversions.h"

#include <QCryptographicHash>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <filesystem>
#include <random>

namespace tindrel {
namespace {

constexpr std::string_view fileScheme = "file:///";
constexpr std::string_view appScheme = "app:/";

/// The name under which `writeFile` writes, before the file takes its own: this prefix and a random tail.
/// It is opened only where no file has that name, so that no file of the user's is ever overwritten, and
/// the start of the app deletes only names of just this form.
constexpr std::string_view scratchPrefix = ".tindrel-scratch-";
constexpr std::string_view scratchLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr std::size_t scratchTailLength = 10;
/// As many as the kernel follows.
constexpr int mostLinksFollowed = 40;

/// Calls again what a signal cut short.
template <std::invocable Call>
auto uninterrupted(Call call)
{
    decltype(call()) result{};
    do {
        result = call();
    } while (result == -1 && errno == EINTR);
    return result;
}

bool writeAll(int file, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = uninterrupted([&] { return ::write(file, bytes.data(), bytes.size()); });
        if (written <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

/// Writes the bytes and waits until the disk holds them. A full disk may tell of itself only at the sync,
/// and a failing one only at the close.
bool writeDurably(int file, std::string_view bytes)
{
    const bool written = writeAll(file, bytes) && uninterrupted([&] { return ::fdatasync(file); }) == 0;
    // A close that a signal cuts short has closed all the same, so it is not called again.
    return ::close(file) == 0 && written;
}

bool isScratchName(std::string_view name)
{
    return name.starts_with(scratchPrefix) && name.size() == scratchPrefix.size() + scratchTailLength &&
           name.find_first_not_of(scratchLetters, scratchPrefix.size()) == std::string_view::npos;
}

/// Opens a new file under a scratch name in the folder, and gives the descriptor and the path. It is made
/// with the mode that it is to have, or one that the umask makes narrower, so that no one whom the file it
/// replaces keeps out can read the new bytes meanwhile.
std::pair<int, std::string> openScratch(const std::string& folder, mode_t mode = 0666)
{
    thread_local std::mt19937_64 random{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> letter(0, scratchLetters.size() - 1);
    int file = -1;
    std::string path;
    // Another name is tried only where one is taken, which a second copy of the app could do.
    for (int attempt = 0; attempt < 100 && file < 0 && (attempt == 0 || errno == EEXIST); ++attempt) {
        path = std::string{folder}.append("/").append(scratchPrefix);
        for (std::size_t i = 0; i < scratchTailLength; ++i)
            path += scratchLetters[letter(random)];
        file = uninterrupted(
            [&] { return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode); });
    }
    return {file, std::move(path)};
}

/// Reads on until the end, in case the file has grown since its size was asked for.
std::optional<Bytes> readAll(int file, std::size_t size)
{
    Bytes bytes(size, '\0');
    std::size_t filled = 0;
    while (true) {
        // Where the bytes are full, a small read tells whether the end has come, without making room first.
        std::array<char, 4096> more{};
        const bool full = filled == bytes.size();
        char* const into = full ? more.data() : bytes.data() + filled;
        const std::size_t room = full ? more.size() : bytes.size() - filled;
        const ssize_t read = uninterrupted([&] { return ::read(file, into, room); });
        if (read < 0)
            return std::nullopt;
        if (read == 0)
            break;
        if (full)
            bytes.append(more.data(), static_cast<std::size_t>(read));
        filled += static_cast<std::size_t>(read);
    }
    bytes.resize(filled);
    return bytes;
}

/// A file of the disk, read straight into the bytes that are given back: a photo takes its size in memory
/// once, and not twice on its way through Qt.
FileContents readNativeFile(const std::string& path)
{
    const int file = uninterrupted([&] { return ::open(path.c_str(), O_RDONLY | O_CLOEXEC); });
    if (file < 0)
        return {.failure = FileContents::Failure::Unreadable};
    FileContents contents{.failure = FileContents::Failure::Unreadable};
    struct stat status {};
    if (::fstat(file, &status) == 0 && S_ISREG(status.st_mode)) {
        try {
            if (auto bytes = readAll(file, static_cast<std::size_t>(status.st_size)))
                contents = {.bytes = std::move(*bytes)};
        } catch (const std::bad_alloc&) {
            contents.failure = FileContents::Failure::OutOfMemory;
        }
    }
    ::close(file);
    return contents;
}

/// One of the app's own files, which are small, and read by Qt.
FileContents readAppFile(const QString& path)
{
    QFile file(path);
    if (!QFileInfo(file).isFile() || !file.open(QIODevice::ReadOnly))
        return {.failure = FileContents::Failure::Unreadable};
    try {
        const QByteArray bytes = file.readAll();
        if (file.error() != QFile::NoError)
            return {.failure = FileContents::Failure::Unreadable};
        return {.bytes = bytes.toStdString()};
    } catch (const std::bad_alloc&) {
        return {.failure = FileContents::Failure::OutOfMemory};
    }
}

std::string folderOf(std::string_view path)
{
    const auto slash = path.rfind('/');
    return slash == std::string_view::npos ? "."
                                           : std::string{path.substr(0, std::max<std::size_t>(slash, 1))};
}

/// The file that a symbolic link leads to, through any links that follow; the path itself where it is no
/// link, or is none that can be read. A link may lead to a file that is not there yet.
std::string followLinks(std::string path)
{
    for (int links = 0; links < mostLinksFollowed; ++links) {
        struct stat status {};
        if (::lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode))
            break;
        std::array<char, 4096> target{};
        const ssize_t length = ::readlink(path.c_str(), target.data(), target.size());
        if (length <= 0 || static_cast<std::size_t>(length) >= target.size())
            break;
        const std::string_view leadsTo(target.data(), static_cast<std::size_t>(length));
        path = leadsTo.starts_with('/') ? std::string{leadsTo} : folderOf(path).append("/").append(leadsTo);
    }
    return path;
}

/// The file that a write replaces, if there is one.
std::optional<struct stat> statusOf(const std::string& path)
{
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 ? std::optional{status} : std::nullopt;
}

/// Gives the new file the mode and the owners of the one that it replaces. A filesystem without modes, or a
/// user who may not give a file away, keeps what it has, and the file is written all the same.
void takeOverAccess(int file, const struct stat& replaced)
{
    std::ignore = ::fchown(file, replaced.st_uid, replaced.st_gid);
    // After the owners, which may clear the set-user-id bits.
    std::ignore = ::fchmod(file, replaced.st_mode & 07777);
}

} // namespace

std::string fileLocator(std::string_view nativePath)
{
    return std::string{fileScheme}.append(nativePath);
}

std::string nativePathOf(std::string_view locator)
{
    if (locator.starts_with(fileScheme))
        return std::string{locator.substr(fileScheme.size())};
    if (locator.starts_with(appScheme))
        return std::string{":/"}.append(locator.substr(appScheme.size()));
    return {};
}

FileContents readContents(std::string_view locator)
{
    if (locator.starts_with(fileScheme))
        return readNativeFile(nativePathOf(locator));
    if (locator.starts_with(appScheme))
        return readAppFile(toQt(nativePathOf(locator)));
    return {.failure = FileContents::Failure::Unreadable};
}

std::optional<Bytes> readFile(std::string_view locator)
{
    FileContents contents = readContents(locator);
    if (contents.failure != FileContents::Failure::None)
        return std::nullopt;
    return std::move(contents.bytes);
}

Connection loadFile(Owner& owner, std::string locator, std::function<void(std::optional<Bytes>)> done)
{
    return owner.after(0ms,
                       [locator = std::move(locator), done = std::move(done)] { done(readFile(locator)); });
}

bool writeFile(std::string_view path, std::string_view bytes)
{
    const std::string target = followLinks(std::string{path});
    const std::string folder = folderOf(target);
    const auto replaced = statusOf(target);
    const auto [file, scratch] = openScratch(folder, replaced ? replaced->st_mode & 0777 : 0666);
    if (file < 0)
        return false;
    if (replaced)
        takeOverAccess(file, *replaced);
    if (writeDurably(file, bytes) && renameFile(scratch, target))
        return syncFolder(folder);
    ::unlink(scratch.c_str());
    return false;
}

std::optional<std::string> writeScratchFile(std::string_view folder, std::string_view bytes)
{
    auto [file, scratch] = openScratch(std::string{folder});
    if (file < 0)
        return std::nullopt;
    if (writeDurably(file, bytes))
        return std::move(scratch);
    ::unlink(scratch.c_str());
    return std::nullopt;
}

std::string fingerprintOf(std::string_view bytes)
{
    constexpr auto length = static_cast<qsizetype>(fingerprintDigits / 2);
    const QByteArray digest =
        QCryptographicHash::hash(QByteArrayView(bytes.data(), std::ssize(bytes)), QCryptographicHash::Sha256);
    return digest.first(length).toHex().toStdString();
}

bool isFile(std::string_view path)
{
    return QFileInfo(toQt(path)).isFile();
}

bool isFree(std::string_view path)
{
    struct stat status {};
    return ::lstat(std::string{path}.c_str(), &status) != 0 ? errno == ENOENT : !S_ISDIR(status.st_mode);
}

bool deleteFile(std::string_view path)
{
    return QFile::remove(toQt(path));
}

bool deleteFileIfThere(std::string_view path)
{
    return !isFile(path) || deleteFile(path);
}

bool renameFile(const std::string& path, const std::string& newPath)
{
    return ::rename(path.c_str(), newPath.c_str()) == 0;
}

bool syncFolder(std::string_view path)
{
    const int folder =
        uninterrupted([&] { return ::open(std::string{path}.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); });
    if (folder < 0)
        return false;
    const bool synced = uninterrupted([&] { return ::fsync(folder); }) == 0;
    return ::close(folder) == 0 && synced;
}

std::vector<std::string> filesIn(std::string_view folder)
{
    std::vector<std::string> names;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        if (std::error_code notFile; entry->is_regular_file(notFile))
            names.push_back(entry->path().filename().string());
    }
    return names;
}

void removeUnfinishedWrites(std::string_view folder)
{
    for (const std::string& name : filesIn(folder)) {
        if (isScratchName(name))
            ::unlink(std::string{folder}.append("/").append(name).c_str());
    }
}

bool makeFolder(std::string_view path)
{
    std::error_code error;
    if (std::filesystem::is_directory(path, error))
        return true;
    const std::string folder{path};
    const std::string above = folderOf(folder);
    if (above == folder || !makeFolder(above))
        return false;
    if (::mkdir(folder.c_str(), 0777) != 0 && errno != EEXIST)
        return false;
    return std::filesystem::is_directory(path, error) && syncFolder(above);
}

} // namespace tindrel
