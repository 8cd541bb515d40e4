#pragma once

#include "runtime/core/Owner.h"

#include <optional>
#include <string>
#include <vector>

namespace tindrel {

using Bytes = std::string;

// A locator is "file:///" and a native path, or "app:/" and the path of one of the app's own read-only files.

std::string fileLocator(std::string_view nativePath);

/// The path under which Qt finds what the locator names; empty when the text is no locator.
std::string nativePathOf(std::string_view locator);

/// What reading a file gives: all of its bytes, or why there are none.
struct FileContents {
    enum class Failure { None, Unreadable, OutOfMemory };

    Bytes bytes;
    Failure failure = Failure::None;
};

/// Reads the whole file. Running out of memory is a failure like any other: no exception leaves.
[[nodiscard]] FileContents readContents(std::string_view locator);

/// The bytes that `readContents` reads; nothing where it fails.
[[nodiscard]] std::optional<Bytes> readFile(std::string_view locator);

/// Reads the file as a later event.
Connection loadFile(Owner& owner, std::string locator, std::function<void(std::optional<Bytes>)> done);

// These take native paths.

/// Writes the file under a scratch name beside its place and renames it over that, so that whatever
/// happens, the place holds either all of the old file or all of the new one. True only once the new one is
/// on the disk, its name in the folder too, so that not even a power cut can take it back. A symbolic link
/// is followed, and stays; the file that it leads to gets the bytes. A file that is replaced hands on its
/// mode and, where that can be done, its owners.
[[nodiscard]] bool writeFile(std::string_view path, std::string_view bytes);

/// Writes a file of the app's own under a new scratch name in the folder, and waits until the disk holds
/// its bytes. Gives the path, for a rename that gives the file its name: so that the name never stands for
/// fewer bytes, and reaches the disk with a sync of the folder, which may then take several names at once.
/// Where it fails, it leaves nothing. The start of the app deletes what a kill left.
[[nodiscard]] std::optional<std::string> writeScratchFile(std::string_view folder, std::string_view bytes);

/// How many hexadecimal digits, lower case, a fingerprint has.
inline constexpr std::size_t fingerprintDigits = 32;
/// A short text of hexadecimal digits that stands for the bytes: two texts that differ get two others.
[[nodiscard]] std::string fingerprintOf(std::string_view bytes);

/// Whether a file, not a folder, is there.
[[nodiscard]] bool isFile(std::string_view path);
/// Whether a file can take that name by a rename: none is there, or a file.
[[nodiscard]] bool isFree(std::string_view path);
[[nodiscard]] bool deleteFile(std::string_view path);
/// True when no file is there afterwards. A folder of that name is left alone.
[[nodiscard]] bool deleteFileIfThere(std::string_view path);

/// Moves a file to a new name in the same folder, in place of a file of that name. It takes no memory, so
/// that it can end a write once the write's scratch file is there.
[[nodiscard]] bool renameFile(const std::string& path, const std::string& newPath);
/// Puts the folder's names on the disk: a rename, a link or a delete may be lost in a power cut until then.
[[nodiscard]] bool syncFolder(std::string_view path);

/// The names of the files in the folder; none when it cannot be read.
[[nodiscard]] std::vector<std::string> filesIn(std::string_view folder);
/// Deletes what `writeFile` left in the folder when the app ended in the middle of a write, and nothing else.
void removeUnfinishedWrites(std::string_view folder);

/// Makes the folder and those above it, as far as they are missing, and puts the name of each that it makes
/// on the disk, in the folder above.
[[nodiscard]] bool makeFolder(std::string_view path);

/// Makes the embedded files available. The runtime does this as it starts.
void mountAppFiles();

} // namespace tindrel
