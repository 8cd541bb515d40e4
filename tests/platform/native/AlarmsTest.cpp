/*
 * Tests desktop alarms against a real notification server, dunst, on a virtual X display. A
 * separate program sets most alarms and has ended before the test goes on, while a helper process
 * stays behind to wait and ring. The tests find helpers by the alarm folder in their command lines
 * and ask the server how many notifications it shows. Since other processes do the work, the
 * checks wait for a state to come about.
 */
#include "platform/native/linux/LoginFolder.h"
#include "platform/native/linux/alarms/DesktopAlarms.h"
#include "tests/platform/native/support/Desktop.h"

#include <QDateTime>
#include <QDirIterator>

#include <filesystem>
#include <unistd.h>

namespace tindrel::native {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

/// What an open file of this process is: a path, or such as "pipe:[1234]".
std::string fileOf(const std::filesystem::path& descriptor)
{
    // A descriptor can close while the list is being read; the error code turns that into an empty
    // name instead of an exception.
    std::error_code gone;
    return std::filesystem::read_symlink(descriptor, gone).string();
}

/// With a real notification server on a display of its own.
class AlarmsTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(alarms.available());
        // Xvfb prints the number of the display it took, so dunst can be told where to connect.
        server.emplace("env", QStringList{"DISPLAY=:" + display.awaitLine(), "dunst", "-verbosity", "crit"});
        ASSERT_TRUE(eventually([this] { return alarms.available(); }));
    }

    void TearDown() override
    {
        // Removing the folder has to end the helpers by itself. The server goes afterwards,
        // because helpers end with it too and the check would then prove nothing about the folder.
        QDir(loginFolder("alarms")).removeRecursively();
        EXPECT_TRUE(helpersComeTo(0));
        server.reset();
        EXPECT_TRUE(eventually([this] { return !alarms.available(); }));
    }

    /// From another process, which has ended when this returns.
    static QDateTime setAlarm(int id, Milliseconds delay, const QString& text)
    {
        const QDateTime due = QDateTime::currentDateTime().addMSecs(delay.count());
        run(QCoreApplication::applicationDirPath() + "/set-alarm",
            {QString::number(id), QString::number(due.toMSecsSinceEpoch()), text});
        return due;
    }

    [[nodiscard]] static bool helpersComeTo(int count)
    {
        return eventually([count] {
            int running = 0;
            for (QDirIterator process("/proc", {"[0-9]*"}, QDir::Dirs); process.hasNext();)
                running += contentsOf(process.next() + "/cmdline").contains(loginFolder("alarms").toUtf8());
            return running == count;
        });
    }

    /// The open files of the one helper that runs.
    static std::vector<std::string> helperFiles()
    {
        std::vector<std::string> files;
        for (QDirIterator process("/proc", {"[0-9]*"}, QDir::Dirs); process.hasNext();) {
            const std::filesystem::path folder = process.next().toStdString();
            if (!contentsOf(QString::fromStdString(folder / "cmdline"))
                     .contains(loginFolder("alarms").toUtf8()))
                continue;
            for (const auto& descriptor : std::filesystem::directory_iterator(folder / "fd", {}))
                files.push_back(fileOf(descriptor.path()));
        }
        return files;
    }

    [[nodiscard]] static bool shownComeTo(int count)
    {
        return eventually([count] { return run("dunstctl", {"count", "displayed"}).toInt() == count; });
    }

    // Declared before the server, so that it is destroyed after it and the server never outlives
    // its display.
    Daemon display{"Xvfb", {"-displayfd", "1", "-screen", "0", "480x854x24", "-nolisten", "tcp"}};
    std::optional<Daemon> server;
    DesktopAlarms alarms;
};

TEST_F(AlarmsTest, RingsOnTimeAfterTheAppHasQuitUntilItIsDismissed)
{
    const Speaker speaker(Speaker::Kind::Stuck);
    const QDateTime due = setAlarm(355, 2s, "Glue is dry");
    ASSERT_TRUE(shownComeTo(1));
    // The notification may be noticed late, but seeing it before the due time means that it rang
    // too early.
    EXPECT_GE(QDateTime::currentDateTime(), due);
    EXPECT_TRUE(eventually([&] { return speaker.playing(); }));

    run("dunstctl", {"close"});
    EXPECT_TRUE(helpersComeTo(0));
    EXPECT_THAT(run("dunstctl", {"history"}).toStdString(), HasSubstr("Glue is dry"));
    EXPECT_FALSE(QDirIterator(loginFolder("alarms"), QDir::Files, QDirIterator::Subdirectories).hasNext());
}

TEST_F(AlarmsTest, ANewAlarmReplacesTheOneWithItsIdPendingOrRinging)
{
    setAlarm(7, 1h, "Another id");
    setAlarm(355, 1h, "First");
    // Three alarms with two ids leave two helpers: this one takes the place of the pending
    // "First", and "Third" later takes down the one that is showing.
    setAlarm(355, 0s, "Second");
    EXPECT_TRUE(shownComeTo(1));
    EXPECT_TRUE(helpersComeTo(2));

    setAlarm(355, 1h, "Third");
    EXPECT_TRUE(shownComeTo(0));
    alarms.cancel(355);
    EXPECT_TRUE(helpersComeTo(1));
    alarms.cancel(7);
    EXPECT_TRUE(helpersComeTo(0));
}

TEST_F(AlarmsTest, SelectingTheNotificationEndsTheAlarmAndTellsTheApp)
{
    const Speaker speaker(Speaker::Kind::Stuck);
    Answers<int> selections;
    alarms.setUp({.selected = {selections, selections.collector()}});
    setAlarm(355, 0s, "Glue is dry");
    ASSERT_TRUE(shownComeTo(1));
    ASSERT_TRUE(eventually([&] { return speaker.playing(); }));

    run("dunstctl", {"action"});
    EXPECT_EQ(selections.take(), 355);
    EXPECT_TRUE(shownComeTo(0));
    EXPECT_TRUE(helpersComeTo(0));
}

TEST_F(AlarmsTest, TheHelperHoldsNoneOfTheFilesThatTheAppWasGiven)
{
    // Such as a pipe of whatever started the app, which would stay open for as long as the countdown runs.
    std::array<int, 2> pipe{};
    // Plain pipe() sets no close-on-exec flag, so both ends can pass on to programs started from
    // here.
    ASSERT_EQ(::pipe(pipe.data()), 0);
    // Both ends read as the same "pipe:[number]", so looking for one covers the other.
    const std::string inherited = fileOf("/proc/self/fd/" + std::to_string(pipe[0]));

    setAlarm(355, 1h, "Pending");
    // Without a running helper the list of files would be empty, and the next check would pass
    // without showing anything.
    ASSERT_TRUE(helpersComeTo(1));
    EXPECT_THAT(helperFiles(), Not(Contains(inherited)));
    for (const int end : pipe)
        ::close(end);
}

TEST_F(AlarmsTest, TheHelperDoesNotOutstayTheServer)
{
    setAlarm(355, 0s, "Shown");
    ASSERT_TRUE(shownComeTo(1));
    server.reset();
    EXPECT_TRUE(helpersComeTo(0));

    // An alarm that falls due with no server to show it must not leave a helper waiting either.
    setAlarm(355, 0s, "Never shown");
    EXPECT_TRUE(helpersComeTo(0));
}

} // namespace
} // namespace tindrel::native
