#pragma once

#include "runtime/devices/Services.h"

#include <QAudioOutput>
#include <QBuffer>
#include <QMediaPlayer>

namespace tindrel::native {

/// Plays an MP3 once, beginning after the current event. Destroying it stops the sound.
class Playback {
public:
    /// `done` comes once, as a later event, and may destroy the playback. Without a speaker the sound ends
    /// at once, which is no error.
    Playback(const QByteArray& mp3, std::function<void(const SoundEnd&)> done);

private:
    void start();
    void finish(const SoundEnd& end);

    std::function<void(const SoundEnd&)> done_;
    QBuffer source_;
    std::optional<QAudioOutput> speaker_;
    std::optional<QMediaPlayer> player_;
};

} // namespace tindrel::native
