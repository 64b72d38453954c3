// The circle pages' figures, drawn to scale from the values of the run.
#include <algorithm>
#include <cmath>

#include "calculators/circles/circles.h"
#include "calculators/run.h"

namespace kolvanti::circles {

namespace {

// Label text "name = value", with the value in the figure input's number format.
std::string Named(const FigureInput& in, const char* name, double value) { return std::string(name) + " = " + in.number(value); }

// The circle with a radius drawn to the right, named `name`.
void CircleWithRadius(Scene& s, const FigureInput& in, Pt centre, double r, const char* name, Stroke stroke,
                      double towards)
{
    s.paths.push_back(EllipsePath(centre, r, r, stroke));
    // The radius ends on the circle at angle `towards`, in radians from the positive x axis.
    const Pt end{centre.x + r * std::cos(towards), centre.y + r * std::sin(towards)};
    s.paths.push_back({{centre, end}, Stroke::Helper});
    // The third point lies one unit from the centre along (sin t, −cos t), perpendicular to the
    // radius; for towards = 0 it is straight below the centre in y.
    s.labels.push_back(SideLabel(centre, end, {centre.x + std::sin(towards), centre.y - std::cos(towards)},
                                 Named(in, name, r)));
}

}  // namespace

Scene BasicCircleFigure(const FigureInput& in)
{
    // Each mode reads the field that holds the radius: the typed value in mode 0, answer 1 in mode
    // 1 and answer 2 in mode 2, which is where BasicCircle writes it.
    const double r = in.mode == 0   ? in["txtPeruslaskutYlin"]
                     : in.mode == 1 ? in["txtPeruslaskutVastaus1"]
                                    : in["txtPeruslaskutVastaus2"];
    // Zero, negative and NaN radii all fail, since any comparison with NaN is false.
    if (!(r > 0)) throw NoFigure{};
    Scene s;
    CircleWithRadius(s, in, {0, 0}, r, "r", Stroke::Main, 0.5);
    // The circle is the first path CircleWithRadius pushed, so the disc is filled and the radius
    // line is not.
    s.paths.front().filled = true;
    s.marks.push_back({{0, 0}, "", {}});
    s.description = "Ympyrä, säde " + in.number(r);
    return s;
}

Scene SectorFigure(const FigureInput& in)
{
    const double r = in["txtSektoriYlin"];
    const double phi = in.radians(in["txtSektoriAlin"]);
    const Pt centre{0, 0};
    Scene s;
    s.paths.push_back(EllipsePath(centre, r, r, Stroke::Helper));
    // The sector opens upwards, symmetric about the vertical.
    const double from = M_PI / 2 - phi / 2;
    // Sweeping φ from π/2 − φ/2 centres the arc on π/2: φ = π/2 runs from π/4 to 3π/4.
    std::vector<Pt> arc = ArcPoints(centre, r, r, from, phi);
    std::vector<Pt> sector{centre};
    sector.insert(sector.end(), arc.begin(), arc.end());
    s.paths.push_back({sector, Stroke::Main, true, true});
    s.paths.push_back({arc, Stroke::Accent});
    s.paths.push_back({{arc.front(), arc.back()}, Stroke::Helper});  // the chord cuts off the segment
    // The arc label shows answer 1 of the run, placed at the middle arc point.
    s.labels.push_back({arc[arc.size() / 2], Named(in, "b", in["txtSektoriVastaus1"]), {0, 1}});
    s.labels.push_back(SideLabel(centre, arc.front(), {0, r}, Named(in, "r", r)));
    AddAngle(s, centre, arc.front(), arc.back(), "ß = " + in.angle(phi));
    // Above π the angle entry AddAngle made is replaced by one built from the start direction
    // `from` and the sweep φ.
    if (phi > M_PI) s.angles.back() = {centre, from, phi, false, "ß = " + in.angle(phi)};
    s.description = "Sektori, säde " + in.number(r) + ", keskuskulma " + in.angle(phi);
    return s;
}

Scene SegmentHeightFigure(const FigureInput& in)
{
    const double h = in["txtSegmentinKorkeus"], r = in["txtSegmentinKorkeusSade"];
    const Pt centre{0, 0};
    // The segment is the cap above the chord at height r − h over the centre.
    const double rise = std::asin(std::clamp((r - h) / r, -1.0, 1.0));
    Scene s;
    s.paths.push_back(EllipsePath(centre, r, r, Stroke::Helper));
    std::vector<Pt> cap = ArcPoints(centre, r, r, rise, M_PI - 2 * rise);
    s.paths.push_back({cap, Stroke::Main, true, true});
    // The height runs from the chord's middle at y = r − h up to the circle's top, labelled
    // halfway at (0, r − h/2).
    const Pt chordMiddle{0, r - h}, top{0, r};
    s.paths.push_back({{chordMiddle, top}, Stroke::Accent});
    s.labels.push_back({{0, r - h / 2}, Named(in, "h", h), {1, 0}});
    s.paths.push_back({{centre, {r * std::cos(-0.6), r * std::sin(-0.6)}}, Stroke::Helper});
    s.labels.push_back(SideLabel(centre, {r * std::cos(-0.6), r * std::sin(-0.6)}, {0, -r}, Named(in, "r", r)));
    s.marks.push_back({centre, "", {}});
    s.description = "Segmentti, korkeus " + in.number(h) + ", säde " + in.number(r);
    return s;
}

Scene EllipseAreaFigure(const FigureInput& in)
{
    const double a = in["txtEllipsi1"], b = in["txtEllipsi2"];
    const Pt centre{0, 0};
    Scene s;
    s.paths.push_back(EllipsePath(centre, a, b));
    s.paths.front().filled = true;
    s.paths.push_back({{centre, {a, 0}}, Stroke::Helper});
    s.paths.push_back({{centre, {0, b}}, Stroke::Helper});
    s.labels.push_back({{a / 2, 0}, Named(in, "a", a), {0, -1}});
    s.labels.push_back({{0, b / 2}, Named(in, "b", b), {-1, 0}});
    s.marks.push_back({centre, "", {}});
    s.description = "Ellipsi, puoliakselit " + in.number(a) + " ja " + in.number(b);
    return s;
}

Scene TriangleCirclesFigure(const FigureInput& in)
{
    const double a = in["txtKolmionSisaanPiirrettyYmpyra1"], b = in["txtKolmionSisaanPiirrettyYmpyra2"];
    const double c = in["txtKolmionSisaanPiirrettyYmpyra3"];
    const double inradius = in["txtKolmionSisaanPiirrettyYmpyraVastaus1"];
    const double circumradius = in["txtKolmionSisaanPiirrettyYmpyraVastaus2"];
    // Side a along the ground from B to C, b from C to A, c from A to B.
    const Pt B{0, 0}, C{a, 0}, A = Apex(a, c, b);
    const double p = a + b + c;
    // The incentre is the vertex average weighted by the opposite sides, a for A, b for B, c for
    // C; equal sides give the centroid.
    const Pt incentre{(a * A.x + b * B.x + c * C.x) / p, (a * A.y + b * B.y + c * C.y) / p};
    // The circumcentre is above the middle of BC, as far from B as from A.
    const Pt circumcentre{a / 2, (A.x * A.x + A.y * A.y - a * A.x) / (2 * A.y)};
    Scene s;
    AddPolygon(s, {B, C, A}, {Named(in, "a", a), Named(in, "b", b), Named(in, "c", c)});
    // Both radii come from the answer fields, so the circles match the shown numbers.
    CircleWithRadius(s, in, incentre, inradius, "r", Stroke::Accent, -M_PI / 2 + 0.5);
    // R drawn to the corner C: never along a side, as it would be to A or B of a right triangle.
    CircleWithRadius(s, in, circumcentre, circumradius, "R", Stroke::Helper,
                     std::atan2(C.y - circumcentre.y, C.x - circumcentre.x));
    s.marks.push_back({incentre, "", {}});
    s.marks.push_back({circumcentre, "", {}});
    s.description = "Kolmio, sivut " + ListOf({in.number(a), in.number(b), in.number(c)}) +
                    ", sisään piirretyn ympyrän säde " + in.number(inradius) + ", ympäri piirretyn " +
                    in.number(circumradius);
    return s;
}

Scene PolygonsOfCircleFigure(const FigureInput& in)
{
    const double r = in["txtYmpyraMonikulmiotSade"], n = in["txtYmpyraMonikulmiotKulmat"];
    const double inner = in["txtYmpyraMonikulmiotVastaus(0)"], outer = in["txtYmpyraMonikulmiotVastaus(1)"];
    const Pt centre{0, 0};
    // Both polygons stand on a side; the outer one's corners lie at r / cos(π/n).
    const double first = -M_PI / 2 + M_PI / n;
    Scene s;
    s.paths.push_back(EllipsePath(centre, r, r, Stroke::Helper));
    const std::vector<Pt> in_ = RegularCorners(centre, r, n, first);
    const std::vector<Pt> out = RegularCorners(centre, r / std::cos(M_PI / n), n, first);
    AddPolygon(s, in_, {Named(in, "a", inner)});
    AddPolygon(s, out, {Named(in, "A", outer)});
    // Index 1 is the first path pushed after the circle, the start of the inner polygon.
    s.paths[1].stroke = Stroke::Accent;
    // The radius goes to the middle entry of the inner corners, which lie on the circle.
    s.paths.push_back({{centre, in_[in_.size() / 2]}, Stroke::Helper});
    s.marks.push_back({centre, "", {}});
    s.labels.push_back(SideLabel(centre, in_[in_.size() / 2], {0, -r}, Named(in, "r", r)));
    s.description = "Ympyrä, säde " + in.number(r) + ", sisä- ja ulkopuolinen " + in.number(n) +
                    "-kulmio, sivut " + in.number(inner) + " ja " + in.number(outer);
    return s;
}

Scene CirclesOfPolygonFigure(const FigureInput& in)
{
    const double a = in["txtMonikulmioYmpyratSivu"], n = in["txtMonikulmioYmpyratKulmat"];
    const double inradius = in["txtMonikulmioYmpyratVastaus(0)"], circumradius = in["txtMonikulmioYmpyratVastaus(1)"];
    const Pt centre{0, 0};
    Scene s;
    // The corners lie on the circumradius from the second answer field, so the drawn R is the
    // shown one.
    AddPolygon(s, RegularCorners(centre, circumradius, n, -M_PI / 2 + M_PI / n), {Named(in, "a", a)});
    // r points straight down at −π/2 and R at π/2 + π/n, so the two radius lines never overlap.
    CircleWithRadius(s, in, centre, inradius, "r", Stroke::Accent, -M_PI / 2);
    CircleWithRadius(s, in, centre, circumradius, "R", Stroke::Helper, M_PI / 2 + M_PI / n);
    s.marks.push_back({centre, "", {}});
    s.description = "Säännöllinen " + in.number(n) + "-kulmio, sivu " + in.number(a) + ", ympyröiden säteet " +
                    in.number(inradius) + " ja " + in.number(circumradius);
    return s;
}

}  // namespace kolvanti::circles
