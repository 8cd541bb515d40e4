/*
 * Plays notification sounds, either for an owner that holds the player or unattended, from a list
 * that outlives the screens.
 */
#include "instruments/time/soundPlayer.h"

#include "runtime/core/Trace.h"
#include "runtime/devices/Devices.h"
#include "shell/Utils/Texts.h"

#include <list>

namespace tindrel {
namespace {

struct UnattendedSounds {
    // A list, because its elements never move: each player's sound callback holds the player's
    // address.
    std::list<soundPlayer> players;
};

} // namespace

soundPlayer::soundPlayer(std::string_view file)
{
    playback_ =
        devices().sound->play(*this, concat("app:/notification/sound/", file), [this](const SoundEnd& end) {
            if (end.error)
                trace("The sound could not be loaded: " + *end.error);
            else
                dispatch(SndEvents{SndEvents::PLAYING_COMPLETED});
        });
}

void playToTheEnd(std::string_view file)
{
    auto& players = resident<UnattendedSounds>().players;
    // Finished players are dropped here, at the next sound, and those still playing are kept.
    players.remove_if(std::not_fn(&soundPlayer::isPlaying));
    players.emplace_back(file);
}

} // namespace tindrel
