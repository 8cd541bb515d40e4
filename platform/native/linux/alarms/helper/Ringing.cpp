/*
 * Shows an alarm's notification, plays its sound and calls over_ when both have ended or the user
 * has selected the notification. number_ is set while the notification is up and sound_ while the
 * sound plays; whichever ends last makes the call. Bus signals, the loss of the bus or server, and
 * the end of the sound drive these changes.
 */
#include "platform/native/linux/alarms/helper/Ringing.h"

#include <QDBusReply>

namespace tindrel::native {
namespace {

constexpr int serverTimeoutMs = 10'000;
constexpr uchar criticalUrgency = 2;
constexpr int neverExpires = 0;
constexpr uint replacesNone = 0;
constexpr uint dismissedByUser = 2;

/// Waits for the notification's number, without which it could not be taken away again.
std::optional<uint> post(const Alarm& alarm)
{
    // The action "default" is a tap on the notification itself.
    const QStringList actions{"default", "OK"};
    // Many servers play no sound, so none is asked to.
    const QVariantMap hints{{"urgency", QVariant::fromValue(criticalUrgency)},
                            {"desktop-entry", alarm.desktopEntry},
                            {"suppress-sound", true}};
    const QDBusMessage call =
        notificationServer().call("Notify", {alarm.appName, replacesNone, alarm.desktopEntry, alarm.title,
                                             alarm.body, actions, hints, neverExpires});
    // Blocks for up to ten seconds. An error or a timeout gives no number, and the alarm then goes
    // on with its sound alone.
    const QDBusReply<uint> number = QDBusConnection::sessionBus().call(call, QDBus::Block, serverTimeoutMs);
    return number.isValid() ? std::optional{number.value()} : std::nullopt;
}

BusObject ownConnection()
{
    // The D-Bus library itself raises this signal when the connection is lost, so it comes from no
    // service.
    return {{}, "/org/freedesktop/DBus/Local", "org.freedesktop.DBus.Local"};
}

} // namespace

Ringing::Ringing(const Alarm& alarm, Action over)
    : alarmId_(alarm.id), over_(std::move(over)),
      selections_(notificationServer(), "ActionInvoked", std::bind_front(&Ringing::selected, this)),
      closings_(notificationServer(), "NotificationClosed", std::bind_front(&Ringing::closed, this)),
      busLoss_(ownConnection(), "Disconnected", [this](const auto&) { notificationGone(); }),
      serverWatcher_(notificationServer().service, QDBusConnection::sessionBus())
{
    QObject::connect(&serverWatcher_, &QDBusServiceWatcher::serviceUnregistered,
                     [this] { notificationGone(); });
    // The listeners are in place before the notification goes up, so that a quick tap on it is not
    // missed.
    number_ = post(alarm);
    sound_.emplace(alarm.mp3, [this](const SoundEnd&) { soundEnded(); });
}

Ringing::~Ringing()
{
    // Without a number, the notification was never shown or is gone already.
    if (number_)
        QDBusConnection::sessionBus().call(notificationServer().call("CloseNotification", {*number_}));
}

void Ringing::selected(const QDBusMessage& signal)
{
    if (!isOurs(signal))
        return;
    const BusObject helper = alarmHelpers();
    QDBusConnection::sessionBus().send(
        QDBusMessage::createSignal(helper.path, helper.interface, alarmSelectedSignal) << alarmId_);
    // number_ is still set, so the destructor will also take the notification down.
    over_();
}

void Ringing::closed(const QDBusMessage& signal)
{
    if (!isOurs(signal))
        return;
    // Only a dismissal by the user silences the alarm; if the notification closes for another
    // reason, the sound plays to its end. The reset comes first, so that notificationGone() finds
    // no sound and calls over_.
    if (signal.arguments().value(1).toUInt() == dismissedByUser)
        sound_.reset();
    notificationGone();
}

void Ringing::notificationGone()
{
    number_.reset();
    if (!sound_)
        over_();
}

void Ringing::soundEnded()
{
    sound_.reset();
    if (!number_)
        over_();
}

bool Ringing::isOurs(const QDBusMessage& signal) const
{
    // The server's signals also concern other apps' notifications. An empty number_ equals no
    // number, so signals that come after the notification has gone are ignored.
    return number_ == signal.arguments().value(0).toUInt();
}

} // namespace tindrel::native
