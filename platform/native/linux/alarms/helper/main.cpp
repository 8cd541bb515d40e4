// tindrel-alarm FILE: waits for the alarm in that file and rings it. It ends, and the file goes, when the
// alarm has been answered; it also ends when somebody else deletes the file.

#include "platform/native/linux/alarms/helper/Ringing.h"
#include "platform/native/linux/alarms/helper/WallClockTimer.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileSystemWatcher>

#include <unistd.h>

namespace tindrel::native {
namespace {

std::optional<Alarm> readAlarm(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? Alarm::fromBytes(file.readAll()) : std::nullopt;
}

int keepAlarm(const QString& path)
{
    // Watches before it reads, so that no deletion slips through between the two.
    const QFileSystemWatcher watcher({path});
    QObject::connect(&watcher, &QFileSystemWatcher::fileChanged, [&] {
        if (!QFile::exists(path))
            QCoreApplication::quit();
    });
    const std::optional<Alarm> alarm = readAlarm(path);
    if (!alarm)
        return EXIT_FAILURE;

    std::optional<Ringing> ringing;
    const WallClockTimer timer(Milliseconds{alarm->fireAt}, [&] {
        if (QFile::exists(path))
            ringing.emplace(*alarm, QCoreApplication::quit);
        else
            QCoreApplication::quit();
    });
    const int exitCode = timer.running() ? QCoreApplication::exec() : EXIT_FAILURE;
    QFile::remove(path);
    return exitCode;
}

} // namespace
} // namespace tindrel::native

int main(int argc, char** argv)
{
    // It may wait for hours, and must not hold open what the app had been given, such as a terminal's pipe.
    close_range(STDERR_FILENO + 1, ~0U, 0);
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 2) {
        qWarning("Tindrel starts this program by itself, to ring a countdown's alarm.");
        return EXIT_FAILURE;
    }
    return tindrel::native::keepAlarm(arguments[1]);
}
