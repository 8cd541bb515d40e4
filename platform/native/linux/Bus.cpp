/*
 * Builds D-Bus calls, sends them without blocking and passes signals on to handlers.
 * askWhetherSessionOffers() is made of one or two callAsync() calls, each tied to a context object
 * whose end also ends the wait. A BusListener does the same for signals, with itself as the
 * receiver.
 */
#include "platform/native/linux/Bus.h"

#include <QDBusPendingCallWatcher>

#include <memory>

namespace tindrel::native {

QDBusMessage BusObject::call(const QString& method, const QVariantList& arguments) const
{
    QDBusMessage message = QDBusMessage::createMethodCall(service, path, interface, method);
    message.setArguments(arguments);
    return message;
}

void askWhetherSessionOffers(const QString& service, QObject& context,
                             const std::function<void(bool)>& answer)
{
    const BusObject bus{"org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus"};
    // An error, or a reply without a list, counts as a list that lacks the service.
    const auto names = [service](const QDBusMessage& reply) {
        return reply.type() == QDBusMessage::ReplyMessage &&
               reply.arguments().value(0).toStringList().contains(service);
    };
    // A service that is not running may still be one that the bus can start, so the second list is
    // asked for only when the first lacks the name.
    callAsync(bus.call("ListNames"), context, [=, &context](const QDBusMessage& running) {
        if (names(running))
            answer(true);
        else
            callAsync(bus.call("ListActivatableNames"), context,
                      [=](const QDBusMessage& startable) { answer(names(startable)); });
    });
}

void callAsync(const QDBusMessage& call, QObject& context, BusHandler replied)
{
    const QDBusConnection bus = QDBusConnection::sessionBus();
    // Qt never finishes a call that it had no bus to send on.
    const QDBusPendingCall pending =
        bus.isConnected()
            ? bus.asyncCall(call)
            : QDBusPendingCall::fromError({QDBusError::Disconnected, "there is no session bus"});

    // Owned by the context.
    const auto* const watcher = std::make_unique<QDBusPendingCallWatcher>(pending, &context).release();
    // Queued, so that the handler runs after the watcher's signal has returned. It may then
    // destroy the context, and the watcher with it.
    QObject::connect(
        watcher, &QDBusPendingCallWatcher::finished, &context,
        [watcher, replied = std::move(replied)] { replied(watcher->reply()); }, Qt::QueuedConnection);
}

BusListener::BusListener(const BusObject& sender, const QString& signal, BusHandler handler)
    : handler_(std::move(handler))
{
    // An empty service name matches any sender. The slot is found by its text at run time, so a
    // change to hear() must be made here too.
    QDBusConnection::sessionBus().connect(sender.service, sender.path, sender.interface, signal, this,
                                          SLOT(hear(QDBusMessage)));
}

void BusListener::hear(const QDBusMessage& message)
{
    // Calls a copy, so that the handler may destroy this listener.
    BusHandler{handler_}(message);
}

} // namespace tindrel::native
