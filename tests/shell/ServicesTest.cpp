/*
 * Checks the services that pass work on to the device: alarms, notification rights, sharing,
 * analytics and the encoding of pictures. The simulated hardware logs what reaches it, and tests
 * set its answers beforehand or restart without a device to see the service cope. Sharing and
 * encoding also have to take down the busy overlay once they are done.
 */
#include "app/Launch.h"
#include "runtime/files/PictureFiles.h"
#include "shell/Main.h"
#include "shell/services/Analytics.h"
#include "shell/services/BitmapEncoder.h"
#include "shell/services/Notificator.h"
#include "shell/services/Sharingz.h"
#include "tests/support/AppTest.h"

namespace tindrel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Services = AppTest;

TEST_F(Services, AnAlarmIsScheduledForAWholeSecondAndCancelledWhenSelected)
{
    // One hour and 30 seconds is 3,630,000 ms, and the log has 101 less; one minute gives 59,899
    // in the same way. The last argument counts sounds from 0, so 0 plays Alarm01 and 9 plays
    // Alarm10.
    EXPECT_TRUE(Notificator::setCountDownAlarm(1, 0, 30, 0));
    EXPECT_TRUE(Notificator::setCountDownAlarm(0, 1, 0, 9));
    EXPECT_THAT(log(), ElementsAre("notification 355 3629899 notification/sound/Alarm01 Time is up!",
                                   "notification 355 59899 notification/sound/Alarm10 Time is up!"));
    hardware().selectNotification(355);
    EXPECT_THAT(hardware().pendingNotifications, IsEmpty());

    restart({.without = {"notifications"}});
    // Without the device the call reports that no alarm was set.
    EXPECT_FALSE(Notificator::setCountDownAlarm(0, 1, 0, 0));
}

TEST_F(Services, TheStartAsksForNotificationsOrOpensTheirSettings)
{
    using enum NotificationService::Authorisation;
    for (const auto status : {NotDetermined, Denied}) {
        switchOn({}, launch);
        // Set after switching on but before the wait, during which the app starts and looks at the
        // status.
        hardware().notificationStatus = status;
        wait(startTime);
        // An undecided status is asked about and granted. A refusal stays as it is, and the
        // settings are opened once instead.
        EXPECT_EQ(hardware().notificationStatus, status == Denied ? Denied : Authorised);
        EXPECT_EQ(hardware().notificationSettingsOpened, status == Denied ? 1 : 0);
    }
}

TEST_F(Services, SharingIsBusyUntilItsAnswerAndShowsAFailureAsReported)
{
    const Picture picture = phone().screenshot();
    Sharingz::shareImage(picture, "Kitchen");
    EXPECT_TRUE(showsNamed("LevelL"));
    // Passes no time but lets the answer that is due arrive. Until then the overlay must be up.
    wait(0ms);
    EXPECT_FALSE(showsNamed("LevelL"));
    EXPECT_THAT(log(), ElementsAre("share Kitchen 480 854"));

    // The reason contains characters of markup, which must appear as they are and not be read as a
    // tag or an entity.
    hardware().shareAnswer = {ShareAnswer::Outcome::Failed, "no <mail> & no luck"};
    Sharingz::shareImage(picture, "");
    wait(0ms);
    EXPECT_THAT(texts("Level5"), ElementsAre("Sharing failed : no <mail> & no luck", "OK"));
}

TEST_F(Services, WithoutTheirDevicesTheyDoNothing)
{
    EXPECT_THAT(hardware().analyticsParameters, ElementsAre(testing::Pair("&uid", "user1")));

    restart({.without = {"analytics", "share"}});
    Analytics::pageOpen("page");
    Analytics::setAction("category", "action");
    Sharingz::shareImage(phone().screenshot(), "");
    // With nothing to answer, an overlay put up here would have nobody to take it down.
    EXPECT_FALSE(showsNamed("LevelL"));
    EXPECT_THAT(log(), IsEmpty());
}

TEST_F(Services, TheBuiltInEncoderStepsInForOneThatFails)
{
    struct Encoder : ImageEncoder {
        bool available() override { return true; }
        std::optional<Bytes> encode(const Picture& /*picture*/, double /*quality*/) override
        {
            return result;
        }
        // The test changes this through the reference that `install` returns, to switch the
        // device's encoder from working to failing.
        std::optional<Bytes> result = "the device's";
    };
    auto& encoder = devices().imageEncoder.install<Encoder>();
    const Picture picture = phone().screenshot();
    EXPECT_EQ(BitmapEncoder::encode(picture), "the device's");

    // No value means that encoding failed, although the encoder still calls itself available.
    encoder.result.reset();
    Main::showHourGlass();
    // The fallback must give the same bytes as a JPEG of quality 60.
    EXPECT_TRUE(BitmapEncoder::encode(picture) == encodeJpeg(picture, 60).value());
    EXPECT_FALSE(showsNamed("LevelL"));
    // An empty picture yields nothing, from the fallback either.
    EXPECT_EQ(BitmapEncoder::encode({}), std::nullopt);
}

} // namespace
} // namespace tindrel
