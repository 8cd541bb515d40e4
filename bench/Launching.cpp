#include "bench/Bench.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRgb>
#include <QThread>

#include <ctime>
#include <iostream>

namespace tindrel::bench {
namespace {

/// An X display with the size of a phone's, whose pixels can be read.
class Display {
public:
    Display()
    {
        const QString size = QString("%1x%2x24").arg(screenSize.width).arg(screenSize.height);
        server_.start("Xvfb", {"-displayfd", "1", "-screen", "0", size, "-fbdir", folder(), "-noreset"});
        if (server_.waitForReadyRead())
            name_ = ":" + server_.readLine().trimmed();
    }

    ~Display()
    {
        server_.terminate();
        server_.waitForFinished();
    }

    [[nodiscard]] bool works() const { return !name_.isEmpty(); }

    /// The processor time, in milliseconds, that a program beside this one takes until its screen is white.
    double timeUntilWhite(const char* program) const
    {
        QProcessEnvironment environment;
        environment.insert("DISPLAY", name_);
        environment.insert("QT_SCALE_FACTOR", "2"); // as on a phone
        environment.insert("LANG", "C.UTF-8");
        environment.insert("HOME", folder());
        environment.insert("XDG_RUNTIME_DIR", folder());
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(QFileInfo(QFile::symLinkTarget("/proc/self/exe")).path() + "/" + program, {});
        awaitWhite(true);

        clockid_t clock{};
        timespec time{};
        clock_getcpuclockid(static_cast<pid_t>(process.processId()), &clock);
        clock_gettime(clock, &time);
        process.kill();
        process.waitForFinished();
        awaitWhite(false);
        return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
    }

private:
    [[nodiscard]] QString folder() const { return QString::fromStdString(folder_.path()); }

    /// Looks at the left edge, a sixth of the way up. The display's file ends with its pixels.
    void awaitWhite(bool white) const
    {
        QFile pixels(folder() + "/Xvfb_screen0");
        pixels.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
        const qint64 place = pixels.size() - qint64{4} * screenSize.width * (screenSize.height / 6);
        for (const QDeadlineTimer deadline(20s);
             pixels.seek(place) && (pixels.read(3) == "\xFF\xFF\xFF") != white; QThread::msleep(2)) {
            if (deadline.hasExpired())
                qFatal("The program's screen never came");
        }
    }

    sim::TemporaryFolder folder_;
    QProcess server_;
    QString name_;
};

} // namespace

void measureLaunch()
{
    const Display display;
    if (!display.works()) {
        std::cerr << "The launch is not measured: that needs Xvfb.\n";
        return;
    }
    report("processor time to the home screen",
           inTurns([&] { return display.timeUntilWhite("tindrel-bench-bare-window"); },
                   [&] { return display.timeUntilWhite("tindrel"); }),
           4);
}

} // namespace tindrel::bench
