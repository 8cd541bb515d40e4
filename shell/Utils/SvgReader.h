#pragma once

#include "runtime/core/Owner.h"
#include "runtime/display/Paint.h"

#include <string>

namespace pugi {
class xml_node;
}

// Reads the small part of SVG that the app's drawings keep to. Nothing is inherited from groups or styles,
// and whatever else a file holds is passed over.
namespace tindrel::inline dornakUtils::inline Utilities {

/// One element of a drawing. Its kind, `name`, decides which of the measures it has.
struct svgElement {
    std::string name;
    std::optional<Color> fill;
    std::optional<Color> stroke;
    /// The stroke's width.
    double swidth = 0;
    double opacity = 1;
    std::string strokedasharray;
    std::string transform;

    std::string d;                              ///< path
    std::string points;                         ///< polyline and polygon
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;      ///< line
    double cx = 0, cy = 0;                      ///< circle and ellipse
    double r = 0;                               ///< circle
    double rx = 0, ry = 0;                      ///< ellipse
    double x = 0, y = 0, width = 0, height = 0; ///< rect
};

/// How deep groups may nest before they are passed over.
inline constexpr int svgGroupLevels = 3;

/// `node` is the element's name without its prefix. A figure with neither fill nor stroke is filled black.
svgElement readAttr(std::string_view node, const pugi::xml_node& element);

/// The elements below the root in document order, with each group's children in the group's place.
std::vector<svgElement> readSVGFile(const pugi::xml_node& root, int groupLevels = svgGroupLevels);

/// Reads a drawing as a later event. `done` is not called for a file that is missing or is no XML.
void loadSVGFile(Owner& owner, std::string locator, std::function<void(const std::vector<svgElement>&)> done,
                 int groupLevels = svgGroupLevels);

} // namespace tindrel::inline dornakUtils::inline Utilities
