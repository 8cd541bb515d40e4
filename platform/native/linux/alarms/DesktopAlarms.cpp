/*
 * Schedules each alarm by writing it to a file and starting a helper program with that file's
 * path. The files lie in one folder per id, which is how schedule() replaces an earlier alarm and
 * cancel() finds it. Whether there is a notification server is learned from late bus answers, kept
 * in serverFound_, and a separate listener passes on the helpers' selection signals.
 */
#include "platform/native/linux/alarms/DesktopAlarms.h"

#include "platform/native/linux/LoginFolder.h"
#include "platform/native/linux/alarms/Alarm.h"
#include "runtime/files/Files.h"
#include "runtime/qt/Conversions.h"

#include <QDir>
#include <QGuiApplication>
#include <QProcess>
#include <QUuid>

namespace tindrel::native {
namespace {

QString helperProgram()
{
    return QCoreApplication::applicationDirPath() + "/tindrel-alarm";
}

/// Holds the file of the one alarm with this id.
QString folderOf(int id)
{
    return loginFolder("alarms/" + QString::number(id));
}

// An empty name matches no file, so that every alarm file of this id goes, as cancel() needs.
void cancelAllBut(int id, const QString& keptFile)
{
    QDir folder(folderOf(id));
    for (const QString& file : folder.entryList(QDir::Files)) {
        if (file != keptFile)
            folder.remove(file);
    }
}

Alarm alarmOf(const Notification& notification)
{
    // Rounds the time up, so that the alarm is not early: 1000.2 ms becomes 1001. A sound that
    // cannot be read leaves mp3 empty.
    return {.id = notification.id,
            .fireAt = std::chrono::ceil<Milliseconds>(notification.fireAt.time_since_epoch()).count(),
            .appName = QGuiApplication::applicationDisplayName(),
            .desktopEntry = QGuiApplication::desktopFileName(),
            .title = toQt(notification.title),
            .body = toQt(notification.body),
            .mp3 = QByteArray::fromStdString(readFile("app:/" + notification.sound + ".mp3").value_or(""))};
}

bool startHelper(const QString& alarmFile)
{
    QProcess helper;
    helper.setProgram(helperProgram());
    helper.setArguments({alarmFile});
    // For hours, perhaps: it must hold neither the app's folder nor its terminal or pipes.
    helper.setWorkingDirectory(QDir::rootPath());
    helper.setStandardInputFile(QProcess::nullDevice());
    helper.setStandardOutputFile(QProcess::nullDevice());
    helper.setStandardErrorFile(QProcess::nullDevice());
    // Detached, since a helper that belonged to this QProcess would be killed when the function
    // returns.
    return helper.startDetached();
}

} // namespace

DesktopAlarms::DesktopAlarms()
{
    lookForServer();
}

bool DesktopAlarms::available()
{
    // Says what the bus said last, and asks it again: a server that comes or goes is noticed a moment later.
    lookForServer();
    // False until the first answer is in, even where there is a server.
    return serverFound_ && QFileInfo(helperProgram()).isExecutable();
}

void DesktopAlarms::lookForServer()
{
    // Lets only one question be under way. The answer clears the flag, and callAsync() gives one
    // even without a bus.
    if (std::exchange(looking_, true))
        return;
    askWhetherSessionOffers(notificationServer().service, busAnswers_, [this](bool found) {
        serverFound_ = found;
        looking_ = false;
    });
}

void DesktopAlarms::setUp(const Setup& setup)
{
    // A second setUp() replaces the earlier listener, so that a selection is not reported twice.
    selections_.emplace(alarmHelpers(), alarmSelectedSignal,
                        [selected = setup.selected](const QDBusMessage& signal) {
                            selected(signal.arguments().value(0).toInt());
                        });
}

bool DesktopAlarms::schedule(const Notification& notification)
{
    const QString folder = folderOf(notification.id);
    const QString name = QUuid::createUuid().toString(QUuid::Id128);
    const QString file = folder + '/' + name;
    // The file must be complete before the helper starts, since its path is all that the helper is
    // given. If a step fails, only the new file is removed and an earlier alarm with this id still
    // stands.
    if (!makeFolder(folder.toStdString()) ||
        !writeFile(file.toStdString(), alarmOf(notification).toBytes().toStdString()) || !startHelper(file)) {
        QFile::remove(file);
        return false;
    }
    // Only now that the new helper has started do the older files go, which cancels their alarms.
    cancelAllBut(notification.id, name);
    return true;
}

void DesktopAlarms::cancel(int id)
{
    cancelAllBut(id, {});
}

} // namespace tindrel::native
