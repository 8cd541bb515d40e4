/*
 * Starts Qt and the devices, then drives the app's runtime from one single-shot timer on the main
 * thread. A turn runs what is due, presents the result and sets the timer for the next due time,
 * or leaves it idle if there is none. A call to `wake` brings the next turn forward. The runtime's
 * clock counts from the host's construction.
 */
#include "platform/native/NativeApp.h"

#include "platform/native/MediaBackend.h"
#include "platform/native/NativeDevices.h"
#include "platform/native/window/AppWindow.h"
#include "runtime/files/PictureFiles.h"
#include "runtime/qt/Conversions.h"

#include <QApplication>
#include <QIcon>
#include <QStandardPaths>
#include <QTimer>

#include <ctime>

namespace tindrel::native {
namespace {

/// Unlike the standard's steady clock this one goes on while the device sleeps, as a stopwatch must.
Milliseconds timeSinceBoot()
{
    timespec time{};
    clock_gettime(CLOCK_BOOTTIME, &time);
    // Rounds down to whole milliseconds: 5 s and 1,999,999 ns give 5001 ms.
    return std::chrono::seconds{time.tv_sec} +
           std::chrono::floor<Milliseconds>(std::chrono::nanoseconds{time.tv_nsec});
}

std::string folder(QStandardPaths::StandardLocation location)
{
    return QStandardPaths::writableLocation(location).toStdString();
}

class NativeHost final : public Host {
public:
    explicit NativeHost(Devices& devices) : runtime_(*this, devices)
    {
        timer_.setSingleShot(true);
        timer_.setTimerType(Qt::PreciseTimer);
        timer_.callOnTimeout([this] { turn(); });
    }

    void start(const Action& launch)
    {
        // The app goes on the stage before the window opens, and the first turn follows directly
        // instead of waiting for the timer.
        launch();
        window_.setIcon(QPixmap::fromImage(readPicture("app:/brand/icon.png").scaled({128, 128}).image()));
        window_.open();
        turn();
    }

    const SystemInfo& info() const override { return info_; }
    Milliseconds now() const override { return timeSinceBoot() - launched_; }
    std::chrono::system_clock::time_point wallClock() const override
    {
        return std::chrono::system_clock::now();
    }

    void wake() override
    {
        // The flag is set from the first wake to the end of the turn, so repeated wakes start the
        // timer once. A wake from inside a turn starts nothing; the turn's own look at `nextDue`
        // decides what follows.
        if (!std::exchange(awake_, true))
            timer_.start(0);
    }

    void quit() override { QCoreApplication::exit(0); }

private:
    /// Runs what is due and shows the result, then sleeps until more is due or an event wakes it.
    void turn()
    {
        awake_ = true;
        runtime_.runDue();
        window_.present();
        awake_ = false;

        // What fell due during the turn would give a negative wait: due at 1000 with the clock at
        // 1016 is -16, which becomes 0.
        if (const auto due = runtime_.nextDue())
            timer_.start(std::max(*due - now(), 0ms));
    }

    SystemInfo info_{.osName = QSysInfo::kernelType().toStdString(),
                     .screen = AppWindow::screenForApp(),
                     .storageFolder = folder(QStandardPaths::AppDataLocation),
                     .documentsFolder = folder(QStandardPaths::DocumentsLocation)};
    Milliseconds launched_ = timeSinceBoot();
    QTimer timer_;
    bool awake_ = false;
    // Gets a reference to this host while it is being built, so the info, clock and timer are
    // declared before it. The screen and window refer to it and come after, so that they are
    // destroyed first.
    Runtime runtime_;
    Screen screen_{runtime_.stage()};
    AppWindow window_{runtime_, screen_};
};

} // namespace

int run(std::string_view name, const Action& launch)
{
    chooseMediaBackend();

    // Qt is shown no command line: the program takes no options.
    QByteArray program = toQt(name).toLower().toUtf8();
    // QApplication keeps references to both of these, so they have to outlive it.
    int argc = 1;
    std::array<char*, 2> argv{program.data(), nullptr};
    const QApplication application(argc, argv.data()); // with widgets, for the file dialogs
    QGuiApplication::setApplicationName(program);
    QGuiApplication::setDesktopFileName(program);
    QGuiApplication::setApplicationDisplayName(toQt(name));

    // Outlives the host, whose runtime refers to it.
    Devices devices;
    installDevices(devices);
    NativeHost host(devices);
    host.start(launch);
    return QGuiApplication::exec();
}

} // namespace tindrel::native
