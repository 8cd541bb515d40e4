#pragma once

#include "instruments/caliper/Gauge.h"
#include "runtime/text/TextField.h"
#include "shell/home/ToolScreen.h"

namespace tindrel {

/// The screen as a length gauge: a caliper ("shubler") or a ruler. Its scale comes from the setting `DPI`,
/// which the user calibrates against a real ruler.
class ShublerSimple : public ToolScreen {
public:
    ShublerSimple();

private:
    /// Builds the gauge that the settings name, at rest, in place of the one before.
    void init();
    void redrawMarks();
    void setLength();
    void doCommand(std::string_view id);

    void CalibEnter();
    void CalibLeave();
    void showCalibration(bool calibrating);
    void recalc(double drag);

    /// The area below the header.
    Container& content_ = CONTENTS.add<Container>();
    Gauge* gauge_ = nullptr;
    TextField* txtRes = nullptr;
    /// Leaves the calibration.
    Container* bigButton1 = nullptr;
    /// The pan gesture, while calibrating.
    Connection PG;
};

} // namespace tindrel
