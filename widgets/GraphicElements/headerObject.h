#pragma once

#include "shell/Lang/Lang.h"

#include <vector>

namespace tindrel {

struct headerObjectMenuItem {
    /// What the screen receives. The entry "help" raises HELP_PRESSED instead.
    std::string id;
    /// The label, already looked up.
    std::string langid;
};

/// The sign at the left end of the header.
enum class BackStyle {
    back,    ///< an arrow that raises BACK_PRESSED
    backsel, ///< the same, on a choice list
    quit,    ///< a cross that ends the app
    nothing,
};

struct headerObject {
    /// Plain text. Unless it is empty it gets a band of its own.
    std::string title;
    BackStyle backStyle = BackStyle::back;
    /// The menu behind the three dots. "help" alone shows as a question mark.
    std::vector<headerObjectMenuItem> dotmenu;

    /// A bottom bar with Cancel and Save.
    bool haveSaveCancel = false;
    /// Whether Cancel acts as the left sign; otherwise it raises THREEDOTS_SELECTED with "clear".
    bool cancelIsBack = true;
    /// A text or a phrase id.
    std::string saveText = getLang("Save");
    std::string cancelText = getLang("Cancel");

    /// A bottom bar with one button, unless there is the other bar.
    bool haveAddNew = false;
    /// The phrase "AddNew" when empty.
    std::string addNewText;
};

} // namespace tindrel
