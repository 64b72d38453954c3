/*
 * Builds the figures drawn beside a calculation and fits them into a pixel frame. A figure
 * function reads the run's recorded values through FigureInput, which throws NoFigure when a value
 * is missing and formats numbers and angles in the user's decimal sign and angle unit. The helpers
 * turn lengths and angles into paths, marks, labels and angle arcs in model coordinates with y up.
 * Scene::bounds and FitScene then work out the scales and offsets that SceneFit::map applies.
 */
#include "calculators/scene.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "calculators/run.h"

namespace kolvanti {

Bounds Scene::bounds() const
{
    // An explicit range (planes, graphs) wins. Otherwise the box starts inverted at ±infinity, so
    // the first point sets every side. Labels and angles never widen it.
    if (range) return *range;
    Bounds b{INFINITY, INFINITY, -INFINITY, -INFINITY};
    auto take = [&](Pt p) {
        b.left = std::min(b.left, p.x);
        b.right = std::max(b.right, p.x);
        b.bottom = std::min(b.bottom, p.y);
        b.top = std::max(b.top, p.y);
    };
    for (const Path& path : paths)
        for (Pt p : path.points) take(p);
    for (const Mark& m : marks) take(m.at);
    // No paths or marks leave left at +inf above right at -inf; the square from -1 to 1 stands in.
    if (b.left > b.right) return {-1, -1, 1, 1};
    return b;
}

SceneFit FitScene(const Scene& scene, double width, double height, double margin, double thinnest,
                  std::optional<double> marginY)
{
    const double marginX = margin, marginV = marginY.value_or(margin);
    SceneFit fit;
    Bounds box = scene.bounds();
    // A point or a flat line still needs an extent to scale by.
    if (!(box.width() > 0)) {
        const double d = box.height() > 0 ? box.height() / 2 : 1;
        box.left -= d;
        box.right += d;
    }
    if (!(box.height() > 0)) {
        const double d = box.width() / 2;
        box.bottom -= d;
        box.top += d;
    }
    // At least one pixel, so a frame smaller than its margins still gives positive scales.
    const double roomW = std::max(1.0, width - 2 * marginX);
    const double roomH = std::max(1.0, height - 2 * marginV);
    double sx = roomW / box.width();
    double sy = roomH / box.height();
    // One scale for both axes: box 10×1 in room 300×200 gives sx 30, sy 200, so s = 30. With
    // thinnest 40, the 30-pixel height is stretched to sy = 40.
    if (scene.kind != Scene::Kind::Graph) {
        const double s = std::min(sx, sy);
        sx = sy = s;
        // A part that would vanish is stretched to a visible size.
        if (box.width() * s < thinnest) sx = std::min(thinnest, roomW) / box.width();
        if (box.height() * s < thinnest) sy = std::min(thinnest, roomH) / box.height();
    }
    if (scene.kind == Scene::Kind::Plane) {
        // The coordinate plane goes on to the frame's edges.
        const double dx = (roomW / sx - box.width()) / 2, dy = (roomH / sy - box.height()) / 2;
        box = {box.left - dx, box.bottom - dy, box.right + dx, box.top + dy};
    }
    fit.box = box;
    fit.sx = sx;
    fit.sy = sy;
    // Centres the scaled box in the room on each axis.
    fit.left = marginX + (roomW - box.width() * sx) / 2;
    fit.top = marginV + (roomH - box.height() * sy) / 2;
    return fit;
}

double FigureInput::operator[](const char* name) const
{
    const Real* v = outcome.value(name);
    // The throw lets a figure function stop at the first missing value; the run's answers stay as
    // they are.
    if (!v) throw NoFigure{};
    return v->value();
}

bool FigureInput::has(const char* name) const { return outcome.value(name) != nullptr; }

double FigureInput::radians(double angle) const
{
    return unit == AngleUnit::Degrees ? angle * M_PI / 180 : angle;
}

std::string PowerOfTenText(std::string text)
{
    // "1.5e+06" gives exponent 6 (atoi skips the plus sign and leading zero) and mantissa "1.5",
    // so "1.5·10⁶". "-1e-05" keeps only the sign: "-10⁻⁵".
    const size_t e = text.find_first_of("eE");
    if (e == std::string::npos) return text;
    const int exponent = std::atoi(text.c_str() + e + 1);
    std::string mantissa = text.substr(0, e);
    // Superscript digits, indexed by the decimal digit.
    static const char* const kDigits[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
    std::string power;
    for (const char c : std::to_string(std::abs(exponent))) power += kDigits[c - '0'];
    if (exponent < 0) power = "⁻" + power;
    // A mantissa of one is written as the power alone.
    if (mantissa == "1" || mantissa == "-1") return mantissa.substr(0, mantissa.size() - 1) + "10" + power;
    return mantissa + "·10" + power;
}

std::string FigureInput::number(double x) const
{
    char text[64];
    const double size = std::fabs(x);
    // Zero is kept out of this test because log10 below would be -inf. Sizes of a million and up,
    // or under 0.001, use three significant digits in exponent form.
    if (size != 0 && (size >= 1e6 || size < 1e-3)) {
        char g[32];
        std::snprintf(g, sizeof g, "%.3g", x);
        std::snprintf(text, sizeof text, "%s", PowerOfTenText(g).c_str());
    } else {
        // Aims at three significant digits: 12.345 has floor(log10) 1 and gets 1 decimal, "12.3".
        // 0.0123 gets 4 decimals, "0.0123". From 100 up the clamp gives 0.
        const int decimals = size == 0 ? 0 : std::clamp(2 - int(std::floor(std::log10(size))), 0, 5);
        std::snprintf(text, sizeof text, "%.*f", decimals, x);
        std::string s = text;
        // Trimming only after a dot keeps "100" whole: "2.50" becomes "2.5" and "3.00" becomes
        // "3".
        if (s.find('.') != std::string::npos) {
            while (s.back() == '0') s.pop_back();
            if (s.back() == '.') s.pop_back();
        }
        if (s == "-0") s = "0";
        std::snprintf(text, sizeof text, "%s", s.c_str());
    }
    std::string s = text;
    // The dot becomes the user's decimal sign, and a leading hyphen becomes the minus sign U+2212.
    if (const auto dot = s.find('.'); dot != std::string::npos) s.replace(dot, 1, format.decimalSign);
    if (!s.empty() && s[0] == '-') s.replace(0, 1, "\u2212");
    return s;
}

std::string FigureInput::angle(double radians) const
{
    if (unit == AngleUnit::Degrees) return number(radians * 180 / M_PI) + "\u00b0";
    return number(radians);
}

std::string FigureInput::terms(const std::vector<std::pair<double, std::string>>& parts) const
{
    std::string text;
    for (const auto& [value, letter] : parts) {
        // Zero terms are dropped, and a size of 1 with a letter shows only the letter. So {{-1,
        // "x"}, {0, "y"}, {2, ""}} gives "−x + 2", and all zeros give "0".
        if (value == 0) continue;
        const std::string size = number(std::fabs(value));
        if (!text.empty()) text += value < 0 ? " \u2212 " : " + ";
        else if (value < 0) text += "\u2212";
        text += size == "1" && !letter.empty() ? letter : size + letter;
    }
    return text.empty() ? "0" : text;
}

std::vector<Pt> ArcPoints(Pt centre, double rx, double ry, double from, double sweep, int steps)
{
    std::vector<Pt> points;
    // Segments scale with the share of a full turn, at least 2. With 96 steps a quarter turn gives
    // 24 segments; i runs through n, so the end point is included.
    const int n = std::max(2, int(std::ceil(steps * std::fabs(sweep) / (2 * M_PI))));
    for (int i = 0; i <= n; ++i) {
        const double t = from + sweep * i / n;
        points.push_back({centre.x + rx * std::cos(t), centre.y + ry * std::sin(t)});
    }
    return points;
}

Scene::Path EllipsePath(Pt centre, double rx, double ry, Stroke stroke)
{
    Scene::Path path{ArcPoints(centre, rx, ry, 0, 2 * M_PI, 144), stroke, true};
    path.points.pop_back();  // the closing point repeats the first
    return path;
}

std::vector<Pt> ClipLine(double a, double b, double c, const Bounds& box)
{
    std::vector<Pt> found;
    auto add = [&](Pt p) {
        // The tolerance is relative to the box, with at least 1 as the scale. It also merges the
        // same corner found on two edges.
        const double ex = 1e-9 * std::max(1.0, box.width()), ey = 1e-9 * std::max(1.0, box.height());
        if (p.x < box.left - ex || p.x > box.right + ex || p.y < box.bottom - ey || p.y > box.top + ey) return;
        for (Pt q : found)
            if (std::fabs(q.x - p.x) <= ex && std::fabs(q.y - p.y) <= ey) return;
        found.push_back(p);
    };
    // b ≠ 0 meets the vertical edges and a ≠ 0 the horizontal ones; with a = b = 0 nothing is
    // found.
    if (b != 0) {
        add({box.left, (c - a * box.left) / b});
        add({box.right, (c - a * box.right) / b});
    }
    if (a != 0) {
        add({(c - b * box.bottom) / a, box.bottom});
        add({(c - b * box.top) / a, box.top});
    }
    if (found.size() > 2) found.resize(2);
    // A line that only touches a corner leaves one point and is dropped.
    if (found.size() < 2) found.clear();
    return found;
}

Bounds RangeAround(const std::vector<Pt>& points, double grow, double least)
{
    Bounds b{INFINITY, INFINITY, -INFINITY, -INFINITY};
    for (Pt p : points) {
        b.left = std::min(b.left, p.x);
        b.right = std::max(b.right, p.x);
        b.bottom = std::min(b.bottom, p.y);
        b.top = std::max(b.top, p.y);
    }
    if (points.empty()) b = {0, 0, 0, 0};
    // Each axis gets at least `least` about its middle, then `grow` of that size on both ends. A
    // single point at 2, with least 1 and grow 0.15, spans 1.35 to 2.65.
    auto widen = [&](double& lo, double& hi) {
        const double size = std::max(hi - lo, least);
        const double mid = (lo + hi) / 2;
        lo = std::min(lo, mid - size / 2) - size * grow;
        hi = std::max(hi, mid + size / 2) + size * grow;
    };
    widen(b.left, b.right);
    widen(b.bottom, b.top);
    return b;
}

Pt Apex(double base, double left, double right)
{
    // The apex's x follows from the law of cosines. Base 5, left 3, right 4 gives x = 1.8, y² =
    // 5.76, apex (1.8, 2.4).
    const double x = (base * base + left * left - right * right) / (2 * base);
    const double y2 = left * left - x * x;
    // A base of 0 makes x and y2 NaN, which this test also rejects; a flat or impossible triangle
    // has y2 ≤ 0.
    if (!(base > 0) || !(y2 > 0)) throw NoFigure{};
    return {x, std::sqrt(y2)};
}

std::vector<Pt> RegularCorners(Pt centre, double circumradius, double n, double first)
{
    // n is capped at 720 and truncated, so a fractional n loses its fraction.
    const int count = int(std::min(n, 720.0));
    std::vector<Pt> corners;
    for (int i = 0; i < count; ++i) {
        const double t = first + 2 * M_PI * i / count;
        corners.push_back({centre.x + circumradius * std::cos(t), centre.y + circumradius * std::sin(t)});
    }
    return corners;
}

double NiceLength(double x)
{
    // Zero, negative, NaN and infinite all give 1. For 37 the power is 10; 50 is too long, so 20.
    if (!(x > 0) || !std::isfinite(x)) return 1;
    const double power = std::pow(10.0, std::floor(std::log10(x)));
    for (double f : {5.0, 2.0, 1.0})
        if (f * power <= x) return f * power;
    return power;
}

Bounds Grown(const Bounds& box, double factor)
{
    // Factor 1.2 adds 10% of the size on each side.
    const double dx = box.width() * (factor - 1) / 2, dy = box.height() * (factor - 1) / 2;
    return {box.left - dx, box.bottom - dy, box.right + dx, box.top + dy};
}

Pt Direction(Pt a, Pt b)
{
    const double dx = b.x - a.x, dy = b.y - a.y, length = std::hypot(dx, dy);
    // Coincident points give (1, 0) instead of dividing by zero.
    return length > 0 ? Pt{dx / length, dy / length} : Pt{1, 0};
}

Pt Normal(Pt a, Pt b)
{
    const Pt d = Direction(a, b);
    // Turning (dx, dy) a quarter turn counter-clockwise gives (-dy, dx), the left side.
    return {-d.y, d.x};
}

Scene::Label SideLabel(Pt a, Pt b, Pt inside, std::string text)
{
    const Pt mid{(a.x + b.x) / 2, (a.y + b.y) / 2};
    Pt n = Normal(a, b);
    // A positive dot product means the normal points inwards; it is flipped so the text sits
    // outside.
    if (n.x * (inside.x - mid.x) + n.y * (inside.y - mid.y) > 0) n = {-n.x, -n.y};
    return {mid, std::move(text), n};
}

void AddPolygon(Scene& scene, const std::vector<Pt>& corners, const std::vector<std::string>& sideTexts, bool filled)
{
    scene.paths.push_back({corners, Stroke::Main, true, filled});
    Pt centre;
    // The mean of the corners serves as the inside point; with no corners it stays (0, 0) and no
    // label is added.
    for (Pt p : corners) centre = {centre.x + p.x / corners.size(), centre.y + p.y / corners.size()};
    for (size_t i = 0; i < corners.size() && i < sideTexts.size(); ++i) {
        if (sideTexts[i].empty()) continue;
        // The last side wraps back to corner 0; texts beyond the corner count are ignored.
        scene.labels.push_back(SideLabel(corners[i], corners[(i + 1) % corners.size()], centre, sideTexts[i]));
    }
}

void AddAngle(Scene& scene, Pt vertex, Pt a, Pt b, std::string text, bool right)
{
    double from = std::atan2(a.y - vertex.y, a.x - vertex.x);
    // remainder gives the signed turn in [-π, π]. For arms at 90° and 0° the turn is -90°, so from
    // becomes 0 and sweep 90°.
    double sweep = std::remainder(std::atan2(b.y - vertex.y, b.x - vertex.x) - from, 2 * M_PI);
    if (sweep < 0) {
        from += sweep;
        sweep = -sweep;
    }
    scene.angles.push_back({vertex, from, sweep, right, std::move(text)});
}

std::string ListOf(const std::vector<std::string>& items)
{
    std::string text;
    for (size_t i = 0; i < items.size(); ++i) {
        // " ja " goes before the last item and commas before the others; one item stands alone,
        // and none gives "".
        if (i > 0) text += i + 1 == items.size() ? " ja " : ", ";
        text += items[i];
    }
    return text;
}

}  // namespace kolvanti
