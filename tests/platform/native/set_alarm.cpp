// set-alarm ID MILLISECONDS_SINCE_1970 TEXT: an app that schedules an alarm and quits.

#include "platform/native/linux/alarms/DesktopAlarms.h"
#include "runtime/files/Files.h"

#include <QCoreApplication>

int main(int argc, char** argv)
{
    using namespace tindrel;

    const QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName("tindrel");
    mountAppFiles();

    const QStringList arguments = QCoreApplication::arguments();
    // `value` gives an empty string for an argument that is not there, and the conversions give 0
    // for text that is no number, so such input becomes id 0 or the start of 1970.
    const Notification alarm{
        .id = arguments.value(1).toInt(),
        .fireAt = std::chrono::system_clock::time_point{Milliseconds{arguments.value(2).toLongLong()}},
        .repeat = 9,
        .title = arguments.value(3).toStdString(),
        .sound = "notification/sound/Alarm01"};
    // The exit status is how the caller learns whether the alarm was scheduled.
    return native::DesktopAlarms{}.schedule(alarm) ? EXIT_SUCCESS : EXIT_FAILURE;
}
