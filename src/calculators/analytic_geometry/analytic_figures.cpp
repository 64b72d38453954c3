// The plane pages of the analytic geometry window in the coordinate plane,
// drawn from the values of the run.
#include <algorithm>
#include <cmath>

#include "calculators/analytic_geometry/analytic_geometry.h"
#include "calculators/page_builder.h"
#include "calculators/run.h"

namespace kolvanti::analytic {

namespace {

std::string Point(const FigureInput& in, Pt p)
{
    // With a comma as the decimal sign, "; " keeps the two coordinates from blurring together, as
    // in (1,5; 2).
    const std::string sep = in.format.decimalSign == "," ? "; " : ", ";
    return "(" + in.number(p.x) + sep + in.number(p.y) + ")";
}

// "2x − 3y + 1 = 0"
std::string LineText(const FigureInput& in, double a, double b, double c)
{
    return in.terms({{a, "x"}, {b, "y"}, {c, ""}}) + " = 0";
}

// The plane around the points; the origin joins them when it is near enough
// not to shrink them to a dot.
Scene Plane(std::vector<Pt> points, double least = 2)
{
    // The points' bounds with no margin, which decide whether the origin is close enough to
    // include.
    const Bounds near = RangeAround(points, 0, least);
    const double size = std::max(near.width(), near.height());
    // How far the bounds lie from the origin along each axis, or 0 when they cover it. For bounds
    // x 3..5 and y 1..2, dx is 3 and size is 2; 3 is less than 4, so the origin is added.
    const double dx = std::max({near.left, -near.right, 0.0}), dy = std::max({near.bottom, -near.top, 0.0});
    if (std::max(dx, dy) < 2 * size) points.push_back({0, 0});
    Scene s;
    s.kind = Scene::Kind::Plane;
    s.range = RangeAround(points, 0.2, least);
    return s;
}

// The line a·x + b·y + c = 0 across the plane, its equation beside it.
void AddLine(Scene& s, const FigureInput& in, double a, double b, double c, Stroke stroke = Stroke::Main,
             std::string also = "")
{
    // The stroke is clipped to a grown copy of the range so it runs past the frame's edge. The
    // label uses the part clipped to the frame itself.
    const std::vector<Pt> ends = ClipLine(a, b, -c, Grown(*s.range, 3));
    const std::vector<Pt> shown = ClipLine(a, b, -c, *s.range);
    // A line that misses the frame is left out entirely.
    if (ends.size() < 2 || shown.size() < 2) return;
    s.paths.push_back({ends, stroke});
    // The equation sits a fifth of the way along the visible segment, pushed off the line along
    // its normal.
    const Pt at{shown[0].x + (shown[1].x - shown[0].x) * 0.2, shown[0].y + (shown[1].y - shown[0].y) * 0.2};
    s.labels.push_back({at, LineText(in, a, b, c) + also, Normal(shown[0], shown[1])});
}

// The point of the line a·x + b·y + c = 0 nearest p.
Pt Foot(double a, double b, double c, Pt p)
{
    // For x = 3 (a 1, b 0, c −3) and p at the origin, t is −3, and the foot is (3, 0).
    const double t = (a * p.x + b * p.y + c) / (a * a + b * b);
    return {p.x - a * t, p.y - b * t};
}

}  // namespace

Scene LineFigure(const FigureInput& in)
{
    const double a = in["txtSuoraA"], b = in["txtSuoraB"], c = in["txtSuoraC"];
    // The point nearest the origin keeps even an axis-parallel line inside the plane.
    std::vector<Pt> points{Foot(a, b, c, {0, 0})};
    const bool slanted = a != 0 && b != 0;
    Pt xCut, yCut;
    if (slanted) {
        xCut = {-c / a, 0};
        yCut = {0, -c / b};
        points.push_back(xCut);
        points.push_back(yCut);
    }
    Scene s = Plane(points);
    std::string slope;
    // The slope triangle from where the line meets the y axis, away from the
    // triangle the axes cut off.
    if (b != 0) {
        const double k = -a / b;
        const Bounds& r = *s.range;
        // When the line cuts the x axis at positive x, the step is negative, so the triangle falls
        // on the other side of the y axis. For x + y − 2 = 0, k is −1, the cuts are (2, 0) and (0,
        // 2), and the triangle goes left.
        const double step = (slanted && xCut.x > 0 ? -1 : 1) * NiceLength(std::min(r.width(), r.height()) / 3);
        const Pt start{0, -c / b};
        const Pt across{step, start.y}, up{step, start.y + k * step};
        s.paths.push_back({{start, across, up}, Stroke::Helper});
        // The triangle's far corners stay clear of the frame's edge.
        Bounds& shown = *s.range;
        // The extra space is a tenth of the larger side, measured before it is widened.
        const double air = 0.1 * std::max(shown.width(), shown.height());
        for (Pt q : {across, up}) {
            shown.left = std::min(shown.left, q.x - air);
            shown.right = std::max(shown.right, q.x + air);
            shown.bottom = std::min(shown.bottom, q.y - air);
            shown.top = std::max(shown.top, q.y + air);
        }
        // The Δx label goes below the run when the rise is upward and above it otherwise. The Δy
        // label goes on the outer side of the rise.
        s.labels.push_back({{step / 2, start.y}, "Δx = " + in.number(step), {0, k * step >= 0 ? -1.0 : 1.0}});
        s.labels.push_back({{step, start.y + k * step / 2}, "Δy = " + in.number(k * step), {step > 0 ? 1.0 : -1.0, 0}});
        slope = ", k = " + in.number(k);
    }
    // The triangle the axes cut off, with area |x-cut · y-cut| / 2. For x + y − 2 = 0 that is 2 ·
    // 2 / 2 = 2.
    if (slanted && c != 0) {
        s.paths.push_back({{{0, 0}, xCut, yCut}, Stroke::Helper, true, true});
        s.labels.push_back({{xCut.x / 3, yCut.y / 3}, "A = " + in.number(std::fabs(xCut.x * yCut.y / 2)), {}});
    }
    AddLine(s, in, a, b, c, Stroke::Main, slope);
    s.description = "Suora " + LineText(in, a, b, c);
    return s;
}

Scene AngleBetweenLinesFigure(const FigureInput& in)
{
    const double la = in["txtSuoraKulmaLA"], lb = in["txtSuoraKulmaLB"], lc = in["txtSuoraKulmaLC"];
    const double sa = in["txtSuoraKulmaSA"], sb = in["txtSuoraKulmaSB"], sc = in["txtSuoraKulmaSC"];
    const double beta = in.radians(in["txtSuoraKulmaVastaus"]);
    // Zero means the lines are parallel. Then there is no meeting point, and the plane is built
    // around each line's point nearest the origin.
    const double det = la * sb - lb * sa;
    std::vector<Pt> points{Foot(la, lb, lc, {0, 0}), Foot(sa, sb, sc, {0, 0})};
    Pt meet;
    if (det != 0) {
        // Cramer's rule. For x − y = 0 and x + y − 2 = 0, det is 2 and the lines meet at (1, 1).
        meet = {(lb * sc - sb * lc) / det, (sa * lc - la * sc) / det};
        points = {meet};
    }
    // A wider least size than the other figures use, leaving room for the two lines and the angle.
    Scene s = Plane(points, 4);
    AddLine(s, in, la, lb, lc);
    AddLine(s, in, sa, sb, sc, Stroke::Accent);
    if (det != 0) {
        // The non-obtuse angle: between directions whose dot product is not negative.
        Pt u{lb, -la}, v{sb, -sa};
        // (b, −a) runs along a line. Turning v around when the dot product is negative keeps the
        // marked angle at 90° or less.
        if (u.x * v.x + u.y * v.y < 0) v = {-v.x, -v.y};
        AddAngle(s, meet, {meet.x + u.x, meet.y + u.y}, {meet.x + v.x, meet.y + v.y}, "ß = " + in.angle(beta),
                 std::fabs(beta - M_PI / 2) < 1e-12);
        s.marks.push_back({meet, "", {}});
    }
    s.description = "Suorat " + LineText(in, la, lb, lc) + " ja " + LineText(in, sa, sb, sc) + ", kulma " +
                    in.angle(beta);
    return s;
}

Scene PointLineFigure(const FigureInput& in)
{
    const double a = in["txtPisteSuoraA"], b = in["txtPisteSuoraB"], c = in["txtPisteSuoraC"];
    const Pt p{in["txtPisteSuoraX"], in["txtPisteSuoraY"]};
    const double d = in["txtPisteSuoraVastaus"];
    const Pt foot = Foot(a, b, c, p);
    Scene s = Plane({p, foot});
    AddLine(s, in, a, b, c);
    s.paths.push_back({{p, foot}, Stroke::Accent});
    // A point on the line has nothing to measure, so only the connecting path and the point are
    // drawn.
    if (d > 0) {
        s.labels.push_back(SideLabel(p, foot, {foot.x + b, foot.y - a}, "d = " + in.number(d)));
        // The right angle at the foot, between the perpendicular and the line's direction (b, −a).
        AddAngle(s, foot, p, {foot.x + b, foot.y - a}, "", true);
    }
    s.marks.push_back({p, Point(in, p), Direction(foot, p)});
    s.description = "Suora " + LineText(in, a, b, c) + " ja piste " + Point(in, p) + ", etäisyys " + in.number(d);
    return s;
}

Scene ParabolaFigure(const FigureInput& in)
{
    // The coefficients come from the answer fields. The given points only place the curve's marks
    // and size the plane.
    const double a = in["txtParaabeliVastaus(0)"], b = in["txtParaabeliVastaus(1)"], c = in["txtParaabeliVastaus(2)"];
    std::vector<Pt> given{{in["txtParaabeliAX"], in["txtParaabeliAY"]}, {in["txtParaabeliBX"], in["txtParaabeliBY"]}};
    // Only mode 0 has a third given point C.
    if (in.mode == 0) given.push_back({in["txtParaabeliCX"], in["txtParaabeliCY"]});
    std::vector<Pt> points = given;
    // The vertex. For a = 1, b = −2 and c = 0 it is (1, −1).
    if (a != 0) points.push_back({-b / (2 * a), c - b * b / (4 * a)});
    Scene s = Plane(points);
    const Bounds r = Grown(*s.range, 3);
    std::vector<Pt> curve;
    // 401 samples across the grown range, evaluated in nested form.
    for (int i = 0; i <= 400; ++i) {
        const double x = r.left + r.width() * i / 400;
        curve.push_back({x, (a * x + b) * x + c});
    }
    s.paths.push_back({curve, Stroke::Main});
    const char* const names[] = {"A", "B", "C"};
    for (size_t i = 0; i < given.size(); ++i) {
        const double slope = 2 * a * given[i].x + b;
        // (slope, −1) is perpendicular to the tangent (1, slope), so each label sits off the
        // curve.
        s.marks.push_back({given[i], std::string(names[i]) + " " + Point(in, given[i]), {slope, -1}});
    }
    s.description = "Paraabeli y = " + in.number(a) + "x² + " + in.number(b) + "x + " + in.number(c);
    return s;
}

Scene EllipseFigure(const FigureInput& in)
{
    const double ra = in["txtEllipsiVastaus(0)"], rb = in["txtEllipsiVastaus(1)"];
    const Pt centre{in["txtEllipsiVastaus(2)"], in["txtEllipsiVastaus(3)"]};
    // The corners of the ellipse's bounding box.
    Scene s = Plane({{centre.x - ra, centre.y - rb}, {centre.x + ra, centre.y + rb}});
    s.paths.push_back(EllipsePath(centre, ra, rb));
    s.paths.push_back({{centre, {centre.x + ra, centre.y}}, Stroke::Helper});
    s.paths.push_back({{centre, {centre.x, centre.y + rb}}, Stroke::Helper});
    s.labels.push_back({{centre.x + ra / 2, centre.y}, "a = " + in.number(ra), {0, -1}});
    s.labels.push_back({{centre.x, centre.y + rb / 2}, "b = " + in.number(rb), {-1, 0}});
    s.marks.push_back({centre, Point(in, centre), {-1, -1}});
    s.description = "Ellipsi, keskipiste " + Point(in, centre) + ", puoliakselit " + in.number(ra) + " ja " +
                    in.number(rb);
    return s;
}

Scene EllipseTangentsFigure(const FigureInput& in)
{
    const double A = in["txtEllipsinTangentitA"], B = in["txtEllipsinTangentitB"], C = in["txtEllipsinTangentitC"];
    const double D = in["txtEllipsinTangentitD"], E = in["txtEllipsinTangentitE"];
    const Pt p{in["txtEllipsinTangentitX"], in["txtEllipsinTangentitY"]};
    // A(x − h)² + B(y − v)² = K
    const Pt centre{-C / (2 * A), -D / (2 * B)};
    // Completing the squares of A·x² + B·y² + C·x + D·y + E = 0 gives this centre and K.
    const double K = A * centre.x * centre.x + B * centre.y * centre.y - E;
    // Written as a negation so that a NaN ratio also gives no figure.
    if (!(K / A > 0) || !(K / B > 0)) throw NoFigure{};
    const double ra = std::sqrt(K / A), rb = std::sqrt(K / B);
    // Each tangent row: a slope and a constant, or an x alone for an upright line.
    std::vector<Pt> touches;
    std::vector<std::vector<double>> tangents;  // {k, m} or {x}
    for (int row = 0; row < 2; ++row) {
        const std::string first = Indexed("txtEllipsinTangentitVastaus", 2 * row);
        const std::string second = Indexed("txtEllipsinTangentitVastaus", 2 * row + 1);
        if (!in.has(first.c_str())) continue;
        if (in.has(second.c_str())) {
            const double k = in[first.c_str()], m = in[second.c_str()];
            // Putting y = kx + m into the conic leaves a quadratic in x. A tangent gives it a
            // double root, and this is that root.
            const double x = -(2 * B * k * m + C + D * k) / (2 * (A + B * k * k));
            touches.push_back({x, k * x + m});
            tangents.push_back({k, m});
        } else {
            // A row with only its first field is an upright line x = value. It touches the ellipse
            // at the centre's height.
            touches.push_back({in[first.c_str()], centre.y});
            tangents.push_back({in[first.c_str()]});
        }
    }
    std::vector<Pt> points{{centre.x - ra, centre.y - rb}, {centre.x + ra, centre.y + rb}, p};
    points.insert(points.end(), touches.begin(), touches.end());
    Scene s = Plane(points);
    s.paths.push_back(EllipsePath(centre, ra, rb));
    std::vector<std::string> named;
    for (const auto& t : tangents) {
        const Bounds wide = Grown(*s.range, 3);
        // y − kx = m for a sloped tangent, or x = value for an upright one.
        const std::vector<Pt> ends = t.size() == 2 ? ClipLine(-t[0], 1, t[1], wide) : ClipLine(1, 0, t[0], wide);
        if (ends.size() == 2) s.paths.push_back({ends, Stroke::Accent});
        named.push_back(t.size() == 2 ? "y = " + in.number(t[0]) + "x + " + in.number(t[1]) : "x = " + in.number(t[0]));
    }
    for (size_t i = 0; i < touches.size(); ++i)
        s.marks.push_back({touches[i], "", {touches[i].x - centre.x, touches[i].y - centre.y}});
    s.marks.push_back({p, "P " + Point(in, p), {p.x - centre.x, p.y - centre.y}});
    s.description = "Ellipsi ja piste " + Point(in, p) +
                    (named.empty() ? ", piste ellipsin sisällä" : ", tangentit " + ListOf(named));
    return s;
}

}  // namespace kolvanti::analytic
