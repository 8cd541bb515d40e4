/*
 * Resolves a picture's name to a file under the app's pictures and reads it, falling back to one
 * fixed file for unknown names.
 */
#include "graphics/ImageAssets/ImageClass.h"

#include "graphics/ImageAssets/PictureNames.h"
#include "runtime/files/PictureFiles.h"

#include <algorithm>

namespace tindrel::ImageClass {
namespace {

constexpr std::string_view NothingImage = "nothing.png";

std::string_view nameOf(std::string_view file)
{
    // Without a dot, `rfind` gives `npos` and the whole name stays.
    return file.substr(0, file.rfind('.'));
}

std::string_view fileFor(std::string_view name)
{
    // An alias is followed once: its picture is not looked up as another alias.
    if (const auto* alias = std::ranges::find(aliases, name, &Alias::name); alias != std::end(aliases))
        name = alias->picture;
    const auto* const file = std::ranges::find(pictureFiles, name, nameOf);
    return file != std::end(pictureFiles) ? *file : NothingImage;
}

} // namespace

Picture pictureNamed(std::string_view name)
{
    return readPicture(std::string{"app:/pictures/"}.append(fileFor(name)));
}

Picture ImageDimTool()
{
    return pictureNamed("imagedimensionicon");
}

} // namespace tindrel::ImageClass
