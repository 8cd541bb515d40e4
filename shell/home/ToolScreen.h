#pragma once

#include "shell/G.h"
#include "widgets/GraphicElements/Backgrounds.h"
#include "widgets/GraphicElements/HeaderNewFullWidth.h"

namespace tindrel {

/// The frame of every tool's screen: the navigation slot, a white background and the header over it.
///
/// An opener removes a screen without `cancelit`. So what a screen holds it lets go of by owning it: its
/// timers, tweens and subscriptions end as it leaves, and the rest belongs in `removedFromStage`.
class ToolScreen : public Scene {
public:
    /// Hides the busy overlay and leaves the home screen in view.
    void cancelit() override;

protected:
    /// The header's back sign calls `cancelit`, and its help sign or entry opens that topic.
    explicit ToolScreen(const headerObject& options = {}, std::string_view helpTopic = "");

    ContentsWithBackground& CONTENTS;
    HeaderNewFullWidth& header;
};

/// The menu entry that opens the screen's help topic.
headerObjectMenuItem helpEntry();

} // namespace tindrel
