/*
 * Passes keys and inches on to the calculator and shows its formula, result and note on three
 * lines. The functions here that change the calculator call refresh afterwards, which rewrites all
 * three lines. The tokens live in a resident that the calculator shares with saveCalc.
 */
#include "calculator/keypad/calcDisp.h"

#include "calculator/keypad/DisplayLine.h"
#include "calculator/keypad/arithmetic/StoredFormula.h"
#include "calculator/keypad/calcBtn.h"
#include "calculator/keypad/saved/SavedCalculations.h"
#include "runtime/Runtime.h"
#include "runtime/devices/Devices.h"
#include "shell/G.h"
#include "shell/Lang/Lang.h"
#include "shell/Main.h"
#include "shell/MyEvents/MyEvents.h"
#include "shell/Utils/Utilities.h"

#include <cmath>

namespace tindrel {

calcDisp::calcDisp(double w, double h, Color color, std::string_view startValue)
    : calculator_(resident<formulaItems>(), startValue)
{
    add(drawCalculatorPlate(w, h, color, h / 6));

    // With h = 200 the unit is 40: the lines start at 0, 44 and 140, with sizes 40, 80 and 32.
    const double unit = std::floor(h / 5);
    const auto addLine = [&](double y, double size, double leastSize) {
        return &makePosition(add<DisplayLine>(w - 2 * G::formMargin, size, leastSize), G::formMargin, y);
    };
    topText = addLine(0, unit, unit / 2);
    solutionText = addLine(0.22 * h, 2 * unit, unit / 2);
    bottomText = addLine(0.7 * h, 0.8 * unit, 0.4 * unit);
    refresh();
}

void calcDisp::run(std::string_view key)
{
    const Calculator::Reply reply = calculator_.run(key);
    // Comes before the reply is handled, so the lines are up to date when an alert appears or the
    // event goes out.
    refresh();

    switch (reply) {
    case Calculator::Reply::None:
        break;
    case Calculator::Reply::GroupStillOpen:
        Main::alertt(getLang("CalcMessage5"));
        break;
    case Calculator::Reply::NumberMissing:
        Main::alertt(getLang("CalcMessage6"));
        break;
    case Calculator::Reply::UseResult:
        // The clipboard is filled first, so that a handler of BACK_PRESSED already finds the
        // result there.
        devices().clipboard->setText(calculator_.result());
        dispatch(HeaderMenuEvents{.type = HeaderMenuEvents::BACK_PRESSED});
        break;
    }
}

void calcDisp::calcInches()
{
    calculator_.calcInches();
    refresh();
}

void calcDisp::setInchParts(int thirtySeconds)
{
    calculator_.setInchParts(thirtySeconds);
    refresh();
}

void calcDisp::saveCalc()
{
    const std::string& json = resident<formulaItems>().getLastFormula();
    // Tested first, so an unfinished expression is refused even while JSON is still noted. Only a
    // final one with noted JSON reaches the table.
    if (!calculator_.isFinal())
        Main::alertt(getLang("CalcMessage2"));
    else if (json.empty())
        Main::alertt(getLang("CalcMessage3"));
    else if (SavedCalculations::add(json))
        Main::Toasting(getLang("CalcMessage4"));
    else
        Main::alertt(getLang("CalculationNotSaved"));
}

bool calcDisp::loadCalc(std::string_view json)
{
    // The text is parsed before the calculator is touched, so a failure leaves the current
    // expression and the lines as they were.
    auto formula = formulaFromJson(json);
    if (!formula) {
        Main::alertt(getLang("CalculationNotLoaded"));
        return false;
    }
    calculator_.load(std::move(*formula));
    refresh();
    return true;
}

void calcDisp::refresh()
{
    topText->show(calculator_.formulaLine());
    solutionText->show(calculator_.result());
    bottomText->show(calculator_.note());
}

} // namespace tindrel
