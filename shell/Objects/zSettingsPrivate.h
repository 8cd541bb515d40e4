#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace tindrel {

/// The settings record. Each field is one row of the table `Settings`.
struct zSettingsPrivate {
    /// The screen's pixels per inch, as calibrated for the caliper and the ruler.
    double DPI = 150;
    /// The countdown's sound, 0 to 9, and its last length in seconds.
    int DefaultAlarm = 0;
    double DefaultAlarmTime = 0;
    /// 0 the caliper (the "shubler"), 1 the ruler.
    int shubler = 0;
    /// 0 metric, 1 imperial.
    int MetricSystem = 0;
    /// Rounding steps, from 0, the finest, to 5.
    int PrecisionMetric = 0;
    int PrecisionImperial = 0;

    /// The names of the fields.
    static std::array<std::string_view, 7> getPropertyNames();
    /// The `type` of a field's row: "int" or "number", and empty for an unknown name.
    static std::string_view typeOf(std::string_view name);

    [[nodiscard]] std::optional<double> get(std::string_view name) const;
    /// The value takes the field's type; an unknown name is ignored.
    void set(std::string_view name, double value);
};

} // namespace tindrel
