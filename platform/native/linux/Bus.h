#pragma once

#include <QDBusConnection>
#include <QDBusMessage>

#include <functional>

namespace tindrel::native {

/// One interface of an object on D-Bus. `QDBusInterface` would wait for the service to describe itself.
struct BusObject {
    QString service;
    QString path;
    QString interface;

    [[nodiscard]] QDBusMessage call(const QString& method, const QVariantList& arguments = {}) const;
};

using BusHandler = std::function<void(const QDBusMessage&)>;

/// Asks whether the service is on the session bus, or can be started there, and asks only the bus itself.
/// The answer comes as a later event, unless `context` has gone by then.
void askWhetherSessionOffers(const QString& service, QObject& context,
                             const std::function<void(bool)>& answer);

/// Calls on the session bus without waiting. The reply or the error comes as a later event, unless
/// `context` has gone by then.
void callAsync(const QDBusMessage& call, QObject& context, BusHandler replied);

/// Hears a signal on the session bus for as long as it lives.
class BusListener final : public QObject {
    Q_OBJECT

public:
    BusListener(const BusObject& sender, const QString& signal, BusHandler handler);

private:
    Q_SLOT void hear(const QDBusMessage& message);

    BusHandler handler_;
};

} // namespace tindrel::native
