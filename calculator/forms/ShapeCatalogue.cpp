/*
 * Holds the constant tables behind the geometry calculator: the inputs of each shape, and a list
 * that joins them to a title, a drawing and an optional hint. `GeometrySimple` turns the list into
 * its menu and the inputs of one entry into rows. The variable of an input becomes its row's name
 * and the key under which its value reaches the formula, so it has to be unique within a shape and
 * agree with what the formula reads.
 */
#include "calculator/forms/Catalogues.h"

#include "calculator/formulas/measureUnits.h"

namespace tindrel {
namespace {

constexpr formulaInput length(std::string_view title, std::string_view variable)
{
    // No unit is given, because the `twoline` display makes the form choose metres with
    // millimetres or feet with inches.
    return {.title = title, .variable = variable, .display = formulaInput::Display::twoline};
}

// A title names the letter in the drawing, which is not always the variable of the formula.

constexpr formulaInput acreage[]{length("Width", "W"), length("Length", "L")};
// The numbers cross over here: R2 in the drawing is the variable R1, and R1 is R2. Making them
// agree would swap the two diameters in the formula.
constexpr formulaInput barrel[]{length("Middle Diameter (R2)", "R1"),
                                length("Top and Bottom Diameter (R1)", "R2"), length("Height (h)", "H")};
// The area has no unit of its own; the form fills in square metres or square feet when it makes
// the row.
constexpr formulaInput circle[]{{.title = "Area", .variable = "A", .display = formulaInput::Display::area},
                                length("Diameter (R)", "D"),
                                length("Circumference", "C")};
// An angle is a plain number in degrees, so it leaves out the `twoline` display and gets a single
// field in either unit system.
constexpr formulaInput circularSector[]{length("Radius (r)", "R"), {"Angle (A)", "D", measureUnits::degree}};
constexpr formulaInput circularSegment[]{length("Lenght (a)", "A"), length("Height (h)", "H")};
constexpr formulaInput cone[]{length("Base Radius (r)", "R"), length("Height (h)", "H")};
constexpr formulaInput cube[]{length("Width", "W"), length("Length", "L"), length("Height", "H")};
constexpr formulaInput cylinder[]{length("Base Radius (r)", "R"), length("Height (h)", "H")};
constexpr formulaInput ellipse[]{length("Radius a", "A"), length("Radius b", "B")};
constexpr formulaInput ellipsoid[]{length("Radius a", "A"), length("Radius b", "B"), length("Radius c", "C")};
// The number of sides is a bare count, with neither a unit nor a length display.
constexpr formulaInput nSidedPolygon[]{{"Sides", "N"}, length("Side (a)", "A")};
constexpr formulaInput paraboloid[]{length("Length r", "R"), length("Length h", "H")};
constexpr formulaInput parallelogram[]{length("Side a", "A"), length("Side b", "B"),
                                       length("Height (h)", "H")};
// The variables follow the formula and not the drawing: side a is L and side b is W, as in the
// rectangle below.
constexpr formulaInput pyramid[]{length("Height (h)", "H"), length("Base Side a", "L"),
                                 length("Base Side b", "W")};
constexpr formulaInput rectangle[]{length("Side a", "L"), length("Side b", "W")};
constexpr formulaInput riseRunAngle[]{
    length("Rise", "H"), length("Run", "W"), {"Angle", "D", measureUnits::degree}};
constexpr formulaInput sphere[]{length("Diameter (R)", "D")};
constexpr formulaInput sphericalSegment[]{length("Height (h)", "H"), length("Radius (r)", "R")};
constexpr formulaInput trapezoid[]{length("Side a", "A"), length("Side b", "B"), length("Side c", "C"),
                                   length("Side d", "D")};
constexpr formulaInput triangle[]{length("Side a", "A"), length("Side b", "B"), length("Side c", "C")};

// The position is the shape's number, counted from 1, so the circle is opened as 3. A shape
// without a hint gets no line of text under its drawing. The circle alone is `classicspecial`,
// which makes its form convert each edit instead of waiting for Calculate.
constexpr formulaEntry subCats[]{
    {"Acreage", "acre", "1-1-acreage", acreage, "Field dimensions"},
    {"Barrel", "barrel", "1-4-barrel", barrel},
    {"Circle", "circle", "1-5-circle", circle, "Fill only one value", formulaEntry::Kind::classicspecial},
    {"Circular Sector", "arc", "1-2-arc", circularSector, "Sector dimensions"},
    {"Circular Segment", "arcradius", "1-3-arcradius", circularSegment, "Segment dimensions"},
    {"Cone", "cone", "1-4-cone", cone, "Cone dimensions"},
    {"Cube", "cube", "1-6-cube", cube, "Cube dimensions"},
    {"Cylinder", "cylinder", "1-7-cylinder", cylinder},
    {"Ellipse", "ellipse", "1-18-ellipse", ellipse},
    {"Ellipsoid", "ellipsoid", "1-14-ellipsoid", ellipsoid},
    {"N-sided Polygon", "nsidedpolygon", "1-19-nsidedpolygon", nSidedPolygon},
    {"Paraboloid", "paraboloid", "1-15-paraboloid", paraboloid},
    {"Parallelogram", "parallelogram", "1-16-parallelogram", parallelogram},
    {"Pyramid", "pyramid", "1-8-pyramid", pyramid},
    {"Rectangle", "rectangle", "1-9-rectangle", rectangle},
    {"Rise/Run/Angle", "riserun", "1-10-riserun", riseRunAngle,
     "Enter two values to calculate the third one"},
    {"Sphere", "sphere", "1-11-sphere", sphere},
    {"Spherical segment", "sphericalsegment", "1-20-sphericalsegment", sphericalSegment},
    {"Trapezoid", "trapezoid", "1-17-trapezoid", trapezoid},
    {"Triangle", "triangle", "1-12-triangle", triangle},
};

} // namespace

std::span<const formulaEntry> shapeCatalogue()
{
    return subCats;
}

} // namespace tindrel
