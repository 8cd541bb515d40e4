/*
 * Builds forms whose items are stacked by a running position, nextY_, which place() moves down
 * after each item. A constructor adds its fields and toggles in the order in which they appear and
 * calls addButtons() last. Nothing reaches the canvas or the title callback while the user types:
 * the values are read from the items when Save is clicked, and Cancel just raises CANCELLED.
 */
#include "dimensioning/editor/TextPanels.h"

#include "shell/G.h"
#include "shell/Lang/Lang.h"
#include "shell/Utils/Utilities.h"
#include "widgets/GraphicElements/Buttons.h"
#include "widgets/choosers/W0123.h"
#include "widgets/choosers/yesNo.h"
#include "widgets/input/addInputNative.h"

namespace tindrel {
namespace {

/// `QV::Level3`, which a field lifts to stay above the keyboard.
constexpr std::size_t toolLayer = 3;

} // namespace

FormPanel::FormPanel() : nextY_(G::formMargin)
{
    // The height does not depend on the items, so the sheet can be laid before there are any.
    addSheet(G::M.PROJH - G::headerTotalHeight - G::formMargin);
}

addInputNative& FormPanel::addField(std::string_view caption, std::string text, int lines,
                                    std::size_t mostBytes)
{
    auto& field = add<addInputNative>(addInputNative::Options{.titl = getLang(caption),
                                                              .defval = std::move(text),
                                                              .w = itemWidth(),
                                                              .lines = lines,
                                                              .level = toolLayer,
                                                              .mostBytes = mostBytes});
    place(field);
    return field;
}

addInputNative& FormPanel::addElementField(std::string_view caption, std::string text, int lines)
{
    // The limit counts bytes, so a text with many non-ASCII characters reaches it with fewer
    // characters than a plain one.
    return addField(caption, std::move(text), lines, DimensionElement::mostTextBytes);
}

yesNo& FormPanel::addToggle(std::string_view caption, bool on)
{
    auto& toggle =
        add<yesNo>(yesNo::Options{.titl = getLang(caption), .initState = on ? 1 : 0, .maxw = itemWidth()});
    toggle.setName(std::string{caption});
    place(toggle);
    return toggle;
}

// Must follow the last item: the buttons go at nextY_ but do not advance it, so an item placed
// afterwards would land on them.
void FormPanel::addButtons(Action save)
{
    // On a tall screen, two buttons of the usual width would overlap.
    const double width = std::min(G::SIZE(200), (itemWidth() - G::formMargin) / 2);

    auto& saveButton = add<BigButton>(getLang("Save"), ButtonType::G, width);
    makePosition(saveButton, 2 * G::formMargin, nextY_);
    // Saving comes first, so the listeners of CHOSEN find the new values applied.
    onClick(saveButton, [this, save = std::move(save)] {
        save();
        chosen();
    });

    auto& cancelButton = add<BigButton>(getLang("Cancel"), ButtonType::R, width);
    makePosition(cancelButton, G::M.PROJW - 2 * G::formMargin - width, nextY_);
    onClick(cancelButton, [this] { dispatch(PanelEvents{PanelEvents::CANCELLED}); });
}

// The item needs its final height by now. With a margin of 20, a first item 60 high sits at 20 and
// the next one at 100.
void FormPanel::place(DisplayObject& item)
{
    makePosition(item, 2 * G::formMargin, nextY_);
    nextY_ += item.height() + G::formMargin;
}

// Leaves two margins at each side: one outside the sheet and one inside it.
double FormPanel::itemWidth()
{
    return G::M.PROJW - 4 * G::formMargin;
}

DimensionPanel::DimensionPanel(dimensionEditorToolbox& canvas, Toggles toggles)
{
    auto& dimension = addElementField("Dimension", canvas.getText());
    auto& comment = addElementField("Comment", canvas.getComm());
    const auto saveTexts = [&] { canvas.setDesc(dimension.getVal(), comment.getVal()); };
    if (toggles == Toggles::Without) {
        addButtons(saveTexts);
        return;
    }

    auto& background = addToggle("TextBackground", canvas.getBack());
    auto& horizontal = addToggle("Makeithorizontal", false);
    auto& vertical = addToggle("Makeitvertical", false);
    // saveTexts is copied because it is a local object that ends with the constructor; the other
    // names are references to the canvas and to items that the panel holds.
    addButtons([&, saveTexts] {
        saveTexts();
        canvas.setHorVer(background.getState() == 1, horizontal.getState() == 1, vertical.getState() == 1);
    });
}

CalloutPanel::CalloutPanel(dimensionEditorToolbox& canvas)
{
    auto& comment = addElementField("Comment", canvas.getText(), 3);
    auto& pointers = add<W0123>(getLang("Pointers"), itemWidth(), DimensionElement::mostPointers,
                                canvas.getPointerNum() + 1);
    place(pointers);
    addButtons([&] { canvas.setTextDesc(comment.getVal(), pointers.getState()); });
}

TitlePanel::TitlePanel(std::string title, std::function<void(std::string)> apply)
{
    // Unlike the element texts, the title is given no byte limit of its own, so the default of
    // addField() applies.
    auto& field = addField("Title", std::move(title));
    addButtons([&field, apply = std::move(apply)] { apply(field.getVal()); });
}

} // namespace tindrel
