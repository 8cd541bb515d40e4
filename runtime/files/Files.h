#pragma once

#include "runtime/core/Owner.h"

#include <optional>
#include <string>

namespace tindrel {

using Bytes = std::string;

// A locator is "file:///" and a native path, or "app:/" and the path of one of the app's own read-only files.

std::string fileLocator(std::string_view nativePath);

/// The path under which Qt finds what the locator names; empty when the text is no locator.
std::string nativePathOf(std::string_view locator);

[[nodiscard]] std::optional<Bytes> readFile(std::string_view locator);

/// Reads the file as a later event.
Connection loadFile(Owner& owner, std::string locator, std::function<void(std::optional<Bytes>)> done);

// These take native paths.

/// Writes the file beside its place and renames it over that, so that whatever happens, the place holds
/// either all of the old file or all of the new one.
[[nodiscard]] bool writeFile(std::string_view path, std::string_view bytes);

/// Whether a file, not a folder, is there.
[[nodiscard]] bool isFile(std::string_view path);
[[nodiscard]] bool deleteFile(std::string_view path);

/// Makes the folder and those above it, as far as they are missing.
[[nodiscard]] bool makeFolder(std::string_view path);

/// Makes the embedded files available. The runtime does this as it starts.
void mountAppFiles();

} // namespace tindrel
