#include "dimensioning/storage/PictureSwap.h"

#include "runtime/core/SideBySide.h"
#include "runtime/core/Trace.h"
#include "shell/Utils/Texts.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <charconv>
#include <ranges>
#include <set>

namespace tindrel {
namespace {

constexpr std::string_view newSuffix = ".new";
constexpr std::string_view oldSuffix = ".old";
constexpr std::string_view noteSuffix = ".underway";

std::string noteName(int id)
{
    return concat("dim_", std::to_string(id), noteSuffix);
}

/// What a note tells: the row that is being written, and the pictures that were there before and not.
struct Note {
    RowValues row;
    std::vector<std::string> replaced;
    std::vector<std::string> added;
};

std::string namesLine(std::string_view key, const std::vector<std::string>& names)
{
    std::string line{key};
    for (const std::string& name : names)
        line.append(" ").append(name);
    return line + "\n";
}

/// Lines of a key and a value, and the texts as their length in bytes and then the bytes themselves, which
/// may be anything.
Bytes toBytes(const Note& note)
{
    const auto text = [](std::string_view key, std::string_view value) {
        return concat(key, " ", std::to_string(value.size()), "\n", value, "\n");
    };
    return concat("id ", std::to_string(note.row.id), "\nrotate ", std::to_string(note.row.rotate), "\n",
                  namesLine("replaced", note.replaced), namesLine("added", note.added),
                  text("description", note.row.description), text("elements", note.row.elements));
}

/// Reads what `toBytes` wrote, part by part.
class NoteReader {
public:
    explicit NoteReader(std::string_view bytes) : rest_(bytes) {}

    std::optional<Note> read()
    {
        Note note;
        const auto id = number("id");
        const auto rotate = number("rotate");
        const auto replaced = names("replaced");
        const auto added = names("added");
        auto description = text("description");
        auto elements = text("elements");
        if (!id || !rotate || !replaced || !added || !description || !elements || !rest_.empty())
            return std::nullopt;
        return Note{{*id, std::move(*description), std::move(*elements), *rotate}, *replaced, *added};
    }

private:
    /// The rest of the line that starts with the key, after the space that follows it.
    std::optional<std::string_view> line(std::string_view key)
    {
        const auto end = rest_.find('\n');
        if (end == std::string_view::npos || !rest_.starts_with(key) ||
            (end > key.size() && rest_[key.size()] != ' '))
            return std::nullopt;
        const std::string_view value = rest_.substr(0, end).substr(std::min(end, key.size() + 1));
        rest_.remove_prefix(end + 1);
        return value;
    }

    std::optional<int> number(std::string_view key)
    {
        const auto value = line(key);
        int number = 0;
        if (!value || std::from_chars(value->data(), value->data() + value->size(), number).ec != std::errc{})
            return std::nullopt;
        return number;
    }

    std::optional<std::vector<std::string>> names(std::string_view key)
    {
        const auto value = line(key);
        if (!value)
            return std::nullopt;
        std::vector<std::string> names;
        for (const auto name : std::views::split(*value, ' ')) {
            if (!name.empty())
                names.emplace_back(name.begin(), name.end());
        }
        return names;
    }

    std::optional<std::string> text(std::string_view key)
    {
        const auto length = number(key);
        if (!length || *length < 0 || rest_.size() < static_cast<std::size_t>(*length) + 1 ||
            rest_[static_cast<std::size_t>(*length)] != '\n')
            return std::nullopt;
        std::string text{rest_.substr(0, static_cast<std::size_t>(*length))};
        rest_.remove_prefix(text.size() + 1);
        return text;
    }

    std::string_view rest_;
};

/// What is left only costs room, and the next start deletes it.
void deleteIfThere(const std::string& path)
{
    if (!deleteFileIfThere(path))
        trace("cannot delete " + path);
}

} // namespace

PictureSwap::PictureSwap(std::string folder, RowValues row, std::vector<NewPicture> pictures)
    : folder_(std::move(folder)), row_(std::move(row)), pictures_(std::move(pictures)),
      replaced_(pictures_.size())
{
}

bool PictureSwap::put()
{
    if (!writeNew() || !keepOld())
        return false;

    Note note{.row = row_};
    for (std::size_t i = 0; i < pictures_.size(); ++i)
        (*replaced_[i] ? note.replaced : note.added).push_back(pictures_[i].name);
    // The note is on the disk before any picture changes, and with it the names of the kept ones.
    noted_ = writeFile(pathOf(noteName(row_.id)), toBytes(note));
    if (!noted_)
        return false;

    return std::ranges::all_of(pictures_,
                               [&](const NewPicture& picture) {
                                   return renameFile(pathOf(concat(picture.name, newSuffix)),
                                                     pathOf(picture.name));
                               }) &&
           syncFolder(folder_);
}

bool PictureSwap::writeNew()
{
    // Each picture waits for the disk to hold it, and they wait at once.
    std::array<bool, 3> written{};
    assert(pictures_.size() <= written.size());
    const auto write = [&](std::size_t i) {
        return [&, i] {
            if (i < pictures_.size())
                written[i] = writeFile(pathOf(concat(pictures_[i].name, newSuffix)), *pictures_[i].bytes);
        };
    };
    return sideBySide({write(0), write(1), write(2)}) &&
           std::all_of(written.begin(), written.begin() + static_cast<std::ptrdiff_t>(pictures_.size()),
                       std::identity{});
}

bool PictureSwap::keepOld()
{
    for (std::size_t i = 0; i < pictures_.size(); ++i) {
        const std::string path = pathOf(pictures_[i].name);
        const bool there = isFile(path);
        if (there && !linkFile(path, concat(path, oldSuffix)))
            return false;
        replaced_[i] = there;
    }
    return true;
}

bool PictureSwap::finish()
{
    // Only an interrupted swap can still have new pictures to put in place.
    bool renamed = false;
    bool done = true;
    for (const NewPicture& picture : pictures_) {
        if (const std::string path = pathOf(picture.name); isFile(concat(path, newSuffix))) {
            renamed = true;
            done = renameFile(concat(path, newSuffix), path) && done;
        }
    }
    if (!done || (renamed && !syncFolder(folder_)))
        return false;
    for (const NewPicture& picture : pictures_)
        deleteIfThere(concat(pathOf(picture.name), oldSuffix));
    if (noted_)
        deleteIfThere(pathOf(noteName(row_.id)));
    return true;
}

bool PictureSwap::undo()
{
    bool done = true;
    for (std::size_t i = 0; i < pictures_.size(); ++i) {
        const std::string path = pathOf(pictures_[i].name);
        const std::string kept = concat(path, oldSuffix);
        if (replaced_[i] == true && isFile(kept)) {
            // Where the old picture never left its place, the rename leaves its second name standing.
            const bool back = renameFile(kept, path);
            done = back && done;
            if (back)
                deleteIfThere(kept);
        } else if (replaced_[i] == false && isFile(path)) {
            done = deleteFile(path) && done;
        }
        deleteIfThere(concat(path, newSuffix));
    }
    // Without the note, the start of the app would take what is left for the new state.
    if (!syncFolder(folder_) || !done) {
        trace(concat("cannot bring back the pictures of ", std::to_string(row_.id)));
        return false;
    }
    if (noted_)
        deleteIfThere(pathOf(noteName(row_.id)));
    return true;
}

std::string PictureSwap::pathOf(std::string_view name) const
{
    return concat(folder_, "/", name);
}

void PictureSwap::settleUnfinished(const std::string& folder, const RowCheck& rowHolds)
{
    const std::vector<std::string> names = filesIn(folder);
    // The pictures of the notes that are left for later, which keep their new and old versions.
    std::set<std::string> leftForLater;
    bool unreadNote = false;
    for (const std::string& name : names) {
        if (!name.ends_with(noteSuffix))
            continue;
        if (const auto left = settleNote(folder, name, rowHolds))
            leftForLater.insert(left->begin(), left->end());
        else
            unreadNote = true;
    }
    // A damaged note cannot even tell which pictures are its own, so none is deleted.
    if (unreadNote)
        return;

    // What a swap left before it wrote its note: the old pictures are still in their places.
    for (const std::string& name : names) {
        for (const std::string_view suffix : {newSuffix, oldSuffix}) {
            if (name.ends_with(suffix) && !leftForLater.contains(name.substr(0, name.size() - suffix.size())))
                deleteIfThere(concat(folder, "/", name));
        }
    }
}

std::optional<std::vector<std::string>>
PictureSwap::settleNote(const std::string& folder, const std::string& name, const RowCheck& rowHolds)
{
    const std::string path = concat(folder, "/", name);
    const auto note = NoteReader(readFile(fileLocator(path)).value_or("")).read();
    if (!note) {
        trace("cannot read " + path);
        return std::nullopt;
    }

    PictureSwap swap(folder, note->row, {});
    std::vector<std::string> pictures;
    for (const auto& [list, replaced] : {std::pair{note->replaced, true}, std::pair{note->added, false}}) {
        for (const std::string& picture : list) {
            swap.pictures_.push_back({picture});
            swap.replaced_.emplace_back(replaced);
            pictures.push_back(picture);
        }
    }
    swap.noted_ = true;
    const auto holds = rowHolds(note->row);
    if (holds && (*holds ? swap.finish() : swap.undo()))
        return std::vector<std::string>{};
    trace("leaving for later " + path);
    return pictures;
}

} // namespace tindrel
