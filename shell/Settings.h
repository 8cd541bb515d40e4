#pragma once

#include <string_view>

// The settings as the screens use them.

namespace tindrel {

enum class UnitSystem { Metric, Imperial };

/// What the setting `MetricSystem` says. Despite its name it is 0 for metric.
UnitSystem chosenUnitSystem();

/// Changes a setting and saves the record. If that fails, a toast says that the change will not last.
void changeSetting(std::string_view name, double value);

/// The same for a setting that is either 0 or 1.
void toggleSetting(std::string_view name);

} // namespace tindrel
