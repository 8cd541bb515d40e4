#pragma once

#include "runtime/core/Events.h"

#include <string>

namespace tindrel {

struct SndEvents {
    using Type = EventType<SndEvents>;
    static constexpr Type PLAYING_COMPLETED{"PLAYING_COMPLETED"};

    Type type;
};

/// Plays one of the app's notification sounds once, and raises PLAYING_COMPLETED at its end. A sound that
/// cannot be loaded raises nothing. Destroying the player stops the sound.
class soundPlayer : public EventDispatcher {
public:
    explicit soundPlayer(std::string_view file);

    [[nodiscard]] bool isPlaying() const { return playback_.active(); }
    void pause() { playback_.cancel(); }

private:
    Connection playback_;
};

/// Plays the sound to its end, whichever screens come and go meanwhile.
void playToTheEnd(std::string_view file);

} // namespace tindrel
