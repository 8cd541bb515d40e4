#pragma once

#include <optional>
#include <string>
#include <vector>

// The arithmetic of the caliper and the ruler: where the marks lie, and what a span reads.
namespace tindrel {

/// How lengths are laid out on the screen.
struct Graduation {
    /// Pixels per inch.
    double dpi = 0;
    bool metric = true;
};

/// From the longest tick to the shortest.
enum class TickSize { Long, Middle, Short, Shortest };

struct Mark {
    /// Pixels from the scale's zero.
    double offset = 0;
    TickSize size = TickSize::Long;
    std::optional<int> label;
};

/// The density within limits that keep the number of marks in bounds; the default for what is no number.
double usableDensity(double dpi);

/// The density after a calibration drag of that many pixels downward.
double calibratedDensity(double dpi, double drag);

/// Centimetres with their millimetres, or inches with their sixteenths, for at least that many pixels.
std::vector<Mark> mainScale(Graduation graduation, double length);

/// Fifty steps on 49 millimetres, which read to 0.02 mm. For inches there is the zero alone.
std::vector<Mark> vernierScale(Graduation graduation);

/// What a span of that many pixels reads.
std::string lengthText(Graduation graduation, double span);

} // namespace tindrel
