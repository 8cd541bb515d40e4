/*
 * Turns a file name and an optional folder into a full path under one of two roots, and hands that
 * path to the runtime's file functions. The documents root has the app's own folder added to it,
 * while the private storage root is used as the host reports it. `FileManInit` prepares the
 * folders and so belongs before the first save.
 */
#include "shell/Utils/FileMan.h"

#include "runtime/Runtime.h"
#include "runtime/core/Trace.h"
#include "runtime/files/Files.h"
#include "shell/Utils/Texts.h"

namespace tindrel::FileMan {
namespace {

std::string pathUnder(std::string_view root, std::string_view filename, std::string_view folder)
{
    // The second slash is left out without a folder: "a.jpg" under root R is "R/a.jpg", and in
    // "dimensions" it is "R/dimensions/a.jpg".
    return concat(root, "/", folder, folder.empty() ? "" : "/", filename);
}

std::string documentPath(std::string_view filename, std::string_view folder)
{
    return pathUnder(concat(host().info().documentsFolder, "/", MainFolderName), filename, folder);
}

std::string storagePath(std::string_view filename, std::string_view folder)
{
    return pathUnder(host().info().storageFolder, filename, folder);
}

} // namespace

void FileManInit(std::string_view app)
{
    for (const std::string& folder : {documentPath("", ""), storagePath("", MainDimensionsFolderName)}) {
        // A failure is only traced, so that the other folder still gets its turn.
        if (!makeFolder(folder))
            trace(concat(app, ": cannot make ", folder));
        removeUnfinishedWrites(folder);
    }
}

bool documentSaveFile(std::string_view bytes, std::string_view filename, std::string_view folder)
{
    return writeFile(documentPath(filename, folder), bytes);
}

bool appStorageSaveFile(std::string_view bytes, std::string_view filename, std::string_view folder)
{
    return writeFile(storagePath(filename, folder), bytes);
}

bool documentFileDelete(std::string_view filename, std::string_view folder)
{
    return deleteFileIfThere(documentPath(filename, folder));
}

bool appStorageFileDelete(std::string_view filename, std::string_view folder)
{
    return deleteFileIfThere(storagePath(filename, folder));
}

std::string appStoragePath(std::string_view filename, std::string_view folder)
{
    return storagePath(filename, folder);
}

std::string documentReadFilePath(std::string_view filename, std::string_view folder, std::string_view imgExt)
{
    const std::string path = documentPath(filename, folder);
    // Here the dot is part of the fallback's name, so `imgExt` comes without one.
    return isFile(path) ? fileLocator(path) : concat("app:/assets/temp.", imgExt);
}

std::optional<std::string> dimImagePath(std::string_view filename, std::string_view ext)
{
    // Unlike `imgExt` above, `ext` brings its own dot.
    const std::string path = storagePath(concat(filename, ext), MainDimensionsFolderName);
    return isFile(path) ? std::optional{fileLocator(path)} : std::nullopt;
}

} // namespace tindrel::FileMan
