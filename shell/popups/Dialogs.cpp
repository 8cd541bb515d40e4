/*
 * Shows questions and messages on level 5. `buildDialog` registers either dialog in the level's
 * slot and lays out its text, and the constructors add the buttons beneath. An answer empties the
 * slot and goes out as a `YesNoEvents`; the dialogs do not remove themselves. That is done by the
 * listeners that `askYesNo` and `Main::alertt` attach, so a dialog made in another way needs its
 * own.
 */
#include "shell/popups/Dialogs.h"

#include "graphics/QVFonts/BOX.h"
#include "shell/G.h"
#include "shell/Lang/Lang.h"
#include "shell/Main.h"
#include "shell/QV.h"
#include "shell/Utils/Utilities.h"
#include "shell/popups/HourGlass.h"
#include "widgets/GraphicElements/Backgrounds.h"
#include "widgets/GraphicElements/Buttons.h"

namespace tindrel {
namespace {

struct DialogBody {
    Container& content;
    // The y for the buttons in the coordinates of `content`, a little below the end of the text.
    // It follows the text's height, so a long message pushes the buttons down.
    double buttonsTop;
};

/// What both dialogs are made of: the slot, the dark background, and the text halfway down.
DialogBody buildDialog(Scene& dialog, std::string_view text, double inset)
{
    G::activeStageLevel5 = &dialog;
    // The inner container is shifted by the inset, so that x runs from 0 to the inner width for
    // the text and the buttons.
    auto& content =
        makePosition(dialog.add<ContentsWithBackground>(0x000000, 0.95).add<Container>(), inset, inset);
    auto& titl = content.add(BOX::alertText(text, G::M.PROJW - 2 * inset));
    titl.setY((G::M.PROJH - titl.textHeight()) / 2);
    return {content, titl.y() + titl.textHeight() + G::SIZE(20)};
}

void removeDialogs()
{
    Main::cleanUp(QV::Level5);
}

} // namespace

confirmScene::confirmScene(std::string_view question, std::string value)
    : delstr(std::move(value)), MAXW(G::M.PROJW - 2 * G::SIZE(20))
{
    const auto [content, top] = buildDialog(*this, question, G::SIZE(20));
    // Sizes grow with the screen's area, so on a tall screen two whole buttons are wider than it.
    const double width = std::min(G::SIZE(200), (MAXW - G::SIZE(20)) / 2);
    YESbtn = &makePosition(content.add<BigButton>(getLang("Yes"), ButtonType::G, width), 0, top);
    NObtn = &content.add<BigButton>(getLang("No"), ButtonType::R, width);
    // Placed by its real width, so that its right edge meets the content's right edge while Yes
    // starts at 0.
    makePosition(*NObtn, MAXW - NObtn->width(), top);

    onTap(*YESbtn, [this] { answer(YesNoEvents::YES_PRESSED); });
    onTap(*NObtn, [this] { answer(YesNoEvents::NO_PRESSED); });
}

void confirmScene::answer(YesNoEvents::Type type)
{
    G::activeStageLevel5.reset();
    // With both buttons hidden before the delay, there is nothing left to tap a second time.
    YESbtn->setVisible(false);
    NObtn->setVisible(false);
    makePosition(add<looping>(), MAXW / 2, G::M.VISIBLEH / 2);

    // Answer a moment later, so that the spinner shows before slow work begins.
    after(100ms, [this, type] { dispatch(YesNoEvents{.type = type, .YesValue = delstr}); });
}

alertScene::alertScene(std::string_view message, std::string value) : yv(std::move(value))
{
    // Without an inset the content is as wide as the screen, so the OK button can be centred on
    // `PROJW`.
    const auto [content, top] = buildDialog(*this, message, 0);
    auto& ok = content.add<BigButton>(getLang("OK"), ButtonType::G);
    onTap(makePosition(ok, (G::M.PROJW - ok.width()) / 2, top), [this] { cancelit(); });
}

void alertScene::cancelit()
{
    G::activeStageLevel5.reset();
    // Comes last, because a listener may remove this dialog in response.
    dispatch(YesNoEvents{.type = YesNoEvents::OK_PRESSED, .YesValue = yv});
}

void askYesNo(Owner& owner, std::string_view question, std::string value,
              std::function<void(const std::string&)> onYes)
{
    auto& dialog = QV::Level5->add<confirmScene>(question, std::move(value));
    // The dialog itself holds these two subscriptions, which is why removal does not depend on the
    // owner. The callback below is held by the owner and ends with it.
    dialog.listen(dialog, YesNoEvents::NO_PRESSED, removeDialogs);
    dialog.listen(dialog, YesNoEvents::YES_PRESSED, removeDialogs);
    owner.listen(dialog, YesNoEvents::YES_PRESSED,
                 [onYes = std::move(onYes)](const YesNoEvents& event) { onYes(event.YesValue); });
}

void Main::alertt(std::string_view text)
{
    // The busy overlay takes every touch, so it has to go before a dialog that waits for a tap.
    showHourGlass(false);
    auto& dialog = QV::Level5->add<alertScene>(text);
    dialog.listen(dialog, YesNoEvents::OK_PRESSED, removeDialogs);
}

} // namespace tindrel
