#pragma once

#include "runtime/devices/Services.h"

namespace tindrel::native {

/// Posts each report to a web address as a form: `property`, the tracker's parameters, and either
/// `type=screen-view` with `name` or `type=event` with `category`, `action` and `value`. A report that
/// does not arrive is lost.
class HttpAnalytics final : public AnalyticsService {
public:
    explicit HttpAnalytics(std::string address) : address_(std::move(address)) {}

    /// Null unless there are both an address and an identifier.
    std::unique_ptr<AnalyticsTracker> trackerFor(std::string_view propertyId) override;

private:
    std::string address_;
};

} // namespace tindrel::native
