/*
 * Asks the desktop portal for a new mail and reduces what may follow to one outcome. The
 * constructor listens for the response and watches the portal before it sends the call. An error
 * reply, a response or the loss of the portal each lead to finish(), where the first to come wins.
 */
#include "platform/native/linux/MailRequest.h"

#include <QDBusMetaType>
#include <QDBusUnixFileDescriptor>
#include <QFile>
#include <QUuid>

#include <utility>

namespace tindrel::native {
namespace {

constexpr auto portalService = "org.freedesktop.portal.Desktop";
constexpr auto portalPath = "/org/freedesktop/portal/desktop";

/// The object that will carry the answer. Its path is known beforehand, so that no answer is missed.
BusObject requestObject(const QString& token)
{
    // The connection's name, such as ":1.42", becomes "1_42" in the path.
    const QString sender = QDBusConnection::sessionBus().baseService().mid(1).replace('.', '_');
    return {portalService, QString("%1/request/%2/%3").arg(portalPath, sender, token),
            "org.freedesktop.portal.Request"};
}

MailRequest::Outcome outcomeOf(const QDBusMessage& response)
{
    using enum MailRequest::Outcome;
    const uint code = response.arguments().value(0).toUInt();
    return code == 0 ? Composed : code == 1 ? Cancelled : Failed;
}

QVariant descriptorsOf(const QString& path)
{
    // Qt can put this list into a message only once its type is registered.
    qDBusRegisterMetaType<QList<QDBusUnixFileDescriptor>>();
    QList<QDBusUnixFileDescriptor> descriptors;
    // The descriptor object keeps a duplicate of the handle, so the file may close at the end of
    // this block.
    if (QFile file(path); file.open(QIODevice::ReadOnly))
        descriptors.emplace_back(file.handle());
    return QVariant::fromValue(descriptors);
}

} // namespace

MailRequest::MailRequest(const QString& subject, const QString& attachment, std::function<void(Outcome)> done)
    : done_(std::move(done)), token_(QUuid::createUuid().toString(QUuid::Id128)),
      response_(requestObject(token_), "Response",
                [this](const auto& message) { finish(outcomeOf(message)); }),
      portalWatcher_(portalService, QDBusConnection::sessionBus())
{
    // A portal that goes away after taking the call would send no response, and the caller would
    // wait for ever. Queued, because the callback may destroy the watcher.
    QObject::connect(
        &portalWatcher_, &QDBusServiceWatcher::serviceUnregistered, &response_,
        [this] { finish(Outcome::Failed); }, Qt::QueuedConnection);

    const BusObject portal{portalService, portalPath, "org.freedesktop.portal.Email"};
    const QVariantMap options{
        {"handle_token", token_}, {"subject", subject}, {"attachment_fds", descriptorsOf(attachment)}};
    // A normal reply only says that the portal took the request; the outcome follows in the
    // response signal.
    callAsync(portal.call("ComposeEmail", {QString{}, options}), response_, [this](const auto& reply) {
        if (reply.type() != QDBusMessage::ReplyMessage)
            finish(Outcome::NoPortal);
    });
}

void MailRequest::finish(Outcome outcome)
{
    // Emptying done_ makes later outcomes do nothing, and the local variable keeps the function
    // alive if it destroys this request.
    if (const auto done = std::exchange(done_, {}))
        done(outcome);
}

} // namespace tindrel::native
