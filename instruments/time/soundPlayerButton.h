#pragma once

#include "instruments/time/soundPlayer.h"
#include "runtime/display/Container.h"

namespace tindrel {

/// A play button, `size` across, that turns into a stop button while its sound plays. It raises
/// PLAYING_COMPLETED when the sound ends or is stopped. The sound stops when the button is removed.
class soundPlayerButton : public Container {
public:
    soundPlayerButton(std::string file, double size);

private:
    void removedFromStage() override { player_.reset(); }

    void play();
    void finish();
    void showPlaying(bool playing);

    std::string file_;
    Container& playSign_;
    Container& stopSign_;
    std::optional<soundPlayer> player_;
};

} // namespace tindrel
