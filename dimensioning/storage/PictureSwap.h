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
/// The name of the picture that completes the set of a picture, the last of each swap.
using CompletionOf = std::function<std::string(std::string_view pictureName)>;

/// Changes the pictures of a project together with its row, so that whatever ends the app, a kill or a
/// power cut, the next start finds either the old row and the old pictures or the new row and the new ones.
///
/// The new pictures are written under names of their own, which bear the tag of the row to come, and their
/// bytes and names reach the disk before the row is committed. Only once the row is on the disk do they take
/// their places, the old pictures staying untouched until then. Where the app ends on the way, the start
/// tells from the row what happened: a row that holds the tag's values means that the pictures of that tag
/// go to their places, and any other that they go. So the write of the row is the one moment at which the
/// work is done, and no name of the folder has to reach the disk after it.
///
/// A save whose row already holds its values has no such moment in the row. The last picture of the swap
/// gives it instead: the others' names bear its fingerprint as well, and it takes its own new name only once
/// theirs are on the disk. The others go to their places only with it: while it still has its new name, or
/// once it holds the bytes of that fingerprint in its place.
class PictureSwap {
public:
    struct NewPicture {
        std::string name;
        const Bytes* bytes = nullptr;
    };

    /// The pictures lie in that folder; the last completes the set.
    PictureSwap(std::string folder, RowValues row, std::vector<NewPicture> pictures);
    PictureSwap(const PictureSwap&) = delete;
    PictureSwap& operator=(const PictureSwap&) = delete;

    [[nodiscard]] const RowValues& row() const { return row_; }

    /// Puts the new pictures on the disk under their own names, ahead of the write of the row, or where the
    /// row already holds its values, in its stead. One that fails leaves no scratch file; what it named is
    /// for `discard` to delete, where that can be told to be of no use.
    [[nodiscard]] bool write(bool rowHoldsThem = false);
    /// Puts the new pictures in their places, once the row holds the new values on the disk. Where that
    /// fails, the next start does it.
    void finish();
    /// Deletes the new pictures, once the row has surely kept its old values.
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
    static void settleUnfinished(const std::string& folder, const RowTagOf& rowTagOf,
                                 const CompletionOf& completionOf);

private:
    [[nodiscard]] std::string pathOf(std::string_view name) const;
    [[nodiscard]] std::string newPathOf(std::size_t picture) const;

    std::string folder_;
    RowValues row_;
    std::string tag_;
    std::vector<NewPicture> pictures_;
    /// The fingerprint of the last picture, in the new names of the others.
    std::string completion_;
};

} // namespace tindrel
