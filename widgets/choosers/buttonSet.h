#pragma once

#include "runtime/display/Container.h"

namespace tindrel {

/// One button of a set, with a selected and an unselected face.
class buttonSetSingle : public Container {
public:
    buttonSetSingle(double bWidth, double bHeight, std::string_view bText, bool bInit, int bNo);

    [[nodiscard]] int getVal() const { return number_; }
    void selectIt() { show(true); }
    void deselectIt() { show(false); }

private:
    void show(bool selected);

    int number_;
    Container& selected_ = add<Container>();
    Container& unselected_ = add<Container>();
};

/// A grid of buttons of which one is selected. A click raises `ListingsEvents::SELECT_PRESSED` with the
/// button's number, from 1, in `ID`.
class buttonSet : public Container {
public:
    struct Item {
        std::string Text;
        bool Initial = false;
        /// From 1.
        int Row = 1;
    };

    struct Options {
        std::vector<Item> Items;
        int Rows = 1;
        /// By default the view's width, and SIZE(49).
        std::optional<double> Width;
        std::optional<double> SingleHeight;
    };

    explicit buttonSet(const Options& options);

private:
    void choose(buttonSetSingle& chosen);

    std::vector<buttonSetSingle*> buttons_;
};

} // namespace tindrel
