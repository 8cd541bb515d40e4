#include "dimensioning/storage/PictureSwap.h"

#include "runtime/core/SideBySide.h"
#include "runtime/core/Trace.h"
#include "shell/Utils/Texts.h"

#include <algorithm>
#include <array>
#include <cassert>

namespace tindrel {
namespace {

/// "dim_complete_7.jpg.<tag>.<completion>.new": a new picture, until the row of that tag is on the disk.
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

/// Whether the text is a tag as `tagOf` makes them, or a fingerprint, and no other.
bool isTag(std::string_view text)
{
    return text.size() == fingerprintDigits &&
           text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

/// What the name of a new picture tells: "dim_1_p.jpg.<tag>.new" for the last of a swap, and
/// "dim_1.jpg.<tag>.<completion>.new" for the others.
struct NewName {
    std::string picture;
    std::string tag;
    /// The fingerprint of the last picture's bytes; none in the name of the last itself.
    std::string completion;
};

/// The part of the name before its last dot, and the tag after it, where it is one.
std::optional<std::pair<std::string_view, std::string_view>> splitTag(std::string_view name)
{
    const auto dot = name.rfind('.');
    if (dot == std::string_view::npos || dot == 0 || !isTag(name.substr(dot + 1)))
        return std::nullopt;
    return std::pair{name.substr(0, dot), name.substr(dot + 1)};
}

/// What the name tells, or nothing where it is none that a write makes.
std::optional<NewName> newNameOf(std::string_view name)
{
    if (!name.ends_with(newSuffix))
        return std::nullopt;
    name.remove_suffix(newSuffix.size());
    const auto last = splitTag(name);
    if (!last)
        return std::nullopt;
    if (const auto other = splitTag(last->first))
        return NewName{std::string{other->first}, std::string{other->second}, std::string{last->second}};
    return NewName{std::string{last->first}, std::string{last->second}, {}};
}

/// Whether the file of that name in the folder holds the bytes of that fingerprint.
bool holds(const std::string& folder, std::string_view name, std::string_view fingerprint)
{
    const auto bytes = readFile(fileLocator(pathIn(folder, name)));
    return bytes && fingerprintOf(*bytes) == fingerprint;
}

/// Settles the new pictures that the folder holds: first those that go only with the last of their swap,
/// which may still have its new name or be in its place, and then the last ones. A save after an import
/// with no mark drawn has the import's tag, so only the bytes tell its last picture from the import's.
void settleNew(const std::string& folder, const std::vector<std::pair<std::string, NewName>>& news,
               const RowTagOf& rowTagOf, const CompletionOf& completionOf)
{
    const auto isComplete = [&](const NewName& parts) {
        const std::string last = completionOf(parts.picture);
        return parts.completion.empty() ||
               holds(folder, concat(last, ".", parts.tag, newSuffix), parts.completion) ||
               holds(folder, last, parts.completion);
    };
    for (const bool lastOnes : {false, true}) {
        for (const auto& [name, parts] : news) {
            if (parts.completion.empty() != lastOnes)
                continue;
            const auto rowTag = rowTagOf(parts.picture);
            if (!rowTag)
                trace(concat("leaving for later ", name));
            else if (*rowTag != parts.tag || !isComplete(parts))
                deleteIfThere(pathIn(folder, name));
            else if (!renameFile(pathIn(folder, name), pathIn(folder, parts.picture)))
                trace(concat("cannot put ", name, " in its place"));
        }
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
    : folder_(std::move(folder)), row_(std::move(row)), tag_(tagOf(row_)), pictures_(std::move(pictures)),
      completion_(fingerprintOf(*pictures_.back().bytes))
{
}

bool PictureSwap::write(bool rowHoldsThem)
{
    // A place that a folder has taken would refuse its picture only once the row is written.
    if (!std::ranges::all_of(pictures_,
                             [&](const NewPicture& picture) { return isFree(pathOf(picture.name)); }))
        return false;

    // Each picture waits for the disk to hold it, and they wait at once. The names are made first: nothing
    // takes memory once the scratch files are there, so that running out of it leaves none of them.
    std::array<std::optional<std::string>, 3> scratch{};
    std::array<std::string, 3> names{};
    assert(!pictures_.empty() && pictures_.size() <= scratch.size());
    for (std::size_t i = 0; i < pictures_.size(); ++i)
        names.at(i) = newPathOf(i);
    const auto write = [&](std::size_t i) {
        return [&, i] {
            if (i < pictures_.size())
                scratch[i] = writeScratchFile(folder_, *pictures_[i].bytes);
        };
    };
    const std::size_t last = pictures_.size() - 1;
    const auto name = [&](std::size_t i) { return renameFile(*scratch.at(i), names.at(i)); };
    bool named = sideBySide({write(0), write(1), write(2)}) &&
                 std::all_of(scratch.begin(), scratch.begin() + std::ssize(pictures_),
                             [](const auto& path) { return path.has_value(); });
    for (std::size_t i = 0; i < last && named; ++i)
        named = name(i);
    // One sync of the folder puts all of the names on the disk; where the last name marks the moment at
    // which the work is done, one more before it puts the others' there first.
    if (named && (!rowHoldsThem || syncFolder(folder_)) && name(last) && syncFolder(folder_))
        return true;
    for (const auto& path : scratch) {
        if (path)
            deleteIfThere(*path);
    }
    return false;
}

void PictureSwap::finish()
{
    for (std::size_t i = 0; i < pictures_.size(); ++i) {
        if (!renameFile(newPathOf(i), pathOf(pictures_[i].name)))
            trace(concat("cannot put ", pictures_[i].name, " in its place until the next start"));
    }
}

void PictureSwap::discard()
{
    for (std::size_t i = 0; i < pictures_.size(); ++i)
        deleteIfThere(newPathOf(i));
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

void PictureSwap::settleUnfinished(const std::string& folder, const RowTagOf& rowTagOf,
                                   const CompletionOf& completionOf)
{
    std::vector<std::pair<std::string, NewName>> news;
    for (const std::string& name : filesIn(folder)) {
        if (name.ends_with(goneSuffix))
            settleGone(folder, name, rowTagOf);
        else if (auto parts = newNameOf(name))
            news.emplace_back(name, std::move(*parts));
    }
    settleNew(folder, news, rowTagOf, completionOf);
}

std::string PictureSwap::pathOf(std::string_view name) const
{
    return pathIn(folder_, name);
}

std::string PictureSwap::newPathOf(std::size_t picture) const
{
    const bool last = picture + 1 == pictures_.size();
    return pathOf(
        concat(pictures_[picture].name, ".", tag_, last ? "" : concat(".", completion_), newSuffix));
}

} // namespace tindrel
