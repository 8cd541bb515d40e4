/*
 * Fills a scrolling list with the saved calculations and handles what its rows report. A choice is
 * passed on and ends the scene; a deletion goes to the table first and then to the list. The table
 * is not read again after that: the rows below move up, and taps are held off for a moment.
 */
#include "calculator/keypad/saved/LibraryComboCalcScene.h"

#include "calculator/keypad/saved/listItemSelectCalcLib.h"
#include "graphics/QVFonts/BOX.h"
#include "runtime/input/Touches.h"
#include "shell/G.h"
#include "shell/Main.h"
#include "shell/Utils/Utilities.h"
#include "widgets/GraphicElements/Backgrounds.h"
#include "widgets/GraphicElements/HeaderNewFullWidth.h"
#include "widgets/scrolling/VScroller.h"

#include <utility>

namespace tindrel {

LibraryComboCalcScene::LibraryComboCalcScene()
    : scm(add<ContentsWithBackground>().add<VScroller>(G::M.PROJW, G::M.PROJH - G::header1Height))
{
    G::activeStageLevel4 = this;
    scm.setY(G::header1Height);
    listen(add<HeaderNewFullWidth>(headerObject{}), HeaderMenuEvents::BACK_PRESSED, [this] { cancelit(); });

    // An empty table still gives a list, only without rows; the message is for a failed read.
    if (const auto entries = SavedCalculations::readAll())
        addRows(*entries);
    else
        addReadFailure();
    scm.doScroll();
}

void LibraryComboCalcScene::cancelit()
{
    // Cleared before the event goes out, so that its handlers no longer find this scene registered
    // as active.
    G::activeStageLevel4.reset();
    dispatch(HeaderMenuEvents{HeaderMenuEvents::BACK_PRESSED});
}

void LibraryComboCalcScene::addRows(const std::vector<SavedCalculations::Entry>& entries)
{
    double y = 0;
    // Each row takes the old value while the flag flips, so the first row is white and the second
    // gray.
    bool gray = false;
    for (const auto& [id, json, formula] : entries) {
        auto& row = scm.CONTENTS.add<listItemSelectCalcLib>(
            listItemSelectCalcLib::Options{.ID = id,
                                           .PRICE = json,
                                           .titl = formula.value_or(getLang("CalculationUnreadable")),
                                           .w = G::M.PROJW,
                                           .gray = std::exchange(gray, !gray)});
        row.setName(concat("LIB", std::to_string(id)));
        row.setY(y);
        y += row.getHeight();

        listen(row, ListingsEvents::SELECT_PRESSED, [this](const ListingsEvents& event) {
            // The choice goes out before BACK_PRESSED, so a listener has it by the time the scene
            // ends.
            dispatch(event);
            cancelit();
        });
        listen(row, ListingsEvents::DELETE_PRESSED,
               [this, &row](const ListingsEvents& event) { deleteRow(row, event.ID); });
    }
}

void LibraryComboCalcScene::addReadFailure()
{
    auto text = BOX::classicTextMultiLine({.txt = getLang("CalculationsNotRead"), .Ali = Align::Center});
    makePosition(scm.CONTENTS.add(std::move(text)), G::formMargin, G::SIZE(40));
}

void LibraryComboCalcScene::deleteRow(listItemSelectCalcLib& row, int id)
{
    // When the table keeps the entry, its row stays too, and the list goes on showing what is
    // stored.
    if (!SavedCalculations::remove(id)) {
        Main::alertt(getLang("CalculationNotDeleted"));
        return;
    }

    row.removeFromParent();
    for (const auto& other : scm.CONTENTS.children()) {
        // With rows of height 50 at 0, 50 and 100, deleting the middle one moves the last to 50
        // and leaves the first alone.
        if (other->y() > row.y()) {
            other->setY(other->y() - row.getHeight());
            other->setTouchable(false);
        }
    }
    scm.reScroll();
    holdWhileMoving();
}

/// A row that has just moved, and every row while the list glides, takes no tap for a double tap's time:
/// the second tap of a double tap on an X would otherwise delete the row that has come under the finger.
void LibraryComboCalcScene::holdWhileMoving()
{
    if (scm.isGliding())
        scm.CONTENTS.setTouchable(false);
    // Another deletion during the wait starts it anew; the earlier timer would otherwise release
    // the rows too soon.
    settling_.cancel();
    settling_ = after(Touches::doubleTapTime, [this] {
        scm.CONTENTS.setTouchable(true);
        for (const auto& child : scm.CONTENTS.children())
            child->setTouchable(true);
    });
}

} // namespace tindrel
