// Graphs of the equations of the functions window, drawn from the values of the run.
#include <algorithm>
#include <cmath>

#include "calculators/functions/functions.h"
#include "calculators/run.h"

namespace kolvanti::functions {

namespace {

// "x² − 5x + 6" from the coefficients of the powers high to low.
std::string Polynomial(const FigureInput& in, const std::vector<double>& coefficients)
{
    static const char* const kPowers[] = {"", "x", "x²", "x³"};
    std::vector<std::pair<double, std::string>> parts;
    for (size_t i = 0; i < coefficients.size(); ++i) parts.push_back({coefficients[i], kPowers[coefficients.size() - 1 - i]});
    return in.terms(parts);
}

// The graph of the polynomial with its roots marked on the x axis: the range
// holds the roots and `also`, at least `least` wide, and the curve's values over it.
Scene PolynomialGraph(const FigureInput& in, const std::vector<double>& coefficients, const std::vector<double>& roots,
                      std::vector<double> also, double least)
{
    auto y = [&](double x) {
        double v = 0;
        for (double c : coefficients) v = v * x + c;
        return v;
    };
    also.insert(also.end(), roots.begin(), roots.end());
    std::vector<Pt> points;
    for (double x : also) points.push_back({x, 0});
    const Bounds wide = RangeAround(points, 0.2, least);
    std::vector<Pt> curve;
    double low = 0, high = 0;
    constexpr int kSteps = 400;
    for (int i = 0; i <= kSteps; ++i) {
        const double x = wide.left + wide.width() * i / kSteps;
        curve.push_back({x, y(x)});
        low = std::min(low, curve.back().y);
        high = std::max(high, curve.back().y);
    }
    const double air = std::max(high - low, 1e-9 * std::max(1.0, std::fabs(high))) * 0.1;
    Scene s;
    s.kind = Scene::Kind::Graph;
    s.range = Bounds{wide.left, low - air, wide.right, high + air};
    s.paths.push_back({curve, Stroke::Main});
    std::vector<std::string> named;
    for (size_t i = 0; i < roots.size(); ++i) {
        const std::string name = roots.size() == 1 ? "x" : "x" + std::string(i == 0 ? "₁" : i == 1 ? "₂" : "₃");
        // Above the axis (its numbers are below), the outer ones leaning outwards.
        const double lean = roots.size() == 1 ? 0 : i == 0 ? -0.8 : i + 1 == roots.size() ? 0.8 : 0;
        s.marks.push_back({{roots[i], 0}, name + " = " + in.number(roots[i]), {lean, 1}});
        named.push_back(in.number(roots[i]));
    }
    s.description = "Kuvaaja y = " + Polynomial(in, coefficients) +
                    (roots.empty() ? ", ei leikkaa x-akselia" : ", nollakohdat " + ListOf(named));
    return s;
}

}  // namespace

Scene QuadraticFigure(const FigureInput& in)
{
    const double a = in["txtToisenAsteenYhtaloA"], b = in["txtToisenAsteenYhtaloB"], c = in["txtToisenAsteenYhtaloC"];
    std::vector<double> roots;
    if (in.has("txtToisenAsteenYhtaloVastaus1")) roots.push_back(in["txtToisenAsteenYhtaloVastaus1"]);
    if (in.has("txtToisenAsteenYhtaloVastaus2") && in["txtToisenAsteenYhtaloVastaus2"] != roots.front())
        roots.push_back(in["txtToisenAsteenYhtaloVastaus2"]);
    std::sort(roots.begin(), roots.end());
    // The vertex belongs in view; a width where the curve rises by a few units shows its bend.
    const double vertex = -b / (2 * a);
    return PolynomialGraph(in, {a, b, c}, roots, {vertex}, 4 / std::sqrt(std::fabs(a)));
}

Scene CubicFigure(const FigureInput& in)
{
    const double a = in["txtKolmannenAsteenYhtaloA"], b = in["txtKolmannenAsteenYhtaloB"];
    const double c = in["txtKolmannenAsteenYhtaloC"], d = in["txtKolmannenAsteenYhtaloD"];
    std::vector<double> roots;
    for (const char* name : {"txtKolmannenAsteenYhtaloVastaus1", "txtKolmannenAsteenYhtaloVastaus2",
                             "txtKolmannenAsteenYhtaloVastaus3"})
        if (in.has(name)) roots.push_back(in[name]);
    std::sort(roots.begin(), roots.end());
    // The turning points, where there are any, show the curve's shape.
    std::vector<double> also{-b / (3 * a)};
    const double disc = b * b - 3 * a * c;
    if (disc > 0) {
        also.push_back((-b + std::sqrt(disc)) / (3 * a));
        also.push_back((-b - std::sqrt(disc)) / (3 * a));
    }
    return PolynomialGraph(in, {a, b, c, d}, roots, also, 2);
}

Scene LinearPairFigure(const FigureInput& in)
{
    const double a = in["txtYhtalopariA"], b = in["txtYhtalopariB"], c = in["txtYhtalopariC"];
    const double d = in["txtYhtalopariD"], e = in["txtYhtalopariE"], f = in["txtYhtalopariF"];
    struct Row {
        double a, b, c;
    };
    std::vector<Row> lines;
    for (const Row& row : {Row{a, b, c}, Row{d, e, f}})
        if (row.a != 0 || row.b != 0) lines.push_back(row);  // 0x + 0y = k is no line
    if (lines.empty()) throw NoFigure{};
    // Each line's point nearest the origin, and the solution when there is one.
    std::vector<Pt> points{{0, 0}};
    for (const Row& row : lines) {
        const double n = row.a * row.a + row.b * row.b;
        points.push_back({row.a * row.c / n, row.b * row.c / n});
    }
    const bool solved = in.has("txtYhtalopariVastausX") && in.has("txtYhtalopariVastausY");
    Pt solution;
    if (solved) {
        solution = {in["txtYhtalopariVastausX"], in["txtYhtalopariVastausY"]};
        points.push_back(solution);
    }
    Scene s;
    s.kind = Scene::Kind::Graph;
    s.range = RangeAround(points, 0.3, 4);
    std::vector<std::string> named;
    for (size_t i = 0; i < lines.size(); ++i) {
        const Row& row = lines[i];
        std::vector<Pt> ends = ClipLine(row.a, row.b, row.c, *s.range);
        if (ends.size() < 2) continue;
        s.paths.push_back({ends, i == 0 ? Stroke::Main : Stroke::Accent});
        const std::string equation = in.terms({{row.a, "x"}, {row.b, "y"}}) + " = " + in.number(row.c);
        // The equation near the line's end, beside it.
        const Pt at{ends[0].x + (ends[1].x - ends[0].x) * 0.15, ends[0].y + (ends[1].y - ends[0].y) * 0.15};
        s.labels.push_back({at, equation, Normal(ends[0], ends[1])});
        named.push_back(equation);
    }
    const std::string sep = in.format.decimalSign == "," ? "; " : ", ";
    if (solved) {
        s.marks.push_back({solution, "(" + in.number(solution.x) + sep + in.number(solution.y) + ")", {1, 1}});
    }
    s.description = "Suorat " + ListOf(named) +
                    (solved ? ", leikkauspiste (" + in.number(solution.x) + sep + in.number(solution.y) + ")"
                            : lines.size() == 2 ? ", ei leikkauspistettä" : "");
    return s;
}

}  // namespace kolvanti::functions
