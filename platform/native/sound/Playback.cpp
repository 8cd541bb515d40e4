#include "platform/native/sound/Playback.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QThread>

namespace tindrel::native {
namespace {

/// At exit Qt 6.4 leaves the sound server without taking its lock, and aborts if a reply about a sound that
/// has just been stopped comes in at that moment.
void letSoundServerAnswer()
{
    QThread::msleep(100);
}

} // namespace

Playback::Playback(const QByteArray& mp3, std::function<void(const SoundEnd&)> done) : done_(std::move(done))
{
    source_.setData(mp3);
    source_.open(QIODevice::ReadOnly);
    QMetaObject::invokeMethod(
        &source_, [this] { start(); }, Qt::QueuedConnection);
}

void Playback::start()
{
    if (source_.size() == 0) {
        finish({"there is no such file"});
        return;
    }
    // Given no speaker, Qt's player crashes or never ends.
    if (QMediaDevices::audioOutputs().isEmpty()) {
        finish({});
        return;
    }

    qRemovePostRoutine(letSoundServerAnswer);
    qAddPostRoutine(letSoundServerAnswer);

    QMediaPlayer& player = player_.emplace();
    const auto ended = [this](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::EndOfMedia)
            finish({});
    };
    const auto failed = [this](QMediaPlayer::Error, const QString& why) { finish({why.toStdString()}); };
    QObject::connect(&player, &QMediaPlayer::mediaStatusChanged, &source_, ended, Qt::QueuedConnection);
    QObject::connect(&player, &QMediaPlayer::errorOccurred, &source_, failed, Qt::QueuedConnection);

    player.setAudioOutput(&speaker_.emplace());
    // One of Qt's backends plays no source that lacks a name.
    player.setSourceDevice(&source_, QUrl("sound.mp3"));
    player.play();
}

void Playback::finish(const SoundEnd& end)
{
    if (const auto done = std::exchange(done_, {}))
        done(end);
}

} // namespace tindrel::native
