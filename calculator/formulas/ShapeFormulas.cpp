/*
 * Solves plane figures and solids from lettered inputs, with one free function per shape, and
 * works out a circle from one of its three measures. `solveShape` looks the id up in a table of
 * function pointers, lets the function it finds write labelled rows into a `ResultRows`, and
 * returns those rows. Angles come in as degrees but go to the rows as radians. Inputs start as
 * NaN, which spreads through the arithmetic into the results that use a letter nobody set.
 * `solveCircle` stands apart from the table and needs no unit system.
 */
#include "calculator/formulas/ShapeFormulas.h"

#include "calculator/formulas/ResultRows.h"
#include "calculator/formulas/measureUnits.h"
#include "runtime/core/Arithmetic.h"
#include "shell/Utils/Numbers.h"

#include <algorithm>
#include <cmath>

namespace tindrel {
namespace {

using std::numbers::pi;

constexpr double squared(double x)
{
    return x * x;
}

/// Heron's formula.
double triangleArea(double a, double b, double c)
{
    // The product stays non-negative only if no side is longer than the other two together. Sides
    // 3, 4 and 5 give s = 6 and a root of 6 · 3 · 2 · 1, which is 6; sides 1, 1 and 3 give a
    // negative product and so NaN.
    const double s = (a + b + c) / 2;
    return std::sqrt(s * (s - a) * (s - b) * (s - c));
}

// Plane figures.

void acreage(const ShapeValues& v, ResultRows& rows)
{
    rows.land("Area", v.W * v.L);
}

/// D is the central angle.
void circularSector(const ShapeValues& v, ResultRows& rows)
{
    // D / 360 is the sector's share of the full circle: R = 10 and D = 90 give an arc of 15.71 and
    // an area of 78.54.
    const double arc = 2 * v.R * pi * v.D / 360;
    rows.length("Arc length (L)", arc);
    rows.length("Perimeter", arc + 2 * v.R);
    rows.area("Area", squared(v.R) * pi * v.D / 360);
}

/// A is the chord.
void circularSegment(const ShapeValues& v, ResultRows& rows)
{
    // The radius follows from chord and height: A = 8 and H = 2 give 1 + 64 / 16 = 5.
    const double radius = v.H / 2 + squared(v.A) / (8 * avoidZero(v.H));
    const double angle = 2 * std::acos(1 - v.H / radius);
    const double arc = radius * angle;
    const double chord = 2 * std::sqrt(2 * radius * v.H - squared(v.H));
    rows.length("Radius (r)", radius);
    rows.length("Arc length (L)", arc);
    // The sector less the triangle between chord and centre. Once H exceeds the radius, the
    // difference turns negative and the triangle is added instead, as a segment larger than a half
    // circle needs.
    rows.area("Area", radius * arc / 2 - chord * (radius - v.H) / 2);
    rows.angle("Angle (A)", angle);
}

/// The circumference is an approximation, too long by up to a ninth for a very flat ellipse.
void ellipse(const ShapeValues& v, ResultRows& rows)
{
    rows.length("Circumference", pi * std::sqrt(2 * (squared(v.A) + squared(v.B))));
    rows.area("Area", pi * v.A * v.B);
}

/// N sides of length A.
void regularPolygon(const ShapeValues& v, ResultRows& rows)
{
    // Half a side and the inradius enclose the angle pi / N at the centre: N = 4 and A = 2 give 1
    // / tan 45° = 1.
    const double inradius = 0.5 * v.A / std::tan(pi / v.N);
    rows.length("Circumradius (R)", inradius / std::cos(pi / v.N));
    rows.length("Inradius (r)", inradius);
    rows.length("Perimeter", v.A * v.N);
    rows.area("Area", v.N * squared(v.A) / (4 * std::tan(pi / v.N)));
    rows.angle("Interior Angle (A)", (v.N - 2) * pi / v.N);
    rows.angle("Exterior Angle (B)", 2 * pi / v.N);
}

/// H stands on side A.
void parallelogram(const ShapeValues& v, ResultRows& rows)
{
    rows.length("Perimeter", 2 * (v.A + v.B));
    rows.area("Area", v.A * v.H);
}

void rectangle(const ShapeValues& v, ResultRows& rows)
{
    rows.area("Area", v.W * v.L);
    rows.length("Perimeter", 2 * v.L + 2 * v.W);
}

/// Of the rise H, the run W and the angle D, one that is 0 is unknown.
void riseAndRun(const ShapeValues& v, ResultRows& rows)
{
    const double givenAngle = toRadians(v.D);
    // W and H win over D when all three are given: W = 4 and H = 3 give a length of 5, an angle of
    // 36.87° and a slope of 75 percent. NaN differs from 0, so an unknown value has to be set to 0
    // and not just left unset. With fewer than two known values there are no rows.
    if (v.W != 0 && v.H != 0) {
        const double slope = std::sqrt(squared(v.W) + squared(v.H));
        const double angle = std::asin(v.H / slope);
        rows.angle("Angle", angle);
        rows.plain("Slope", 100 * std::tan(angle), measureUnits::percent);
        rows.length("Slope length", slope);
    } else if (v.W != 0 && v.D != 0) {
        rows.length("Rise", v.W / std::cos(givenAngle) * std::sin(givenAngle));
    } else if (v.H != 0 && v.D != 0) {
        rows.length("Run", v.H / std::sin(givenAngle) * std::cos(givenAngle));
    }
}

/// A and B are parallel. Pushed together, the legs C and D make a triangle of the same height.
void trapezoid(const ShapeValues& v, ResultRows& rows)
{
    const double overhang = std::abs(v.A - v.B);
    // Twice the area over the base is the height. A = 10, B = 4 and C = D = 5 leave a triangle of
    // 5, 5 and 6 with area 12, so the height is 24 / 6 = 4.
    const double height = 2 * triangleArea(v.C, v.D, overhang) / overhang;
    rows.length("Height (h)", height);
    rows.length("Perimeter", v.A + v.B + v.C + v.D);
    rows.area("Area", (v.A + v.B) * height / 2);
}

void triangle(const ShapeValues& v, ResultRows& rows)
{
    rows.area("Area", triangleArea(v.A, v.B, v.C));
    rows.length("Perimeter", v.A + v.B + v.C);
}

// Solids.

/// R1 is the diameter in the middle, and R2 that of the ends.
void barrel(const ShapeValues& v, ResultRows& rows)
{
    rows.volume("Volume", v.H * pi * (2 * squared(v.R1 / 2) + squared(v.R2 / 2)) / 3);
}

void box(const ShapeValues& v, ResultRows& rows)
{
    rows.area("Area", 2 * v.W * v.H + 2 * v.W * v.L + 2 * v.L * v.H);
    rows.volume("Volume", v.W * v.H * v.L);
}

void cone(const ShapeValues& v, ResultRows& rows)
{
    const double slant = std::sqrt(squared(v.H) + squared(v.R));
    rows.length("Slant (a)", slant);
    rows.area("Area", pi * v.R * (v.R + slant));
    rows.area("Base Area", pi * squared(v.R));
    rows.area("Lateral Surface Area", pi * v.R * slant);
    rows.volume("Volume", pi * squared(v.R) * v.H / 3);
}

void cylinder(const ShapeValues& v, ResultRows& rows)
{
    rows.area("Area", 2 * pi * v.R * (v.R + v.H));
    rows.area("Lateral Surface Area", 2 * pi * v.R * v.H);
    rows.volume("Volume", pi * v.H * squared(v.R));
}

/// The area is Thomsen's approximation, good to about one percent.
void ellipsoid(const ShapeValues& v, ResultRows& rows)
{
    constexpr double p = 1.6075;
    const double a = std::pow(v.A, p);
    const double b = std::pow(v.B, p);
    const double c = std::pow(v.C, p);
    rows.area("Area", 4 * pi * std::pow((a * b + a * c + b * c) / 3, 1 / p));
    rows.volume("Volume", 4 * pi * v.A * v.B * v.C / 3);
}

void paraboloid(const ShapeValues& v, ResultRows& rows)
{
    // The curved side alone; the total adds the base disc. R = 3 and H = 2 give pi / 6 · 3 / 4 ·
    // (125 - 27), about 38.48.
    const double lateral =
        pi / 6 * (v.R / squared(v.H)) * (std::pow(squared(v.R) + 4 * squared(v.H), 1.5) - std::pow(v.R, 3));
    rows.area("Surface Area", lateral);
    rows.area("Total Area", lateral + pi * squared(v.R));
    rows.volume("Volume", pi / 2 * v.H * squared(v.R));
}

/// The apex stands above the middle of the base L x W.
void pyramid(const ShapeValues& v, ResultRows& rows)
{
    // A face on one base side leans in over half of the other, so the faces along L take their
    // height from W and the reverse. Each pair of equal triangles adds up to side times face
    // height: L = W = 6 and H = 4 give a face height of 5 and a lateral area of 60.
    const auto faceHeight = [&](double across) { return std::sqrt(squared(across / 2) + squared(v.H)); };
    const double lateral = v.L * faceHeight(v.W) + v.W * faceHeight(v.L);
    rows.area("Area", v.W * v.L + lateral);
    rows.length("Edge", std::sqrt(squared(v.W / 2) + squared(v.L / 2) + squared(v.H)));
    rows.area("Lateral Surface Area", lateral);
    rows.volume("Volume", v.H * v.W * v.L / 3);
}

/// D is the diameter.
void sphere(const ShapeValues& v, ResultRows& rows)
{
    rows.area("Area", 4 * pi * squared(v.D / 2));
    rows.volume("Volume", 4 * pi * std::pow(v.D / 2, 3) / 3);
}

/// A cap of height H, cut from a sphere of radius R.
void sphericalCap(const ShapeValues& v, ResultRows& rows)
{
    // The squared radius of the cut is H · (2R - H): R = 5 and H = 2 give 16.
    const double base = pi * v.H * (2 * v.R - v.H);
    const double lateral = 2 * pi * v.R * v.H;
    rows.area("Base surface Area", base);
    rows.area("Lateral surface Area", lateral);
    rows.area("Area", lateral + base);
    rows.volume("Volume", pi * squared(v.H) * (v.R - v.H / 3));
}

struct ShapeFormula {
    std::string_view id;
    void (*solve)(const ShapeValues&, ResultRows&);
};

// Ids are compared whole and the first match wins, so the order is free as long as no id repeats.
constexpr ShapeFormula formulas[]{
    {"1-1-acreage", acreage},
    {"1-2-arc", circularSector},
    {"1-3-arcradius", circularSegment},
    {"1-4-barrel", barrel},
    {"1-4-cone", cone},
    {"1-6-cube", box},
    {"1-7-cylinder", cylinder},
    {"1-8-pyramid", pyramid},
    {"1-9-rectangle", rectangle},
    {"1-10-riserun", riseAndRun},
    {"1-11-sphere", sphere},
    {"1-12-triangle", triangle},
    {"1-14-ellipsoid", ellipsoid},
    {"1-15-paraboloid", paraboloid},
    {"1-16-parallelogram", parallelogram},
    {"1-17-trapezoid", trapezoid},
    {"1-18-ellipse", ellipse},
    {"1-19-nsidedpolygon", regularPolygon},
    {"1-20-sphericalsegment", sphericalCap},
};

} // namespace

void ShapeValues::set(std::string_view variable, double value)
{
    // Built in each call because it points at this object's own members. Names are compared whole,
    // so "R" leaves R1 alone, and an unknown name changes nothing.
    const std::pair<std::string_view, double*> fields[]{{"W", &W},   {"L", &L},   {"H", &H}, {"R", &R},
                                                        {"R1", &R1}, {"R2", &R2}, {"D", &D}, {"A", &A},
                                                        {"B", &B},   {"C", &C},   {"N", &N}};
    for (const auto& [letter, field] : fields) {
        if (letter == variable)
            *field = value;
    }
}

std::vector<resultRow> solveShape(std::string_view id, const ShapeValues& values, UnitSystem system)
{
    ResultRows rows{system};
    if (const auto* formula = std::ranges::find(formulas, id, &ShapeFormula::id);
        formula != std::end(formulas))
        formula->solve(values, rows);
    return rows.take();
}

std::vector<resultRow> solveCircle(std::string_view known, double value)
{
    // Whatever is neither "A" nor "C" counts as the diameter. The known value is returned as
    // given, not recomputed from the diameter, so it picks up no rounding error.
    const double diameter = known == "A" ? 2 * std::sqrt(value / pi) : known == "C" ? value / pi : value;
    return {{.t = "A", .v = known == "A" ? value : squared(diameter / 2) * pi},
            {.t = "C", .v = known == "C" ? value : diameter * pi},
            {.t = "D", .v = diameter}};
}

} // namespace tindrel
