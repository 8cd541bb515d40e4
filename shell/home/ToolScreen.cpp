/*
 * Puts the screen in the level 3 slot and ties the header's events to closing and help; `cancelit`
 * empties the slot before it clears the level.
 */
#include "shell/home/ToolScreen.h"

#include "shell/Pages.h"
#include "shell/popups/helpScene.h"

namespace tindrel {

// `CONTENTS` is declared before `header`, so it is added first and lies beneath.
ToolScreen::ToolScreen(const headerObject& options, std::string_view helpTopic)
    : CONTENTS(add<ContentsWithBackground>()), header(add<HeaderNewFullWidth>(options))
{
    G::activeStageLevel3 = this;
    G::MaxView = G::M.PROJW;
    listen(header, HeaderMenuEvents::BACK_PRESSED, [this] { cancelit(); });
    // Keeps its own string, because the view may not outlive the constructor call.
    listen(header, HeaderMenuEvents::HELP_PRESSED,
           [topic = std::string{helpTopic}] { openPage<helpScene>(topic); });
}

void ToolScreen::cancelit()
{
    Main::showHourGlass(false);
    G::activeStageLevel3.reset();
    Main::cleanUp(QV::Level3);
}

headerObjectMenuItem helpEntry()
{
    return {"help", getLang("Help")};
}

} // namespace tindrel
