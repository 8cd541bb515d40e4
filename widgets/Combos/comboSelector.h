#pragma once

#include "runtime/text/TextField.h"
#include "shell/MyEvents/MyEvents.h"
#include "widgets/Combos/selectionScene.h"

namespace tindrel {

/// What a combo box offers.
struct Choices {
    std::vector<ChoiceEntry> Data;
    /// The text and the id that stand until a choice is made.
    std::string comboPrompt;
    int comboPromptID = 0;
};

/// Shows the current choice; a tap opens the choice list. A choice raises `ComboEvents::COMBO_CHANGED`.
class comboSelector : public Container {
public:
    comboSelector(Choices choices, double w);

    /// The text that is shown.
    [[nodiscard]] std::string getVal() const { return text_->text(); }

private:
    void swapText(const ListingsEvents& choice);

    Choices choices_;
    TextField* text_ = nullptr;
};

/// A combo box with a caption: beside it or, where that is long, above it. It passes COMBO_CHANGED on.
class twoLineComboSelector : public Container {
public:
    struct Options {
        std::string_view title;
        Choices selector;
        /// By default the view's width.
        std::optional<double> w;
        /// Puts even a short caption on a line of its own.
        bool force = false;
    };

    explicit twoLineComboSelector(const Options& options);

    [[nodiscard]] std::string getVal() const { return combo_->getVal(); }
    /// The current id. A listener of COMBO_CHANGED still gets the one before the change.
    [[nodiscard]] int getIntVal() const { return id_; }

private:
    comboSelector* combo_ = nullptr;
    int id_;
};

} // namespace tindrel
