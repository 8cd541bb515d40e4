/*
 * Builds the calculator's screen and routes key presses, swipes and menu choices to the display.
 * The keypads lie side by side with one in view; `slideTo` records which one and moves them all.
 * An entry in feet and inches walks from the main keypad to the inches, on to the parts of an inch
 * and back, and both inch steps hand their number to the display. The conversions are reached by a
 * swipe, and one conversion leads back to the main keypad.
 */
#include "calculator/keypad/CalculatorSimple.h"

#include "calculator/keypad/KeyGrid.h"
#include "calculator/keypad/arithmetic/ConversionKeys.h"
#include "calculator/keypad/arithmetic/KeyIds.h"
#include "calculator/keypad/calcDisp.h"
#include "calculator/keypad/saved/LibraryComboCalcScene.h"
#include "runtime/animation/Tween.h"
#include "shell/Pages.h"
#include "shell/Utils/Utilities.h"
#include "shell/services/Analytics.h"

#include <algorithm>

namespace tindrel {
namespace {

constexpr auto conversionSlide = 500ms;
constexpr auto inchSlide = 300ms;

// The menu entries carry these ids, and `choose` compares the selected entry's string with them.
constexpr std::string_view saveEntry = "savecalc";
constexpr std::string_view loadEntry = "loadcalc";

headerObject headerOptions()
{
    return {.dotmenu = {{std::string{saveEntry}, getLang("SaveCalculation")},
                        {std::string{loadEntry}, getLang("LoadCalculation")},
                        helpEntry()}};
}

double keyGap()
{
    return G::formMargin / 2;
}

} // namespace

CalculatorSimple::CalculatorSimple(std::string_view initStr) : ToolScreen(headerOptions(), "calculator")
{
    // Eight equal rows and six gaps fill the height: two rows for the display, six for the keypad,
    // five gaps between the keypad's rows and one above them. With a height of 860 and gaps of 10,
    // a row is 100, the display 200 and the keypad 650.
    const Rect room =
        Rect{0, G::header1Height, G::M.PROJW, G::M.PROJH - G::header1Height}.inflated(-G::formMargin);
    // As high as two of the main keypad's six rows.
    const double displayHeight = 2 * (room.height - 6 * keyGap()) / 8;
    calcDisplay = &CONTENTS.add<calcDisp>(room.width, displayHeight, calcButtonDefs::SCR, initStr);
    calcDisplay->setPosition(room.topLeft());
    addKeypads(Rect::spanning({room.x, room.y + displayHeight + keyGap()}, room.bottomRight()));

    listen(*calcDisplay, HeaderMenuEvents::BACK_PRESSED, [this] { cancelit(); });
    listen(header, HeaderMenuEvents::THREEDOTS_SELECTED,
           [this](const HeaderMenuEvents& event) { choose(event.threeDotsItemString); });
    listen(*this, GestureEvent::SWIPE, [this](const GestureEvent& event) { swipe(event.offset().x); });
    Analytics::pageOpen("karvo calculator");
}

void CalculatorSimple::addKeypads(const Rect& area)
{
    const auto addKeys = [&](Container& parent, const calcButtonDefs::Table& table, auto press) {
        auto& keys = parent.add<KeyGrid>(table, area.width, area.height, keyGap());
        listen(keys, HeaderMenuEvents::ICON_PRESSED, press);
        return &keys;
    };
    using Key = const HeaderMenuEvents&;

    buttons1 = addKeys(CONTENTS, calcButtonDefs::calcExt(), [this](Key key) { pressMain(key.iconWhat); });
    buttons2 = &CONTENTS.add<Container>();
    // `transform` writes without a bounds check, so `calcConv` must not have more pages than the
    // two places in `subButtons`.
    std::ranges::transform(calcButtonDefs::calcConv(), subButtons.begin(), [&](const auto& page) {
        return addKeys(*buttons2, page, [this](Key key) { pressConversion(key.iconWhat, key.iconWhat2); });
    });
    // Leaves one page visible. The page key flips the visibility of both, which swaps them only if
    // they start out different.
    subButtons.back()->setVisible(false);
    buttons3 = addKeys(CONTENTS, calcButtonDefs::calcInch(), [this](Key key) { pressInches(key.iconWhat); });
    buttons4 =
        addKeys(CONTENTS, calcButtonDefs::calcInchParts(), [this](Key key) { pressInchParts(key.iconWhat); });

    // Comes last because `keypads()` copies the four pointers, which are null until the lines
    // above set them.
    for (const auto& [keypad, buttons] : keypads())
        buttons->setPosition({restingX(keypad), area.y});
}

std::array<std::pair<CalculatorSimple::Keypad, Container*>, 4> CalculatorSimple::keypads() const
{
    return {{{Keypad::Main, buttons1},
             {Keypad::Conversions, buttons2},
             {Keypad::Inches, buttons3},
             {Keypad::InchParts, buttons4}}};
}

double CalculatorSimple::restingX(Keypad keypad) const
{
    // With a screen width of 1000 and a margin of 20, the inches rest at 20 - 1000 = -980 while
    // the main keypad is in view.
    return G::formMargin + (static_cast<int>(keypad) - static_cast<int>(onscreen)) * G::M.PROJW;
}

void CalculatorSimple::slideTo(Keypad keypad, Milliseconds time)
{
    // Must be set before the loop, because `restingX` measures from it.
    onscreen = keypad;
    for (const auto& [each, buttons] : keypads()) {
        // A keypad on its way out has had its say: a double tap must not convert twice.
        buttons->setTouchable(each == onscreen);
        tween(*this, *buttons, Property::X, restingX(each), {.duration = time, .ease = Ease::CubicInOut});
    }
}

void CalculatorSimple::swipe(double offset)
{
    // The two inch keypads ignore swipes, so they are left by completing the entry or by loading a
    // calculation.
    if (offset < 0 && onscreen == Keypad::Main)
        slideTo(Keypad::Conversions, conversionSlide);
    else if (offset > 0 && onscreen == Keypad::Conversions)
        slideTo(Keypad::Main, conversionSlide);
}

void CalculatorSimple::pressMain(std::string_view id)
{
    if (id != KeyIds::feetAndInches) {
        calcDisplay->run(id);
        return;
    }

    switch (calcDisplay->canFtInRun()) {
    case Calculator::FeetAndInches::Nothing:
        Main::alertt(getLang("CalcMessage1"));
        break;
    case Calculator::FeetAndInches::AddInches:
        slideTo(Keypad::Inches, inchSlide);
        break;
    case Calculator::FeetAndInches::ShowResult:
        calcDisplay->calcInches();
        break;
    }
}

void CalculatorSimple::pressConversion(std::string_view from, std::string_view to)
{
    if (to.empty()) {
        for (Container* page : subButtons)
            page->setVisible(!page->visible());
        return;
    }
    calcDisplay->run(conversionId(from, to));
    slideTo(Keypad::Main, conversionSlide);
}

void CalculatorSimple::pressInches(std::string_view id)
{
    slideTo(Keypad::InchParts, inchSlide);
    // The number is what follows the prefix in the key's id. The id must not be shorter than the
    // prefix, or `substr` throws.
    calcDisplay->setInches(getNumberInt(id.substr(calcButtonDefs::inchPrefix.size())));
}

void CalculatorSimple::pressInchParts(std::string_view id)
{
    slideTo(Keypad::Main, inchSlide);
    calcDisplay->setInchParts(getNumberInt(id.substr(calcButtonDefs::inchPartPrefix.size())));
}

void CalculatorSimple::choose(std::string_view menuEntry)
{
    if (menuEntry == saveEntry) {
        calcDisplay->saveCalc();
    } else if (menuEntry == loadEntry) {
        listen(openPage<LibraryComboCalcScene>(), ListingsEvents::SELECT_PRESSED,
               [this](const ListingsEvents& event) { load(event.TYPE); });
    }
}

void CalculatorSimple::load(std::string_view json)
{
    // The feet that were waiting for their inches have gone with the old expression.
    const bool awaitsInches = onscreen == Keypad::Inches || onscreen == Keypad::InchParts;
    // `loadCalc` stands first so that it runs whichever keypad is in view; if it fails, the keypad
    // stays and the entry can go on.
    if (calcDisplay->loadCalc(json) && awaitsInches)
        slideTo(Keypad::Main, inchSlide);
}

} // namespace tindrel
