#pragma once

#include "runtime/display/Container.h"

namespace tindrel {

/// A row of a list that a screen builds itself. Every tap raises `ListingsEvents::SELECT_PRESSED` with the
/// row's id in `JUSTID` and its label in `STRING_ID`.
class listItemSelect : public Container {
public:
    struct Options {
        int ID = 0;
        std::string titl;
        /// The space above and below the label.
        double padding = 0;
        bool gray = true;
        /// By default the screen's width.
        std::optional<double> w;

        /// The locator of a drawing to show at the left, its width, and the least height of a row with it.
        std::optional<std::string> svg;
        double imgw = 0;
        double imgh = 0;
    };

    explicit listItemSelect(const Options& options);

    [[nodiscard]] double getHeight() const { return height_; }

private:
    double height_ = 0;
};

} // namespace tindrel
