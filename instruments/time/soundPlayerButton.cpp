/*
 * Shows one of two signs in the same place and plays a file through a player made anew for each
 * run.
 */
#include "instruments/time/soundPlayerButton.h"

#include "instruments/time/ClockFace.h"
#include "shell/Utils/Utilities.h"

namespace tindrel {

soundPlayerButton::soundPlayerButton(std::string file, double size)
    : file_(std::move(file)),
      playSign_(makePosition(add(drawTimeSign(startSign, size / 2)), size / 2, size / 2)),
      stopSign_(makePosition(add(drawTimeSign(stopSign, size / 2)), size / 2, size / 2))
{
    playSign_.setName("preview play");
    stopSign_.setName("preview stop");
    onTap(playSign_, [this] { play(); });
    onTap(stopSign_, [this] { finish(); });
    showPlaying(false);
}

void soundPlayerButton::play()
{
    // Replacing the player destroys the one before. The listener belongs to the player, so it is
    // added each time.
    listen(player_.emplace(file_), SndEvents::PLAYING_COMPLETED, [this] { finish(); });
    showPlaying(true);
}

void soundPlayerButton::finish()
{
    // Runs for a tap and for the sound's own end. The player is only paused, as its event may
    // still be under way.
    player_->pause();
    showPlaying(false);
    dispatch(SndEvents{SndEvents::PLAYING_COMPLETED});
}

void soundPlayerButton::showPlaying(bool playing)
{
    playSign_.setVisible(!playing);
    stopSign_.setVisible(playing);
}

} // namespace tindrel
