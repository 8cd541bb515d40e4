#pragma once

#include <string_view>

/// Reports screen views and events. Before `startMe`, and without such a service, it does nothing.
namespace tindrel::Analytics {

void startMe(std::string_view propertyId, int userNumber);
void pageOpen(std::string_view page);
void setAction(std::string_view category, std::string_view action, double value = 0);

} // namespace tindrel::Analytics
