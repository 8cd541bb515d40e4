#pragma once

#include "runtime/display/Container.h"

namespace tindrel {

/// One saved calculation in the list. A tap on it raises SELECT_PRESSED with the formula in `STRING_ID`
/// and the stored text in `TYPE`; a tap on its X raises DELETE_PRESSED with `ID`.
class listItemSelectCalcLib : public Container {
public:
    struct Options {
        int ID = 0;
        std::string PRICE; ///< despite its name, the stored text
        std::string titl;  ///< the formula, as plain text
        double w = 0;
        bool gray = true;
    };

    explicit listItemSelectCalcLib(const Options& options);

    [[nodiscard]] double getHeight() const { return height_; }

private:
    double height_;
};

} // namespace tindrel
