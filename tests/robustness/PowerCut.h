#pragma once

#include "runtime/files/Files.h"

#include <functional>
#include <limits>
#include <map>
#include <string>
#include <vector>

namespace tindrel {

/// One call of the fault library's record: what took effect on the disk.
struct FileCall {
    std::string kind;
    long file = -1;
    /// The flags of an open, the place of a write, the length of a truncate.
    long first = -1;
    /// The length of a write.
    long second = -1;
    std::string path;
    std::string secondPath;
    Bytes bytes;
};

/// Reads the record that the library wrote with FAULTS_RECORD.
std::vector<FileCall> readFileCalls(std::string_view record);

/// Makes the folder hold what `PowerCutDisk::afterACut` gave, and nothing else.
void makeState(const std::string& folder, const std::map<std::string, Bytes>& state);

/// What a disk holds through the calls of a run, as a power cut would find it. The bytes of a file are on
/// the disk as of its last sync, none before its first. A create, rename, link or delete of a name stays
/// or goes until its folder is synced, each folder on its own; so does the making of a folder, and what a
/// folder holds is there only where its name is.
///
/// A sync that failed leaves what it was to sync where it was: the bytes that it was to write are lost,
/// and a later sync that succeeds does not bring them, as a kernel that drops the pages it could not write
/// and marks them clean. The changes of names that it was to put on the disk stay or go for good.
class PowerCutDisk {
public:
    /// Begins with what the folder holds, all of it on the disk. The calls name the files of the folder in
    /// which they were made, whose copy it is.
    PowerCutDisk(const std::string& copy, std::string root);

    void apply(const FileCall& call);

    /// Whether a power cut keeps the change of that number to the names of the folder.
    using Choice = std::function<bool(const std::string& folder, std::size_t change)>;

    /// The files that a power cut now could leave, by their paths below the root, and the folders, by their
    /// paths and a slash, with nothing.
    [[nodiscard]] std::map<std::string, Bytes> afterACut(const Choice& keeps) const;

private:
    /// A write, or a truncate where it has no bytes.
    struct Edit {
        std::size_t at = 0;
        Bytes bytes;
        bool truncates = false;
    };
    struct Content {
        Bytes synced;
        Bytes written;
        /// Since the last sync.
        std::vector<Edit> pending;
    };
    /// The content of a name that is a folder's.
    static constexpr std::size_t aFolder = std::numeric_limits<std::size_t>::max();
    /// Of a name: which content it gives.
    struct Change {
        enum Kind { Add, Rename, Remove } kind;
        std::string name;
        std::string newName;
        std::size_t content = 0;
        /// Whether a sync has put it on the disk; or, once one failed, whether it may yet be lost.
        enum State { Pending, OnTheDisk, InDoubt } state = Pending;
    };
    struct Folder {
        /// The names as the record began.
        std::map<std::string, std::size_t> synced;
        std::vector<Change> changes;
    };

    static void edit(Bytes& bytes, const Edit& edit);
    void sync(const FileCall& call, bool succeeded);

    [[nodiscard]] std::string relative(const std::string& path) const;
    [[nodiscard]] std::map<std::string, std::size_t> namesNow(const Folder& folder) const;
    /// The content of a path now, if there is one.
    [[nodiscard]] std::optional<std::size_t> contentOf(const std::string& path) const;
    static void change(std::map<std::string, std::size_t>& names, const Change& change);

    std::string root_;
    std::vector<Content> contents_;
    std::map<std::string, Folder> folders_;
    /// The open descriptors: a content, or a folder by its name.
    std::map<long, std::size_t> openFiles_;
    std::map<long, std::string> openFolders_;
};

} // namespace tindrel
