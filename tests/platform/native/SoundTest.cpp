/*
 * Plays sounds through the system's audio against speakers that the tests plug in and remove, and
 * checks how and when each sound reports its end. The results arrive later as events, gathered in
 * `ends`.
 */
#include "platform/native/sound/SystemSound.h"
#include "tests/platform/native/support/Desktop.h"

namespace tindrel::native {
namespace {

class SoundTest : public testing::Test {
protected:
    Connection play(std::string_view locator = "app:/notification/sound/Alarm01.mp3")
    {
        return sound.play(ends, locator, ends.collector());
    }

    SystemSound sound;
    Answers<SoundEnd> ends;
};

TEST_F(SoundTest, PlaysAnAlarmToItsEnd)
{
    const Speaker speaker(Speaker::Kind::Working);
    const auto start = std::chrono::steady_clock::now();
    const Connection playing = play();

    EXPECT_EQ(ends.take().error, std::nullopt);
    // The lower bound shows that the alarm was really played and not just reported as ended.
    EXPECT_GT(std::chrono::steady_clock::now() - start, 3s);
    EXPECT_FALSE(playing.active());
}

TEST_F(SoundTest, StopsOrNeverStartsWhenItsConnectionEnds)
{
    const Speaker speaker(Speaker::Kind::Stuck);
    play().cancel();
    const Connection playing = play();
    EXPECT_TRUE(eventually([&] { return speaker.playing(); }));

    playing.cancel();
    EXPECT_TRUE(eventually([&] { return !speaker.playing(); }));
    // Leaves time for a late report: a sound that was cancelled must not report an end.
    idle(50ms);
    EXPECT_TRUE(ends.empty());
}

TEST_F(SoundTest, ABadFileIsAnErrorButNoSpeakerIsNone)
{
    // No speaker is plugged in yet. The end still comes, without an error, but only through the
    // event loop and not from within `play`.
    play();
    EXPECT_TRUE(ends.empty());
    EXPECT_EQ(ends.take().error, std::nullopt);

    const Speaker speaker(Speaker::Kind::Working);
    const QTemporaryDir folder;
    writeTo(folder.filePath("garbage.mp3"), QByteArray(20'000, '\x01'));
    for (const char* const file : {"missing.mp3", "garbage.mp3"}) {
        play(fileLocator(folder.filePath(file).toStdString()));
        EXPECT_NE(ends.take().error, std::nullopt) << file;
    }
}

} // namespace
} // namespace tindrel::native
