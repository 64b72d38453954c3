#pragma once

// A figure drawn to scale from a calculation: points, paths and texts in model
// coordinates (y up). The figure functions of the pages make them; one view
// fits any scene into its frame and draws it.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/angles.h"
#include "core/number_text.h"

namespace kolvanti {

struct Outcome;

struct Pt {
    double x = 0;
    double y = 0;
};

struct Bounds {
    double left = 0, bottom = 0, right = 0, top = 0;
    double width() const { return right - left; }
    double height() const { return top - bottom; }
};

enum class Stroke {
    Main,    // the shape itself
    Helper,  // dashed: heights, diagonals, radii, circles of a shape
    Accent,  // what the answer is about: a root, a tangent, a distance
};

struct Scene {
    enum class Kind {
        Shape,  // one unit as long on both axes, no axes drawn
        Plane,  // coordinate plane with axes, one unit as long on both
        Graph,  // axes scaled independently to show every marked point
    };
    Kind kind = Kind::Shape;
    std::string description;  // what a screen reader says: "Kolmio, sivut 3, 4 ja 5"

    struct Path {
        std::vector<Pt> points;
        Stroke stroke = Stroke::Main;
        bool closed = false;
        bool filled = false;  // a light fill: the area the page computes
    };
    // A dot with its name; the fit keeps every one inside the frame.
    struct Mark {
        Pt at;
        std::string text;
        Pt away;  // the text sits beside the dot in this direction
    };
    // A text beside a point, pushed off it in the direction `away` (none: centred).
    struct Label {
        Pt at;
        std::string text;
        Pt away;
    };
    // An arc at a vertex, its size fixed on screen; a right angle is a square.
    struct Angle {
        Pt vertex;
        double from = 0;   // direction of the first arm, radians
        double sweep = 0;  // counter-clockwise to the second arm
        bool right = false;
        std::string text;
    };
    std::vector<Path> paths;
    std::vector<Mark> marks;
    std::vector<Label> labels;
    std::vector<Angle> angles;
    // What the frame shows; a plane or graph sets it, a shape fits its contents.
    std::optional<Bounds> range;
    std::string decimalSign = ".";  // of the axes' numbers; the run sets the user's


    Bounds bounds() const;  // the range, else every path point and mark
};

// Where the scene lands in a frame of pixels: x' = left + sx·(x − box.left),
// y' = top + sy·(box.top − y).
struct SceneFit {
    Bounds box;
    double sx = 1, sy = 1;
    double left = 0, top = 0;
    Pt map(Pt p) const { return {left + sx * (p.x - box.left), top + sy * (box.top - p.y)}; }
};

// Fits the scene into width × height pixels less `margin` on each side
// (`marginY` above and below, when given). Shapes and planes keep one unit as
// long on both axes, unless one extent would be thinner than `thinnest`
// pixels: that one is stretched to it.
SceneFit FitScene(const Scene& scene, double width, double height, double margin, double thinnest,
                  std::optional<double> marginY = std::nullopt);

// What a figure function reads: the values the run used and how it was asked.
struct FigureInput {
    const Outcome& outcome;
    int mode = 0;
    AngleUnit unit = AngleUnit::Degrees;
    const NumberFormat& format;

    // The value the run recorded under `name`; the figure is not drawn without it.
    double operator[](const char* name) const;
    bool has(const char* name) const;
    // Radians of an angle in the user's unit.
    double radians(double angle) const;
    // A number as the picture shows it: three significant digits, whole from 100 up.
    std::string number(double x) const;
    std::string angle(double radians) const;  // "36,9°", or radians as a number
    // A sum of terms as written by hand: {{1, "x²"}, {-5, "x"}, {6, ""}} is "x² − 5x + 6".
    std::string terms(const std::vector<std::pair<double, std::string>>& terms) const;
};

// Thrown by FigureInput when a value the figure needs was never recorded.
struct NoFigure {};

// Points of an arc, counter-clockwise from `from` through `sweep` radians.
std::vector<Pt> ArcPoints(Pt centre, double rx, double ry, double from, double sweep, int steps = 96);
// A closed circle or axis-parallel ellipse.
Scene::Path EllipsePath(Pt centre, double rx, double ry, Stroke stroke = Stroke::Main);
// The part of the line a·x + b·y = c inside the box (no points when it misses).
std::vector<Pt> ClipLine(double a, double b, double c, const Bounds& box);
// A range around the points, grown by a share of its size, never thinner than
// `least` in either direction.
Bounds RangeAround(const std::vector<Pt>& points, double grow = 0.15, double least = 1);
// The corner above the base from (0, 0) to (base, 0), `left` from its first end
// and `right` from the other (NoFigure when the sides make no triangle).
Pt Apex(double base, double left, double right);
// The corners of a regular n-gon around `centre`, the first at angle `first`;
// past a few hundred corners it is drawn as that many (no eye tells them apart).
std::vector<Pt> RegularCorners(Pt centre, double circumradius, double n, double first);
// 1, 2 or 5 times a power of ten, at most x: a round length for a helper line.
double NiceLength(double x);
// A number in printf's exponent form ("1.5e+06", "3e-05") as a student writes
// it: "1.5·10⁶", "3·10⁻⁵"; other texts unchanged.
std::string PowerOfTenText(std::string text);
// The box grown about its middle to `factor` times its size: lines and curves
// drawn a little past what the frame shows, which the view clips.
Bounds Grown(const Bounds& box, double factor);
// The unit direction from a to b, and its left normal.
Pt Direction(Pt a, Pt b);
Pt Normal(Pt a, Pt b);
// The side's midpoint with a text pushed away from `inside`.
Scene::Label SideLabel(Pt a, Pt b, Pt inside, std::string text);

// A closed polygon with a text beside each side (side i runs from corner i to
// i + 1; an empty text leaves the side bare).
void AddPolygon(Scene& scene, const std::vector<Pt>& corners, const std::vector<std::string>& sideTexts,
                bool filled = false);
// The angle at `vertex` between the arms towards a and b (the smaller turn).
void AddAngle(Scene& scene, Pt vertex, Pt a, Pt b, std::string text, bool right = false);
// "3, 4 ja 5"
std::string ListOf(const std::vector<std::string>& items);

}  // namespace kolvanti
