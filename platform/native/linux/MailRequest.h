#pragma once

#include "platform/native/linux/Bus.h"

#include <QDBusServiceWatcher>

namespace tindrel::native {

/// Asks the desktop portal to open a new mail with a file attached.
class MailRequest {
public:
    enum class Outcome { Composed, Cancelled, Failed, NoPortal };

    /// `done` comes once, as a later event, and may destroy the request.
    MailRequest(const QString& subject, const QString& attachment, std::function<void(Outcome)> done);

private:
    void finish(Outcome outcome);

    std::function<void(Outcome)> done_;
    QString token_;
    BusListener response_;
    QDBusServiceWatcher portalWatcher_;
};

} // namespace tindrel::native
