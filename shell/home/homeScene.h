#pragma once

#include "shell/G.h"

namespace tindrel {

/// The grid of tools. It stays under every other screen for the whole run.
class _homeScene : public Scene {
public:
    _homeScene();

    /// Quits the app.
    void cancelit() override;

    /// The table `G::tts`, with its captions in the language that is loaded.
    static decltype(G::tts) tileTable();
};

} // namespace tindrel
