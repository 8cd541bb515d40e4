#pragma once

#include "shell/Scene.h"

namespace tindrel {

struct SimpleComboEntry {
    int id = 0;
    /// Plain text.
    std::string title;
    /// Reported with a choice; by default the title.
    std::optional<std::string> stringid;
};

struct SimpleComboEvents {
    using Type = EventType<SimpleComboEvents>;
    static constexpr Type SIMPLE_COMBO_CHANGED{"SIMPLE_COMBO_CHANGED"};
    /// The list has closed without a choice.
    static constexpr Type SIMPLE_COMBO_CLOSED{"SIMPLE_COMBO_CLOSED"};

    Type type;
    /// The chosen entry's `id`, `stringid` and `title`.
    int IDValue = 0;
    std::string strIDValue;
    std::string textValue;
};

/// A row of the drop-down list. Every tap raises SIMPLE_COMBO_CHANGED.
class SimplestComboListItem : public Container {
public:
    SimplestComboListItem(const SimpleComboEntry& entry, double w, bool gray);
};

/// The drop-down list. It answers with one of the `SimpleComboEvents`, whose listener removes it.
class SimplestComboList : public Scene {
public:
    /// Rows that need less than the room keep to its top, or to its bottom if it starts at the screen's top.
    SimplestComboList(std::span<const SimpleComboEntry> entries, Rect room);

    void cancelit() override;

private:
    /// Gives the height of all rows together.
    double addRows(Container& contents, std::span<const SimpleComboEntry> entries, double width);
    void answer(const SimpleComboEvents& event);
};

} // namespace tindrel
