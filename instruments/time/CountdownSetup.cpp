/*
 * Lays out the set-up scene from top to bottom and keeps its choices in `countdown_`. Step buttons
 * and the alarm selector change that copy; the texts, the background switch and the preview button
 * are then brought into line with it. The start button hands a copy on in an event, so the scene
 * itself never starts a countdown.
 */
#include "instruments/time/CountdownSetup.h"

#include "graphics/QVFonts/BOX.h"
#include "graphics/SimpleGraphics.h"
#include "instruments/time/ClockFace.h"
#include "instruments/time/soundPlayerButton.h"
#include "shell/G.h"
#include "shell/Lang/Lang.h"
#include "shell/Utils/Utilities.h"
#include "widgets/Combos/comboSelector.h"
#include "widgets/GraphicElements/Buttons.h"

namespace tindrel {
namespace {

constexpr int columnCount = 3;

/// A button above the values, which takes time off, and its twin below them, which adds it.
struct Step {
    // Only the caption. `change` is what gets applied, so the two have to agree.
    std::string_view amount;
    std::chrono::seconds change;
    int column = 0;
    /// In column widths.
    double left = 0;
    double width = 1;
};

constexpr std::array<Step, 5> steps{{
    {"1", 1h, 0},
    {"1", 1min, 1, 0, 0.5},
    {"5", 5min, 1, 0.5, 0.5},
    {"1", 1s, 2, 0, 0.5},
    {"5", 5s, 2, 0.5, 0.5},
}};

double columnWidth()
{
    // Three columns share the width with four margins: one before each column and one after the
    // last.
    return (G::M.PROJW - (columnCount + 1) * G::formMargin) / columnCount;
}

double columnLeft(int column)
{
    return G::formMargin + column * (columnWidth() + G::formMargin);
}

std::string alarmName(int alarm)
{
    return concat(getLang("Alarm"), " ", std::to_string(alarm + 1));
}

double previewSize()
{
    return G::SIZE(48);
}

} // namespace

// The order of the calls is the order on the screen, as each one moves `starty` down by what it
// added. `setAllValues` comes last because it uses the pointers that `addValues` and
// `addBackgroundSwitch` set.
CountdownSetup::CountdownSetup(const Countdown& countdown)
    : countdown_(countdown), starty(G::header1Height + G::SIZE(5))
{
    auto& caption = add(BOX::classicTextSingleLine({.txt = getLang("SetCountdownTime")}));
    starty += makePosition(caption, G::formMargin, starty).height();
    addStepButtons(-1);
    addValues();
    addStepButtons(1);
    addBackgroundSwitch();
    addAlarmChoice();
    onTap(add(timeButton(startSign)), [this] { start(); });
    setAllValues();
}

void CountdownSetup::addStepButtons(int sign)
{
    auto& row = makePosition(add<Container>(), 0, starty);
    // The buttons that take time off get the ids 1 to 5, those that add it 11 to 15, in the order
    // of `steps`.
    for (int id = sign < 0 ? 1 : 11; const Step& step : steps) {
        auto& button = row.add<SmallHollowButton>(concat(sign < 0 ? "-" : "+", step.amount),
                                                  sign < 0 ? ButtonType::R : ButtonType::G, id++,
                                                  step.width * columnWidth());
        button.setX(columnLeft(step.column) + step.left * columnWidth());
        // The sign goes into the captured change, so the lower "5" of the minutes holds +5 min and
        // the upper one -5 min. A step that would go below zero leaves the length alone, and the
        // same values are simply written again.
        listen(button, ListingsEvents::SELECT_PRESSED, [this, change = sign * step.change] {
            countdown_.step(change);
            setAllValues();
        });
        // Without a seam, the two buttons of a column look like one.
        if (step.left > 0)
            row.add(drawRectangle(button.x(), 0, G::SIZE(1), button.height(), 0xFFFFFF)).setTouchable(false);
    }
    starty += row.height();
}

void CountdownSetup::addValues()
{
    auto& row = makePosition(add<Container>(), 0, starty);
    const double height = G::SIZE(80);
    for (int column = 0; auto& value : values_) {
        const double left = columnLeft(column++);
        row.add(
            drawRoundedRectangleBorderedEmpty(left, 0, columnWidth(), height, G::SIZE(10), 0, G::SIZE(1)));
        // The row owns the text field; `values_` only points to it, in the order hours, minutes,
        // seconds that `setAllValues` unpacks.
        value = &row.add(BOX::classicTextSingleLine(
            {.txt = "0", .w = columnWidth(), .Siz = G::SIZE(54), .Ali = Align::Center}));
        makePosition(*value, left, (height - value->height()) / 2);
    }
    starty += row.height();
}

void CountdownSetup::addBackgroundSwitch()
{
    const double gap = G::SIZE(20);
    background_ =
        &add<yesNo>(yesNo::Options{.titl = getLang("RunInBackground"), .yesValue = "Yes", .noValue = "No"});
    // The room is taken whether or not the switch shows, so the alarm row below stays put when the
    // length crosses one minute.
    starty += makePosition(*background_, G::formMargin, starty + gap).height() + 2 * gap;
}

void CountdownSetup::addAlarmChoice()
{
    Choices alarms{.comboPrompt = alarmName(countdown_.alarm), .comboPromptID = countdown_.alarm};
    for (int alarm = 0; alarm < Countdown::alarmCount; ++alarm)
        alarms.Data.push_back({.titl = alarmName(alarm), .dataa = alarm});
    auto& choice = add<twoLineComboSelector>(twoLineComboSelector::Options{
        .title = getLang("DefaultAlarm"), .selector = std::move(alarms), .w = G::M.PROJW - G::SIZE(50)});
    makePosition(choice, G::formMargin, starty);
    listen(choice, ComboEvents::COMBO_CHANGED,
           [this](const ComboEvents& event) { changeSound(event.ComboIDValue); });

    // The preview shares the selector's row, at its right end. It has to exist before
    // `changeSound`, which empties and refills it.
    preview_ = &makePosition(add<Container>(), G::M.PROJW - G::formMargin - previewSize(), starty);
    changeSound(countdown_.alarm);
}

void CountdownSetup::setAllValues()
{
    // 3725 seconds split into 1 h, 2 m and 5 s. The hours do not wrap at 24, so 30 hours read as
    // 30 h.
    const std::chrono::hh_mm_ss time(countdown_.length);
    const auto [hours, minutes, seconds] = values_;
    hours->setText(std::to_string(time.hours().count()) + " h");
    minutes->setText(std::to_string(time.minutes().count()) + " m");
    seconds->setText(std::to_string(time.seconds().count()) + " s");
    background_->setVisible(countdown_.mayRunInBackground());
}

/// Removing the old button stops its sound.
void CountdownSetup::changeSound(int alarm)
{
    // Set first, since `alarmFile` below builds the name from it.
    countdown_.alarm = alarm;
    preview_->removeAll();
    preview_->add<soundPlayerButton>(countdown_.alarmFile(), previewSize());
}

void CountdownSetup::start()
{
    // The length is asked again because the switch is hidden below one minute: a countdown of 50 s
    // starts with `inBackground` false, whatever the switch holds.
    if (countdown_.length > 0s)
        dispatch(CountdownStart{countdown_, countdown_.mayRunInBackground() && background_->getState() == 1});
}

} // namespace tindrel
