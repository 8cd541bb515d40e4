#pragma once

#include "shell/Scene.h"
#include "shell/popups/HelpDocument.h"

namespace tindrel {

/// The scrolling page of one topic of the help document. It answers BACK_PRESSED; see `openPage`.
class helpScene : public Scene {
public:
    explicit helpScene(std::string_view topic);

    void cancelit() override;
};

/// Lays the items out in the container, one below the other.
void layOutHelp(Container& page, std::span<const HelpItem> items);

} // namespace tindrel
