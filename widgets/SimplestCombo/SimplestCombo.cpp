/*
 * Shows the chosen entry in a small box and opens a list of all entries on QV::Level5 when tapped.
 * The list's answer comes back as an event, which updates the box and is then raised again by the
 * box itself.
 */
#include "widgets/SimplestCombo/SimplestCombo.h"

#include "graphics/QVFonts/BOX.h"
#include "graphics/SimpleGraphics.h"
#include "shell/G.h"
#include "shell/Main.h"
#include "shell/QV.h"
#include "widgets/GraphicElements/Backgrounds.h"

namespace tindrel {

SimplestCombo::SimplestCombo(std::vector<SimpleComboEntry> entries, double w, int defID)
    : entries_(std::move(entries))
{
    // The text is made first, since the plate takes its height, but added after the plate so that
    // it lies on top.
    auto text = BOX::listingTextBorderedSmall("", w);
    add<inputBackgrnd>(w, text->height());
    text_ = &add(std::move(text));
    add(comboTriangle(w, text_->height()));
    setVal(defID);
    onTap(*this, [this] { openList(); });
}

void SimplestCombo::setVal(int id)
{
    id_ = id;
    // An id that no entry has leaves the shown text as it was.
    for (const SimpleComboEntry& entry : entries_) {
        if (entry.id == id)
            text_->setText(entry.title);
    }
}

Rect SimplestCombo::roomForList() const
{
    // An open keypad would lie over the list, and put its last rows out of reach.
    const double floor = QV::LevelK->children().empty() ? G::M.PROJH : QV::LevelK->children().front()->y();
    const Rect box = text_->boundsOnStage();
    const Rect above{box.x, 0, box.width, box.y};
    const Rect below{box.x, box.bottom(), box.width, floor - box.bottom()};
    // With the box from 300 to 340 and the floor at 800 there is 300 above and 460 below, so the
    // list goes below. A tie also goes below.
    return above.height > below.height ? above : below;
}

void SimplestCombo::openList()
{
    auto& list = QV::Level5->add<SimplestComboList>(entries_, roomForList());
    listen(list, SimpleComboEvents::SIMPLE_COMBO_CHANGED,
           [this](const SimpleComboEvents& choice) { swapText(choice); });

    // The list owns these, so that it still closes when its box has gone.
    for (const auto type : {SimpleComboEvents::SIMPLE_COMBO_CHANGED, SimpleComboEvents::SIMPLE_COMBO_CLOSED})
        list.listen(list, type, [] { Main::cleanUp(QV::Level5); });
}

void SimplestCombo::swapText(const SimpleComboEvents& choice)
{
    // Set before the event goes out, so that a listener that calls getVal reads the new id.
    setVal(choice.IDValue);
    dispatch(choice);
}

} // namespace tindrel
