/*
 * Reports screen views and events as form posts to one address. Each report is merged with the
 * tracker's parameters and encoded on the caller's thread, then queued for a network manager that
 * lives on the tracker's own thread.
 */
#include "platform/native/HttpAnalytics.h"

#include "runtime/qt/Conversions.h"

#include <QLocale>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QThread>

namespace tindrel::native {
namespace {

using Form = QMap<QString, QString>;

// Names and values are encoded apart, so a value "a&b" travels as "a%26b" and cannot split the
// field. The map is sorted, so the fields come in the order of their names.
QByteArray encode(const Form& form)
{
    QByteArrayList fields;
    for (const auto& [name, value] : form.asKeyValueRange())
        fields.append(QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value));
    return fields.join('&');
}

/// Sends from a thread of its own: even an asynchronous post first waits for the proxy settings and for the
/// certificates to load.
class HttpTracker final : public AnalyticsTracker {
public:
    HttpTracker(const QUrl& address, const QString& propertyId)
        : request_(address), parameters_{{"property", propertyId}}
    {
        request_.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
        request_.setTransferTimeout();
        // No one keeps the replies, so the manager has to delete them itself. Set before the move,
        // while the manager still belongs to this thread.
        network_->setAutoDeleteReplies(true);
        network_->moveToThread(&thread_);
        thread_.start();
    }

    ~HttpTracker() override
    {
        network_.release()->deleteLater(); // by its thread, as that ends
        thread_.quit();
        // A QThread must not be destroyed while it runs, so the destructor waits for it to end.
        thread_.wait();
    }

    void setParameter(std::string_view name, std::string_view value) override
    {
        // The app writes a name as it stands in a query: "&uid".
        parameters_[toQt(name).remove('&')] = toQt(value);
    }

    void sendScreenView(std::string_view screenName) override
    {
        post({{"type", "screen-view"}, {"name", toQt(screenName)}});
    }

    void sendEvent(std::string_view category, std::string_view action, double value) override
    {
        post({{"type", "event"},
              {"category", toQt(category)},
              {"action", toQt(action)},
              {"value", QString::number(value, 'f', QLocale::FloatingPointShortest)}});
    }

private:
    void post(Form report)
    {
        // Where a report and the parameters share a name, the parameter's value wins.
        report.insert(parameters_);
        // The manager is the context object, so the call runs on its thread. Request and body are
        // copied in, and a later `setParameter` does not alter a queued report.
        QMetaObject::invokeMethod(network_.get(), [network = network_.get(), request = request_,
                                                   body = encode(report)] { network->post(request, body); });
    }

    QNetworkRequest request_;
    Form parameters_;
    QThread thread_;
    std::unique_ptr<QNetworkAccessManager> network_ = std::make_unique<QNetworkAccessManager>();
};

} // namespace

std::unique_ptr<AnalyticsTracker> HttpAnalytics::trackerFor(std::string_view propertyId)
{
    // Without an address or a property there is no tracker, and callers get null.
    if (address_.empty() || propertyId.empty())
        return nullptr;
    return std::make_unique<HttpTracker>(QUrl(toQt(address_)), toQt(propertyId));
}

} // namespace tindrel::native
