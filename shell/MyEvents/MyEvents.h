#pragma once

#include "runtime/core/Events.h"

#include <string>

// How dialogs and widgets report to whoever holds them:
//     dispatch(ListingsEvents{.type = ListingsEvents::SELECT_PRESSED, .ID = 3});
//     listen(row, ListingsEvents::SELECT_PRESSED, [this](const ListingsEvents& event) { ... });

namespace tindrel {

/// The answer of a dialog.
struct YesNoEvents {
    using Type = EventType<YesNoEvents>;
    static constexpr Type YES_PRESSED{"YES_PRESSED"};
    static constexpr Type NO_PRESSED{"NO_PRESSED"};
    static constexpr Type OK_PRESSED{"OK_PRESSED"};

    Type type;
    /// The text that the dialog was given to hand back.
    std::string YesValue;
};

/// The answer to the request for permissions, whichever way it went.
struct AuthEvents {
    using Type = EventType<AuthEvents>;
    static constexpr Type AUTH_GRANTED{"AUTH_GRANTED"};

    Type type;
    bool GRANTED = true;
};

/// A new value of an input field or an input row.
struct TxtEvents {
    using Type = EventType<TxtEvents>;
    static constexpr Type TEXT_CHANGED{"TEXT_CHANGED"};

    Type type;
    std::string txt;
    /// The variable that an input row feeds.
    std::string Variable;
};

/// A new choice in a combo box.
struct ComboEvents {
    using Type = EventType<ComboEvents>;
    static constexpr Type COMBO_CHANGED{"COMBO_CHANGED"};

    Type type;
    int ComboIDValue = 0;
    /// The entry's data text, and its label.
    std::string ComboTxtValue;
    std::string ComboTxt2Value;
};

/// A tap in a header, on a key or on a tool; the closing of a page.
struct HeaderMenuEvents {
    using Type = EventType<HeaderMenuEvents>;
    static constexpr Type ICON_PRESSED{"ICON_PRESSED"};
    static constexpr Type BACK_PRESSED{"BACK_PRESSED"};
    static constexpr Type HELP_PRESSED{"HELP_PRESSED"};
    static constexpr Type THREEDOTS_SELECTED{"THREEDOTS_SELECTED"};
    static constexpr Type SAVE_PRESSED{"SAVE_PRESSED"};

    Type type;
    /// The id of the icon, key or tool, and the second id of a conversion key.
    std::string iconWhat;
    std::string iconWhat2;
    /// The number and the id of the chosen menu entry.
    int threeDotsItem = 0;
    std::string threeDotsItemString;
};

struct SliderzEvents {
    using Type = EventType<SliderzEvents>;
    static constexpr Type VALUE_CHANGED{"VALUE_CHANGED"};
    static constexpr Type VALUE_COMPLETED{"VALUE_COMPLETED"};

    Type type;
    int newValue = 0;
};

/// A tap on a list row, on one of its signs or on a button. Each raiser says which fields it sets.
struct ListingsEvents {
    using Type = EventType<ListingsEvents>;
    static constexpr Type SELECT_PRESSED{"SELECT_PRESSED"};
    static constexpr Type DELETE_PRESSED{"DELETE_PRESSED"};
    static constexpr Type EDIT_PRESSED{"EDIT_PRESSED"};
    static constexpr Type SHARE_PRESSED{"SHARE_PRESSED"};

    Type type;
    int ID = 0;
    int JUSTID = 0;
    std::string STRING_ID;
    std::string TYPE;
};

} // namespace tindrel
