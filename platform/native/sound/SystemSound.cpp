/*
 * Ties a `Playback` to its owner through a shared slot, which the connection's callback empties.
 */
#include "platform/native/sound/SystemSound.h"

#include "platform/native/sound/Playback.h"

namespace tindrel::native {

Connection SystemSound::play(Owner& owner, std::string_view locator,
                             std::function<void(const SoundEnd&)> done)
{
    const auto playback = std::make_shared<std::optional<Playback>>();
    Connection playing = owner.connect([playback] { playback->reset(); });
    if (playing.active()) {
        // An unreadable file becomes empty data, which `Playback` reports as an error in a later
        // event.
        playback->emplace(QByteArray::fromStdString(readFile(locator).value_or("")),
                          [playing, done = std::move(done)](const SoundEnd& end) {
                              // `Playback::finish` has moved this closure out, so it outlives the
                              // playback.
                              playing.cancel();
                              done(end);
                          });
    }
    return playing;
}

} // namespace tindrel::native
