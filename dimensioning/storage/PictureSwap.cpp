#include "dimensioning/storage/PictureSwap.h"

#include "runtime/core/SideBySide.h"
#include "runtime/core/Trace.h"
#include "shell/Utils/Texts.h"

#include <algorithm>
#include <array>
#include <cassert>

namespace tindrel {
namespace {

/// "dim_complete_7.jpg.<tag>.new": a new picture, until the row of that tag is on the disk.
constexpr std::string_view newSuffix = ".new";
/// "dim_7.jpg.gone": a picture of a project whose row is being deleted.
constexpr std::string_view goneSuffix = ".gone";

/// What is left only costs room, and the next start deletes it.
void deleteIfThere(const std::string& path)
{
    if (!deleteFileIfThere(path))
        trace("cannot delete " + path);
}

std::string pathIn(const std::string& folder, std::string_view name)
{
    return concat(folder, "/", name);
}

/// Whether the text is a tag as `tagOf` makes them, and no other.
bool isTag(std::string_view text)
{
    return text.size() == fingerprintDigits &&
           text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

/// The picture and the tag in the name of a new picture, or nothing where it is none that a write makes.
std::optional<std::pair<std::string, std::string>> newPictureOf(std::string_view name)
{
    if (!name.ends_with(newSuffix))
        return std::nullopt;
    name.remove_suffix(newSuffix.size());
    const auto dot = name.rfind('.');
    if (dot == std::string_view::npos || dot == 0 || !isTag(name.substr(dot + 1)))
        return std::nullopt;
    return std::pair{std::string{name.substr(0, dot)}, std::string{name.substr(dot + 1)}};
}

void settleNew(const std::string& folder, const std::string& name, const RowTagOf& rowTagOf)
{
    const auto [picture, tag] = *newPictureOf(name);
    const auto rowTag = rowTagOf(picture);
    if (!rowTag) {
        trace(concat("leaving for later ", name));
    } else if (*rowTag != tag) {
        deleteIfThere(pathIn(folder, name));
    } else if (!renameFile(pathIn(folder, name), pathIn(folder, picture))) {
        trace(concat("cannot put ", name, " in its place"));
    }
}

void settleGone(const std::string& folder, const std::string& name, const RowTagOf& rowTagOf)
{
    const std::string picture = name.substr(0, name.size() - goneSuffix.size());
    const auto rowTag = rowTagOf(picture);
    if (!rowTag)
        trace(concat("leaving for later ", name));
    // A picture that took the place meanwhile is newer.
    else if (rowTag->empty() || isFile(pathIn(folder, picture)))
        deleteIfThere(pathIn(folder, name));
    else if (!renameFile(pathIn(folder, name), pathIn(folder, picture)))
        trace(concat("cannot bring back ", name));
}

} // namespace

std::string tagOf(const RowValues& row)
{
    // The lengths keep apart texts that would run together.
    return fingerprintOf(concat(std::to_string(row.id), " ", std::to_string(row.rotate), " ",
                                std::to_string(row.description.size()), " ", row.description, row.elements));
}

PictureSwap::PictureSwap(std::string folder, RowValues row, std::vector<NewPicture> pictures)
    : folder_(std::move(folder)), row_(std::move(row)), tag_(tagOf(row_)), pictures_(std::move(pictures))
{
}

bool PictureSwap::write()
{
    // A place that a folder has taken would refuse its picture only once the row is written.
    if (!std::ranges::all_of(pictures_,
                             [&](const NewPicture& picture) { return isFree(pathOf(picture.name)); }))
        return false;

    // Each picture waits for the disk to hold it, and they wait at once.
    std::array<bool, 3> written{};
    assert(pictures_.size() <= written.size());
    const auto write = [&](std::size_t i) {
        return [&, i] {
            if (i < pictures_.size())
                written[i] = writeNewFile(newPathOf(pictures_[i]), *pictures_[i].bytes);
        };
    };
    const bool all = sideBySide({write(0), write(1), write(2)}) &&
                     std::all_of(written.begin(), written.begin() + std::ssize(pictures_), std::identity{});
    // One sync of the folder puts all of their names on the disk.
    if (all && syncFolder(folder_))
        return true;
    discard();
    return false;
}

void PictureSwap::finish()
{
    for (const NewPicture& picture : pictures_) {
        if (!renameFile(newPathOf(picture), pathOf(picture.name)))
            trace(concat("cannot put ", picture.name, " in its place until the next start"));
    }
}

void PictureSwap::discard()
{
    for (const NewPicture& picture : pictures_)
        deleteIfThere(newPathOf(picture));
}

bool PictureSwap::setAside(const std::string& folder, const std::vector<std::string>& pictures)
{
    std::vector<std::string> moved;
    for (const std::string& picture : pictures) {
        const std::string path = pathIn(folder, picture);
        if (!isFile(path))
            continue;
        if (!renameFile(path, concat(path, goneSuffix))) {
            bringBack(folder, moved);
            return false;
        }
        moved.push_back(picture);
    }
    if (moved.empty() || syncFolder(folder))
        return true;
    bringBack(folder, moved);
    return false;
}

void PictureSwap::deleteSetAside(const std::string& folder, const std::vector<std::string>& pictures)
{
    for (const std::string& picture : pictures)
        deleteIfThere(concat(pathIn(folder, picture), goneSuffix));
}

void PictureSwap::bringBack(const std::string& folder, const std::vector<std::string>& pictures)
{
    for (const std::string& picture : pictures) {
        const std::string path = pathIn(folder, picture);
        if (isFile(concat(path, goneSuffix)) && !renameFile(concat(path, goneSuffix), path))
            trace(concat("cannot bring back ", picture, " until the next start"));
    }
}

void PictureSwap::settleUnfinished(const std::string& folder, const RowTagOf& rowTagOf)
{
    for (const std::string& name : filesIn(folder)) {
        if (name.ends_with(goneSuffix))
            settleGone(folder, name, rowTagOf);
        else if (newPictureOf(name))
            settleNew(folder, name, rowTagOf);
    }
}

std::string PictureSwap::pathOf(std::string_view name) const
{
    return pathIn(folder_, name);
}

std::string PictureSwap::newPathOf(const NewPicture& picture) const
{
    return pathOf(concat(picture.name, ".", tag_, newSuffix));
}

} // namespace tindrel
