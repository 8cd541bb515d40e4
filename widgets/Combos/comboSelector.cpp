/*
 * Builds a box that opens a page of choices when tapped, shows the chosen title and raises
 * COMBO_CHANGED. The captioned version wraps that box, passes the event on and remembers the
 * chosen id.
 */
#include "widgets/Combos/comboSelector.h"

#include "graphics/QVFonts/BOX.h"
#include "graphics/SimpleGraphics.h"
#include "shell/G.h"
#include "shell/Pages.h"
#include "widgets/GraphicElements/Backgrounds.h"

namespace tindrel {

comboSelector::comboSelector(Choices choices, double w) : choices_(std::move(choices))
{
    // The text is made first because its height sizes the background, but added second so that it
    // lies on top.
    auto text = BOX::listingTextBordered(escapeHtml(choices_.comboPrompt), w);
    add<inputBackgrnd>(w, text->height());
    text_ = &add(std::move(text));
    add(comboTriangle(w, text_->height()));

    onTap(*this, [this] {
        listen(openPage<selectionScene>(choices_.Data), ListingsEvents::SELECT_PRESSED,
               [this](const ListingsEvents& choice) { swapText(choice); });
    });
}

void comboSelector::swapText(const ListingsEvents& choice)
{
    text_->setText(choice.STRING_ID);
    // For the entry {"<Horn>", 7, "loud_one"} the three fields are 7, "loud_one" and "<Horn>".
    dispatch(ComboEvents{.type = ComboEvents::COMBO_CHANGED,
                         .ComboIDValue = choice.ID,
                         .ComboTxtValue = choice.TYPE,
                         .ComboTxt2Value = choice.STRING_ID});
}

twoLineComboSelector::twoLineComboSelector(const Options& options) : id_(options.selector.comboPromptID)
{
    const double width = options.w.value_or(G::MaxView);
    auto& caption = add(BOX::classicTextDynamic({.txt = options.title}));
    // At a width of 480, a caption wider than 240 goes above the box, which then gains the
    // caption's room.
    const bool stacked = options.force || caption.width() > width / 2;
    const Point place = stacked ? Point{0, caption.height()} : Point{G::SIZE(10) + caption.width(), 0};
    caption.setY(stacked ? 0 : G::CDY);

    combo_ = &add<comboSelector>(options.selector, width - 2 * G::formMargin - place.x);
    combo_->setPosition(place);
    listen(*combo_, ComboEvents::COMBO_CHANGED, [this](const ComboEvents& event) {
        // Listeners called here already get the new text from getVal, because swapText sets it
        // before dispatching.
        dispatch(ComboEvents{event});
        id_ = event.ComboIDValue;
    });
}

} // namespace tindrel
