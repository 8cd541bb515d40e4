/*
 * Runs the measuring screen: builds the chosen gauge, writes its span as a reading and carries out
 * the menu's commands. Density and units are read from the settings whenever they are needed, so
 * after a change the marks and the reading have to be refreshed. Calibration hides the reading and
 * the moving part, and turns vertical pans into a new density.
 */
#include "instruments/caliper/ShublerSimple.h"

#include "instruments/Readings.h"
#include "instruments/caliper/Caliper.h"
#include "instruments/caliper/Ruler.h"
#include "shell/Settings.h"
#include "shell/services/Analytics.h"
#include "widgets/GraphicElements/Buttons.h"

namespace tindrel {
namespace {

headerObject headerWithMenu()
{
    return {.dotmenu = {{"units", getLang("SwitchMetricSystem")},
                        {"ruler", getLang("SwitchRuler")},
                        {"calibr", getLang("CalibrationMode")},
                        helpEntry()}};
}

Graduation graduation()
{
    return {.dpi = usableDensity(G::SettingsPrivate.DPI), .metric = chosenUnitSystem() == UnitSystem::Metric};
}

} // namespace

ShublerSimple::ShublerSimple() : ToolScreen(headerWithMenu(), "karvo_measure")
{
    content_.setY(G::header1Height);
    listen(header, HeaderMenuEvents::THREEDOTS_SELECTED,
           [this](const HeaderMenuEvents& event) { doCommand(event.threeDotsItemString); });
    init();
    Analytics::pageOpen("karvo measure");
}

// Also runs when the menu swaps the gauge. It replaces everything in content_ and the three
// pointers into it, and the new gauge starts at a span of 0, which matches the new field's "0".
void ShublerSimple::init()
{
    // The pan listener hangs on the screen and not on content_, so removing the content would
    // leave calibration running without its quit button.
    PG.cancel();
    content_.removeAll();
    const double TOTH = G::M.PROJH - G::header1Height;
    if (G::SettingsPrivate.shubler == 0)
        gauge_ = &content_.add<Caliper>(G::M.PROJW, TOTH);
    else
        gauge_ = &content_.add<Ruler>(G::M.PROJW, TOTH);
    listen(*gauge_, GaugeEvent::MOVED, [this] { setLength(); });

    txtRes = &content_.add(readingField(TOTH, 64));
    placeSideways(*txtRes, {G::SIZE(50), 0});

    bigButton1 = &content_.add<BigButton>(getLang("QuitCalibration"), ButtonType::R, TOTH / 2 - G::SIZE(32));
    placeTurned(*bigButton1, {G::M.PROJW / 3, TOTH / 2}, 90);
    onClick(*bigButton1, [this] { CalibLeave(); });

    showCalibration(false);
    // The gauge has been built without marks.
    redrawMarks();
}

void ShublerSimple::redrawMarks()
{
    gauge_->redrawMarks(graduation());
}

void ShublerSimple::setLength()
{
    txtRes->setText(lengthText(graduation(), gauge_->span()));
}

void ShublerSimple::doCommand(std::string_view id)
{
    if (id == "units") {
        // The setting changes first, because the two calls after it read it. The span has not
        // moved, so no MOVED event would update the reading.
        toggleSetting("MetricSystem");
        redrawMarks();
        setLength();
    } else if (id == "ruler") {
        toggleSetting("shubler");
        init();
    } else if (id == "calibr") {
        CalibEnter();
    }
}

void ShublerSimple::CalibEnter()
{
    // The menu entry can be chosen again during calibration.
    if (PG.active())
        return;
    showCalibration(true);
    // Listens on the whole screen, as the gauge takes no touches while calibrating. The density
    // changes once, when the pan ends.
    PG = listen(*this, GestureEvent::VERTICAL_PAN, [this](const GestureEvent& pan) {
        if (pan.phase == GestureEvent::Phase::Ended)
            recalc(pan.offset().y);
    });
}

void ShublerSimple::CalibLeave()
{
    PG.cancel();
    showCalibration(false);
    // The same span reads differently at the new density.
    setLength();
}

void ShublerSimple::showCalibration(bool calibrating)
{
    gauge_->setCalibrating(calibrating);
    txtRes->setVisible(!calibrating);
    bigButton1->setVisible(calibrating);
}

void ShublerSimple::recalc(double drag)
{
    // The reading is hidden at this point, and CalibLeave brings it up to date.
    changeSetting("DPI", calibratedDensity(graduation().dpi, drag));
    redrawMarks();
}

} // namespace tindrel
