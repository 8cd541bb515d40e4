#pragma once

#include "calculator/keypad/calcButtonDefs.h"
#include "graphics/SimpleGraphics.h"
#include "runtime/display/Container.h"

namespace tindrel {

class TextField;

/// A rounded plate that darkens towards its edge: the face of a key, and the display's panel.
NewShape drawCalculatorPlate(double w, double h, Color color, double roundcorners);

/// A key without its labels. A tap raises ICON_PRESSED with the ids in `iconWhat` and `iconWhat2`.
class CalculatorKey : public Container {
protected:
    CalculatorKey(const calcButtonDefs::Key& key, double w, double h);

    /// Centred across the key. `share` is the font size as a share of the key's shorter side.
    TextField& addLabel(std::string_view text, double share);

private:
    double w_;
    double h_;
    double largestFont_;
    Color labelColor_;
};

/// A key with one label.
class calcBtn : public CalculatorKey {
public:
    calcBtn(const calcButtonDefs::Key& key, double w, double h);
};

/// A conversion key: the unit to convert from, over the unit to convert to.
class calcBtnConv : public CalculatorKey {
public:
    calcBtnConv(const calcButtonDefs::Key& key, double w, double h);
};

} // namespace tindrel
