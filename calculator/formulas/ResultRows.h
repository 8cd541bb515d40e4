#pragma once

#include "calculator/formulas/CalculatorEvents.h"
#include "shell/Settings.h"

namespace tindrel {

/// Collects a formula's results, rounded for display, each followed by its value in related units.
/// Values are in metres or in feet, their squares and their cubes.
class ResultRows {
public:
    explicit ResultRows(UnitSystem system) : metric_(system == UnitSystem::Metric) {}

    void length(std::string_view label, double value);
    void area(std::string_view label, double value);
    /// An area in acres alone.
    void land(std::string_view label, double value);
    void volume(std::string_view label, double value);
    void angle(std::string_view label, double radians);
    void plain(std::string_view label, double value, std::string_view unit);

    [[nodiscard]] std::vector<resultRow> take() { return std::move(rows_); }

private:
    bool metric_;
    std::vector<resultRow> rows_;
};

} // namespace tindrel
