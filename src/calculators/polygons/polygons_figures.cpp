// The polygon pages' figures, drawn to scale from the values of the run.
#include <cmath>

#include "calculators/polygons/polygons.h"
#include "calculators/run.h"

namespace kolvanti::polygons {

namespace {

std::string Named(const FigureInput& in, const char* name, double value) { return std::string(name) + " = " + in.number(value); }

// A dashed height from `top` down to the ground line y = 0, with its length.
void AddHeight(Scene& s, const FigureInput& in, Pt top)
{
    const Pt foot{top.x, 0};
    s.paths.push_back({{top, foot}, Stroke::Helper});
    s.labels.push_back({{top.x, top.y / 2}, Named(in, "h", top.y), {1, 0}});
    AddAngle(s, foot, {foot.x + 1, 0}, top, "", true);
}

}  // namespace

Scene ParallelogramFigure(const FigureInput& in)
{
    const double a = in["txtSuunnikasYlin"];
    const double x = in["txtSuunnikasKeskimmainen"];
    Scene s;
    if (in.mode == 0) {
        const double beta = in.radians(in["txtSuunnikasAlin"]);
        const Pt lean{x * std::cos(beta), x * std::sin(beta)};
        if (!(lean.y > 0)) throw NoFigure{};
        AddPolygon(s, {{0, 0}, {a, 0}, {a + lean.x, lean.y}, lean}, {Named(in, "a", a), "", "", Named(in, "b", x)},
                   true);
        AddAngle(s, {0, 0}, {a, 0}, lean, "ß = " + in.angle(beta));
        s.description = "Suunnikas, sivut " + in.number(a) + " ja " + in.number(x) + ", kulma " + in.angle(beta);
    } else {
        // Only the height is known: any slant will do.
        const Pt lean{0.3 * x, x};
        AddPolygon(s, {{0, 0}, {a, 0}, {a + lean.x, lean.y}, lean}, {Named(in, "a", a)}, true);
        AddHeight(s, in, {a + lean.x * 0.5, x});
        s.description = "Suunnikas, sivu " + in.number(a) + ", korkeus " + in.number(x);
    }
    return s;
}

Scene TrapezoidFigure(const FigureInput& in)
{
    const double a = in["txtPuolisuunnikasYlin"], b = in["txtPuolisuunnikasKeskimmainen"];
    const double h = in["txtPuolisuunnikasAlin"];
    // Side a at the bottom, b above it, a little off the middle so it reads as a trapezoid.
    const double offset = (a - b) * 0.4;
    Scene s;
    AddPolygon(s, {{0, 0}, {a, 0}, {offset + b, h}, {offset, h}}, {Named(in, "a", a), "", Named(in, "b", b)}, true);
    AddHeight(s, in, {offset + b * 0.5 > 0 && offset + b * 0.5 < a ? offset + b * 0.5 : a / 2, h});
    s.description = "Puolisuunnikas, yhdensuuntaiset sivut " + in.number(a) + " ja " + in.number(b) + ", korkeus " +
                    in.number(h);
    return s;
}

Scene QuadrilateralFigure(const FigureInput& in)
{
    const double beta = in.radians(in["txtNelikulmioYlin"]);
    const double d1 = in["txtNelikulmioKeskimmainen"], d2 = in["txtNelikulmioAlin"];
    if (!(std::sin(beta) > 0)) throw NoFigure{};
    // The diagonals cross at the angle ß, each divided unevenly, as in any quadrilateral.
    const Pt u{std::cos(beta), std::sin(beta)};
    const Pt p1{-0.4 * d1, 0}, p2{0.6 * d1, 0};
    const Pt q1{-0.45 * d2 * u.x, -0.45 * d2 * u.y}, q2{0.55 * d2 * u.x, 0.55 * d2 * u.y};
    Scene s;
    AddPolygon(s, {p1, q1, p2, q2}, {}, true);
    s.paths.push_back({{p1, p2}, Stroke::Accent});
    s.paths.push_back({{q1, q2}, Stroke::Accent});
    s.labels.push_back({{0.35 * d1, 0}, Named(in, "d₁", d1), {0, -1}});
    s.labels.push_back({{0.35 * d2 * u.x, 0.35 * d2 * u.y}, Named(in, "d₂", d2), {-u.y, u.x}});
    AddAngle(s, {0, 0}, p2, q2, "ß = " + in.angle(beta));
    s.description = "Nelikulmio, lävistäjät " + in.number(d1) + " ja " + in.number(d2) + ", niiden välinen kulma " +
                    in.angle(beta);
    return s;
}

Scene RegularPolygonFigure(const FigureInput& in)
{
    const double a = in["txtSaannollinenMonikulmioSivu"], n = in["txtSaannollinenMonikulmioKulmat"];
    const double circumradius = a / (2 * std::sin(M_PI / n));
    const std::vector<Pt> corners = RegularCorners({0, 0}, circumradius, n, -M_PI / 2 - M_PI / n);
    Scene s;
    AddPolygon(s, corners, {Named(in, "a", a)}, true);
    s.description = "Säännöllinen " + in.number(n) + "-kulmio, sivu " + in.number(a);
    if (in.has("txtSaannollinenMonikulmioVastaus(3)")) {
        // The longest diagonal: to the opposite corner, or one short of it when n is odd.
        const double d = in["txtSaannollinenMonikulmioVastaus(3)"];
        const double far = std::floor(n / 2);
        const double t = -M_PI / 2 - M_PI / n + 2 * M_PI * far / n;
        const Pt end{circumradius * std::cos(t), circumradius * std::sin(t)};
        s.paths.push_back({{corners[0], end}, Stroke::Accent});
        s.labels.push_back({{(corners[0].x + end.x) / 2, (corners[0].y + end.y) / 2}, Named(in, "d", d),
                            Normal(corners[0], end)});
        s.description += ", pisin lävistäjä " + in.number(d);
    }
    return s;
}

}  // namespace kolvanti::polygons
