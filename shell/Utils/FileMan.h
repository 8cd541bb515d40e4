#pragma once

#include <optional>
#include <string>

/// The app's picture files: in its folder among the user's documents, and in its private storage.
namespace tindrel::FileMan {

inline constexpr std::string_view MainFolderName = "PlorvexToolbox";
inline constexpr std::string_view MainDimensionsFolderName = "dimensions";
/// The photo on its way in, in the documents folder.
inline constexpr std::string_view TempFile = "temp";

/// Makes the two folders of this edition where they are missing, and clears them of the writes that the app
/// was in the middle of when it last ended. If making them fails, so will saving into them.
void FileManInit(std::string_view app);

/// A save replaces the file whole or leaves it as it was.
[[nodiscard]] bool documentSaveFile(std::string_view bytes, std::string_view filename,
                                    std::string_view folder = "");
[[nodiscard]] bool appStorageSaveFile(std::string_view bytes, std::string_view filename,
                                      std::string_view folder = "");

/// False when a file is there and stays. A folder of that name is left alone.
[[nodiscard]] bool documentFileDelete(std::string_view filename, std::string_view folder = "");
[[nodiscard]] bool appStorageFileDelete(std::string_view filename, std::string_view folder = "");

/// The path of a file or folder in the private storage.
std::string appStoragePath(std::string_view filename, std::string_view folder = "");

/// The file's locator. For a missing file it is one that ends in `imgExt` and fails to load.
std::string documentReadFilePath(std::string_view filename, std::string_view folder = "",
                                 std::string_view imgExt = "");

/// The locator of a project's picture, when that exists.
std::optional<std::string> dimImagePath(std::string_view filename, std::string_view ext = ".jpg");

} // namespace tindrel::FileMan
