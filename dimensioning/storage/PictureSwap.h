#pragma once

#include "runtime/files/Files.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tindrel {

/// What a project's row is to hold once a write of it has ended.
struct RowValues {
    int id = 0;
    std::string description;
    std::string elements;
    int rotate = 0;

    friend bool operator==(const RowValues&, const RowValues&) = default;
};

/// The mark of a row's values in the names of the pictures that are written for them.
[[nodiscard]] std::string tagOf(const RowValues& row);

/// What a picture's project holds now, as the start of the app reads it: the tag of its row, an empty text
/// where there is no row, and nothing where it cannot be read.
using RowTagOf = std::function<std::optional<std::string>(std::string_view pictureName)>;

/// Changes the pictures of a project together with its row, so that whatever ends the app, a kill or a
/// power cut, the next start finds either the old row and the old pictures or the new row and the new ones.
///
/// The new pictures are written under names of their own, which bear the tag of the row to come, and their
/// bytes and names reach the disk before the row is committed. Only once the row is on the disk do they take
/// their places, the old pictures staying untouched until then. Where the app ends on the way, the start
/// tells from the row what happened: a row that holds the tag's values means that the pictures of that tag
/// go to their places, and any other that they go. So the write of the row is the one moment at which the
/// work is done, and no name of the folder has to reach the disk after it.
class PictureSwap {
public:
    struct NewPicture {
        std::string name;
        const Bytes* bytes = nullptr;
    };

    /// The pictures lie in that folder.
    PictureSwap(std::string folder, RowValues row, std::vector<NewPicture> pictures);
    PictureSwap(const PictureSwap&) = delete;
    PictureSwap& operator=(const PictureSwap&) = delete;

    [[nodiscard]] const RowValues& row() const { return row_; }

    /// Puts the new pictures on the disk under their own names, ahead of the write of the row. One that
    /// fails deletes what it wrote.
    [[nodiscard]] bool write();
    /// Puts the new pictures in their places, once the row holds the new values on the disk. Where that
    /// fails, the next start does it.
    void finish();
    /// Deletes the new pictures, once the row has surely kept its old values. Where the write of the row
    /// failed in a way that leaves unsure what it holds, they stay for the start to settle.
    void discard();

    /// Gives the project's pictures names that take them out of their places, on the disk, ahead of the
    /// delete of its row; or fails, and brings back those that it moved.
    [[nodiscard]] static bool setAside(const std::string& folder, const std::vector<std::string>& pictures);
    /// Once the row is gone.
    static void deleteSetAside(const std::string& folder, const std::vector<std::string>& pictures);
    /// Where the row stays.
    static void bringBack(const std::string& folder, const std::vector<std::string>& pictures);

    /// Ends every write and delete that the app left unfinished in the folder, the way that the rows tell.
    /// The pictures of a row that cannot be read are left for a later start; the others are settled all the
    /// same. No sync is needed: what a power cut takes back, the next start does again.
    static void settleUnfinished(const std::string& folder, const RowTagOf& rowTagOf);

private:
    [[nodiscard]] std::string pathOf(std::string_view name) const;
    [[nodiscard]] std::string newPathOf(const NewPicture& picture) const;

    std::string folder_;
    RowValues row_;
    std::string tag_;
    std::vector<NewPicture> pictures_;
};

} // namespace tindrel
