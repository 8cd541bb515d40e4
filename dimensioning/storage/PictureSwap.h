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

/// Puts new pictures of a project in the place of its old ones, ahead of the write of its row, so that the
/// pictures and the row change together as far as any interruption can tell.
///
/// Each new picture is first written under a name of its own, and each old one given a second name, which
/// keeps it. A note beside them then tells what the row will hold, before the new pictures take their
/// places. When the row has been written, the old pictures and the note go; when it has not, the old
/// pictures come back. Should the app end on the way, by a kill or a power cut, `settleUnfinished`
/// tells from the note and the row which of the two it was and ends the work the same way.
class PictureSwap {
public:
    struct NewPicture {
        std::string name;
        const Bytes* bytes = nullptr;
    };

    /// Whether the row holds those values: nothing when it cannot be read.
    using RowCheck = std::function<std::optional<bool>(const RowValues&)>;

    /// Ends every swap that the app left unfinished in the folder, the way that the rows tell, and deletes
    /// what the swaps that never got as far as their note left. A swap whose row cannot be read is left
    /// for later.
    static void settleUnfinished(const std::string& folder, const RowCheck& rowHolds);

    /// The pictures lie in that folder, which is where the note goes.
    PictureSwap(std::string folder, RowValues row, std::vector<NewPicture> pictures);
    PictureSwap(const PictureSwap&) = delete;
    PictureSwap& operator=(const PictureSwap&) = delete;

    [[nodiscard]] const RowValues& row() const { return row_; }

    /// Puts the new pictures in place, on the disk, with the old ones kept; or fails, and then `undo`
    /// must follow.
    [[nodiscard]] bool put();
    // Each of these tells whether it got to its end. One that did not leaves its note, if there is one, so
    // that the next start of the app tries again.

    /// Once the row holds the new values.
    [[nodiscard]] bool finish();
    /// Brings the old pictures back, once the row has kept its old values.
    [[nodiscard]] bool undo();

private:
    /// Ends the swap of that note, and gives the pictures whose new and old versions stay until a later
    /// start; nothing for a note that cannot be read.
    static std::optional<std::vector<std::string>>
    settleNote(const std::string& folder, const std::string& name, const RowCheck& rowHolds);

    [[nodiscard]] std::string pathOf(std::string_view name) const;
    [[nodiscard]] bool writeNew();
    [[nodiscard]] bool keepOld();

    std::string folder_;
    RowValues row_;
    std::vector<NewPicture> pictures_;
    /// Which pictures were there before, as far as that has been looked at.
    std::vector<std::optional<bool>> replaced_;
    bool noted_ = false;
};

} // namespace tindrel
