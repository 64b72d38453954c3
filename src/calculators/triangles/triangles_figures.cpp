// The triangle pages' figures, drawn to scale from the values of the run.
#include <algorithm>
#include <cmath>

#include "calculators/run.h"
#include "calculators/triangles/triangles.h"

namespace kolvanti::triangles {

namespace {

std::string Named(const FigureInput& in, const char* name, double value) { return std::string(name) + " = " + in.number(value); }

Scene Triangle(const FigureInput& in, Pt p, Pt q, Pt r, const std::vector<std::string>& sides)
{
    Scene s;
    AddPolygon(s, {p, q, r}, sides);
    // Shortest first, as a student would list them.
    std::vector<double> lengths{std::hypot(q.x - p.x, q.y - p.y), std::hypot(r.x - q.x, r.y - q.y),
                                std::hypot(p.x - r.x, p.y - r.y)};
    std::sort(lengths.begin(), lengths.end());
    s.description = "Kolmio, sivut " + ListOf({in.number(lengths[0]), in.number(lengths[1]), in.number(lengths[2])});
    return s;
}

}  // namespace

Scene PythagorasFigure(const FigureInput& in)
{
    const double a = in["txtPythagoraanLauseYlin"];
    const double second = in["txtPythagoraanLauseAlin"];
    const double other = in["txtPythagoraanLauseVastaus1"];
    const double b = in.mode == 0 ? second : other;
    const double c = in.mode == 0 ? other : second;
    // Leg a upright, leg b along the ground, the right angle between them.
    const Pt corner{0, 0}, top{0, a}, end{b, 0};
    Scene s = Triangle(in, corner, end, top, {Named(in, "b", b), Named(in, "c", c), Named(in, "a", a)});
    AddAngle(s, corner, end, top, "", true);
    return s;
}

Scene CosineLawFigure(const FigureInput& in)
{
    const double b = in["txtKosinilauseKeskimmainen"];
    const double c = in["txtKosinilauseAlin"];
    double beta, a;
    if (in.mode == 0) {
        beta = in.radians(in["txtKosinilauseYlin"]);
        a = in["txtKosinilauseVastaus"];
    } else {
        a = in["txtKosinilauseYlin"];
        beta = in.radians(in["txtKosinilauseVastaus"]);
    }
    // Side c along the ground, b rising from its left end at the angle ß.
    const Pt corner{0, 0}, end{c, 0}, top{b * std::cos(beta), b * std::sin(beta)};
    if (!(top.y > 0)) throw NoFigure{};
    Scene s = Triangle(in, corner, end, top, {Named(in, "c", c), Named(in, "a", a), Named(in, "b", b)});
    AddAngle(s, corner, end, top, "ß = " + in.angle(beta));
    return s;
}

Scene SineLawFigure(const FigureInput& in)
{
    double a, b, beta, mu;
    if (in.mode == 0) {
        beta = in.radians(in["txtSinilauseYlin"]);
        mu = in.radians(in["txtSinilauseKeskimmainen"]);
        b = in["txtSinilauseAlin"];
        a = in["txtSinilauseVastaus"];
    } else {
        a = in["txtSinilauseYlin"];
        b = in["txtSinilauseKeskimmainen"];
        mu = in.radians(in["txtSinilauseAlin"]);
        beta = in.radians(in["txtSinilauseVastaus"]);
    }
    // Angles that leave nothing for the third make no triangle to draw.
    const double gamma = M_PI - beta - mu;
    if (!(gamma > 0) || !(beta > 0) || !(mu > 0)) throw NoFigure{};
    // Side c along the ground: µ at its left end (opposite a), ß at its right end (opposite b).
    const double c = b * std::sin(gamma) / std::sin(beta);
    const Pt left{0, 0}, right{c, 0}, top{b * std::cos(mu), b * std::sin(mu)};
    Scene s = Triangle(in, left, right, top, {Named(in, "c", c), Named(in, "a", a), Named(in, "b", b)});
    AddAngle(s, left, right, top, "µ = " + in.angle(mu));
    AddAngle(s, right, top, left, "ß = " + in.angle(beta));
    AddAngle(s, top, left, right, "y");
    return s;
}

Scene TriangleAreaFigure(const FigureInput& in)
{
    const double a = in["txtKolmionAlaYlin"];
    Pt top;
    Scene s;
    const Pt corner{0, 0}, end{a, 0};
    if (in.mode == 0) {
        const double b = in["txtKolmionAlaKeskimmainen"];
        const double beta = in.radians(in["txtKolmionAlaAlin"]);
        top = {b * std::cos(beta), b * std::sin(beta)};
        if (!(top.y > 0)) throw NoFigure{};
        s = Triangle(in, corner, end, top, {Named(in, "a", a), "", Named(in, "b", b)});
        AddAngle(s, corner, end, top, "ß = " + in.angle(beta));
    } else {
        // Only the base and the height are known: any apex at that height will do.
        const double h = in["txtKolmionAlaKeskimmainen"];
        top = {a * 0.35, h};
        s = Triangle(in, corner, end, top, {Named(in, "a", a), "", ""});
    }
    s.paths.back().filled = true;
    const Pt foot{top.x, 0};
    // The height falls outside the base when the angle is obtuse: extend the base.
    if (foot.x < 0 || foot.x > a) s.paths.push_back({{foot, foot.x < 0 ? corner : end}, Stroke::Helper});
    s.paths.push_back({{top, foot}, Stroke::Helper});
    s.labels.push_back({{top.x, top.y / 2}, Named(in, "h", top.y), {1, 0}});
    AddAngle(s, foot, {foot.x + 1, 0}, top, "", true);
    return s;
}

Scene EquilateralFigure(const FigureInput& in)
{
    const double a = in["txtTasaSivuisenKolmionAlaSivu"];
    const std::string side = Named(in, "a", a);
    Scene s = Triangle(in, {0, 0}, {a, 0}, {a / 2, a * std::sqrt(3.0) / 2}, {side, side, side});
    s.paths.back().filled = true;
    return s;
}

Scene LegFigure(const FigureInput& in)
{
    const double b = in["txtKateetinPituusAlin"];
    double a, beta;
    if (in.mode == 0) {
        beta = in.radians(in["txtKateetinPituusYlin"]);
        a = in["txtKateetinPituusVastaus"];
    } else {
        a = in["txtKateetinPituusYlin"];
        beta = in.radians(in["txtKateetinPituusVastaus"]);
    }
    if (!(a > 0)) throw NoFigure{};
    // Leg a along the ground, leg b upright at its right end; ß faces b.
    const Pt corner{0, 0}, right{a, 0}, top{a, b};
    Scene s = Triangle(in, corner, right, top, {Named(in, "a", a), Named(in, "b", b), ""});
    AddAngle(s, corner, right, top, "ß = " + in.angle(beta));
    AddAngle(s, right, top, corner, "", true);
    return s;
}

Scene BisectorFigure(const FigureInput& in)
{
    const double a = in["txtKulmanPuolittajaYlin"];
    const double b = in["txtKulmanPuolittajaKeskimmainen"];
    const double c = in["txtKulmanPuolittajaAlin"];
    // Side a along the ground, c on the left, b on the right.
    const Pt left{0, 0}, right{a, 0};
    const Pt top = Apex(a, c, b);
    Scene s = Triangle(in, left, right, top, {Named(in, "a", a), Named(in, "b", b), Named(in, "c", c)});
    // The bisector divides a as the sides beside it; the median halves it.
    const Pt foot{a * c / (b + c), 0}, middle{a / 2, 0};
    s.paths.push_back({{top, foot}, Stroke::Accent});
    s.paths.push_back({{top, middle}, Stroke::Helper});
    const double w = in["txtKulmanPuolittajaVastaus1"];
    const double m = in["txtKulmanPuolittajaVastaus2"];
    const bool footLeft = foot.x < middle.x;
    s.labels.push_back({{(top.x + foot.x) / 2, top.y / 2}, Named(in, "w", w), {footLeft ? -1.0 : 1.0, 0}});
    s.labels.push_back({{(top.x + middle.x) / 2, top.y / 2}, Named(in, "m", m), {footLeft ? 1.0 : -1.0, 0}});
    return s;
}

}  // namespace kolvanti::triangles
