/*
 * Replays a record of file calls on a model of a disk and works out which files a power cut could
 * leave. readFileCalls turns the record into calls, PowerCutDisk::apply takes them one by one in
 * the order they were made, and afterACut can be asked between any two, since it changes nothing.
 * Folders map names to indexes into contents_, which only grows, so an index stays good after a
 * rename or an unlink. makeState writes one such outcome to a real folder.
 */
#include "tests/robustness/PowerCut.h"

#include "shell/Utils/Texts.h"

#include <fcntl.h>

#include <filesystem>
#include <fstream>
#include <ranges>
#include <set>

namespace tindrel {
namespace {

namespace fs = std::filesystem;

long numberOf(std::string_view field)
{
    return field == "-" ? -1 : std::stol(std::string{field});
}

// Cuts at the last slash: "storage/dimensions/dim_1" gives "storage/dimensions" and "dim_1", while
// "storage" gives "" and "storage", where "" is the key of the root in folders_.
std::pair<std::string, std::string> split(const std::string& path)
{
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::pair{std::string{}, path}
                                      : std::pair{path.substr(0, slash), path.substr(slash + 1)};
}

} // namespace

std::vector<FileCall> readFileCalls(std::string_view record)
{
    std::vector<FileCall> calls;
    while (!record.empty()) {
        const auto end = record.find('\n');
        // A last line without its newline ends the reading, so a record that stops in mid-line
        // still gives the calls before it.
        if (end == std::string_view::npos)
            break;
        std::vector<std::string_view> fields;
        for (const auto field : std::views::split(record.substr(0, end), '\t'))
            fields.emplace_back(field.begin(), field.end());
        record.remove_prefix(end + 1);
        if (fields.size() != 6)
            break;
        FileCall& call = calls.emplace_back(FileCall{.kind = std::string{fields[0]},
                                                     .file = numberOf(fields[1]),
                                                     .first = numberOf(fields[2]),
                                                     .second = numberOf(fields[3]),
                                                     .path = std::string{fields[4]},
                                                     .secondPath = std::string{fields[5]}});
        // The bytes of a write follow its line raw and may hold tabs and newlines. They are taken
        // by length before the next search for a newline, or the loop would read them as calls. If
        // fewer are left, the call keeps those.
        if (call.kind == "write") {
            const auto length = static_cast<std::size_t>(call.second);
            call.bytes = record.substr(0, length);
            record.remove_prefix(std::min(length, record.size()));
        }
    }
    return calls;
}

PowerCutDisk::PowerCutDisk(const std::string& copy, std::string root) : root_(std::move(root))
{
    // The root must be known even when the copy is empty.
    folders_[""];
    for (const auto& entry : fs::recursive_directory_iterator(copy)) {
        const std::string path = fs::relative(entry.path(), copy).string();
        if (entry.is_directory()) {
            folders_[path];
            const auto [folder, name] = split(path);
            folders_[folder].synced[name] = aFolder;
        } else if (entry.is_regular_file()) {
            const Bytes bytes = readFile(fileLocator(entry.path().string())).value_or("");
            contents_.push_back({bytes, bytes});
            const auto [folder, name] = split(path);
            folders_[folder].synced[name] = contents_.size() - 1;
        }
    }
}

std::string PowerCutDisk::relative(const std::string& path) const
{
    if (path == root_)
        return "";
    // The slash keeps out a sibling: with the root "runs/power", "runs/power-start/a" comes back
    // unchanged.
    return path.starts_with(root_ + "/") ? path.substr(root_.size() + 1) : path;
}

// Replays every change whatever its state, as a running program sees its own creates and renames
// before any sync.
std::map<std::string, std::size_t> PowerCutDisk::namesNow(const Folder& folder) const
{
    auto names = folder.synced;
    for (const Change& each : folder.changes)
        change(names, each);
    return names;
}

void PowerCutDisk::edit(Bytes& bytes, const Edit& edit)
{
    if (edit.truncates) {
        bytes.resize(edit.at);
        return;
    }
    // Grows first, as replace throws if the place lies past the end. With 4 bytes, a write of 3 at
    // 6 resizes to 9, leaves bytes 4 and 5 zero and fills 6 to 8.
    if (bytes.size() < edit.at + edit.bytes.size())
        bytes.resize(edit.at + edit.bytes.size());
    bytes.replace(edit.at, edit.bytes.size(), edit.bytes);
}

void PowerCutDisk::sync(const FileCall& call, bool succeeded)
{
    if (const auto folder = openFolders_.find(call.file); folder != openFolders_.end()) {
        for (Change& change : folders_.at(folder->second).changes) {
            // Only pending changes move, so one that a failed sync left in doubt stays so after a
            // later sync that succeeds.
            if (change.state == Change::Pending)
                change.state = succeeded ? Change::OnTheDisk : Change::InDoubt;
        }
        return;
    }
    Content& content = contents_.at(openFiles_.at(call.file));
    // Replays the pending edits instead of copying `written`, which still has the bytes that a
    // failed sync lost. From an empty file, "ab" at 0 with a failed sync, then "cd" at 2 with a
    // good one, gives two zero bytes and "cd".
    if (succeeded) {
        for (const Edit& each : content.pending)
            edit(content.synced, each);
    }
    content.pending.clear();
}

void PowerCutDisk::change(std::map<std::string, std::size_t>& names, const Change& change)
{
    switch (change.kind) {
    case Change::Add:
        names[change.name] = change.content;
        break;
    case Change::Rename:
        // A rename whose file a cut took back moves nothing.
        if (const auto found = names.find(change.name); found != names.end()) {
            // The index is read before the erase, which invalidates the iterator.
            const std::size_t content = found->second;
            names.erase(found);
            names[change.newName] = content;
        }
        break;
    case Change::Remove:
        names.erase(change.name);
        break;
    }
}

std::optional<std::size_t> PowerCutDisk::contentOf(const std::string& path) const
{
    const auto [folder, name] = split(path);
    const auto found = folders_.find(folder);
    if (found == folders_.end())
        return std::nullopt;
    const auto names = namesNow(found->second);
    const auto content = names.find(name);
    return content == names.end() ? std::nullopt : std::optional{content->second};
}

void PowerCutDisk::apply(const FileCall& call)
{
    const std::string path = relative(call.path);
    if (call.kind == "open") {
        if (folders_.contains(path)) {
            openFolders_[call.file] = path;
            return;
        }
        auto content = contentOf(path);
        // A new file begins with nothing synced and its name pending, so a cut that keeps the name
        // before the file's first sync leaves it empty.
        if (!content) {
            contents_.emplace_back();
            content = contents_.size() - 1;
            const auto [folder, name] = split(path);
            folders_[folder].changes.push_back({.kind = Change::Add, .name = name, .content = *content});
        } else if ((call.first & O_TRUNC) != 0) {
            // The synced bytes stay as they were until a sync, so a cut before it leaves the old
            // ones.
            contents_[*content].written.clear();
            contents_[*content].pending.push_back({.truncates = true});
        }
        openFiles_[call.file] = *content;
        return;
    }
    // A file opened before the record began, such as the database, is known by its path.
    const bool onFile =
        call.kind == "write" || call.kind == "truncate" || call.kind == "sync" || call.kind == "failed-sync";
    if (onFile && !openFiles_.contains(call.file) && !openFolders_.contains(call.file)) {
        if (folders_.contains(path))
            openFolders_[call.file] = path;
        else if (const auto content = contentOf(path))
            openFiles_[call.file] = *content;
    }
    if (call.kind == "write" || call.kind == "truncate") {
        Content& content = contents_.at(openFiles_.at(call.file));
        const Edit change = call.kind == "truncate"
                                ? Edit{.at = static_cast<std::size_t>(call.first), .truncates = true}
                                : Edit{.at = static_cast<std::size_t>(call.first), .bytes = call.bytes};
        edit(content.written, change);
        content.pending.push_back(change);
    } else if (call.kind == "sync" || call.kind == "failed-sync") {
        sync(call, call.kind == "sync");
    } else if (call.kind == "close" || call.kind == "failed-close") {
        // A close that fails has closed all the same.
        openFiles_.erase(call.file);
        // The number may be in either map, and a later open can get it again. Unsynced edits stay
        // pending with the content, so a close puts nothing on the disk.
        openFolders_.erase(call.file);
    } else if (call.kind == "mkdir") {
        const auto [folder, name] = split(path);
        folders_[folder].changes.push_back({.kind = Change::Add, .name = name, .content = aFolder});
        folders_[path];
    } else if (call.kind == "rename" || call.kind == "link" || call.kind == "unlink") {
        const auto [folder, name] = split(path);
        const std::string newName = split(relative(call.secondPath)).second;
        // The change is listed under the folder of the first path, with only the last part of the
        // second, so both names must lie in one folder. An unlink drops the name but not the
        // content, which a cut may still bring back.
        std::vector<Change>& changes = folders_[folder].changes;
        if (call.kind == "rename")
            changes.push_back({.kind = Change::Rename, .name = name, .newName = newName});
        else if (call.kind == "unlink")
            changes.push_back({.kind = Change::Remove, .name = name});
        else if (const auto content = contentOf(path))
            changes.push_back({.kind = Change::Add, .name = newName, .content = *content});
    }
    // Any other call that failed took no effect.
}

std::map<std::string, Bytes> PowerCutDisk::afterACut(const Choice& keeps) const
{
    std::map<std::string, Bytes> files;
    // A folder comes before those below it.
    std::set<std::string> there{""};
    for (const auto& [path, folder] : folders_) {
        if (!there.contains(path))
            continue;
        if (!path.empty())
            files[path + "/"];
        auto names = folder.synced;
        for (std::size_t i = 0; i < folder.changes.size(); ++i) {
            // A change on the disk is kept without asking `keeps`, so a random choice draws only
            // for the others. The number counts all changes of the folder, synced ones too.
            if (folder.changes[i].state == Change::OnTheDisk || keeps(path, i))
                change(names, folder.changes[i]);
        }
        for (const auto& [name, content] : names) {
            const std::string full = path.empty() ? name : concat(path, "/", name);
            if (content == aFolder)
                there.insert(full);
            else
                files[full] = contents_[content].synced;
        }
    }
    return files;
}

void makeState(const std::string& folder, const std::map<std::string, Bytes>& state)
{
    fs::remove_all(folder);
    fs::create_directories(folder);
    // The map's order puts "storage/" before "storage/a", so the folder is there when the stream
    // opens the file; std::ofstream makes no folders.
    for (const auto& [path, bytes] : state) {
        if (path.ends_with('/'))
            fs::create_directories(concat(folder, "/", path));
        else
            std::ofstream(concat(folder, "/", path), std::ios::binary) << bytes;
    }
}

} // namespace tindrel
