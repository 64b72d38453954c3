// The figures drawn to scale: every plane page draws one from a success, its
// marked points obey the page's mathematics, and any scene fits its frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "calculators/registry.h"
#include "calculators/run.h"
#include "calculators/scene.h"

namespace kolvanti {
namespace {

using Check = std::function<void(const Outcome&, const Scene&)>;

// One row of the table of drawn cases. The page is found by `id`, run with `mode` and the typed
// `fields`, and its figure is then handed to `check`. Several rows share one id and differ only in
// mode or input.
struct FigureCase {
    std::string id;
    // Passed to `Inputs::mode` as it is. The same page id appears with 0 and with 1, and the two
    // modes take different fields as answers.
    int mode;
    // Field name and typed text, both written with comma decimals because `Press` sets the
    // separator to ",". A field not listed is left out of the inputs entirely.
    std::vector<std::pair<std::string, std::string>> fields;
    // Runs only in the first test. The other tests build cases with an empty check and never call
    // it.
    Check check;
};

// Reads a computed or typed value by its field name. A name that is absent throws a
// `runtime_error` that names the field, so the test fails with that name instead of dereferencing
// null.
double V(const Outcome& o, const char* name)
{
    const Real* v = o.value(name);
    if (!v) throw std::runtime_error(std::string("no value ") + name);
    return v->value();
}

// `std::hypot` does not square the coordinates directly. This keeps lengths finite even for very
// large coordinates such as the 3E+150 triangle.
double Distance(Pt a, Pt b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Relative closeness; the answers are rounded to ten decimals.
void ExpectNear(double actual, double expected, const char* what)
{
    // The tolerance is relative above magnitude 1 and absolute below it. An expected value of 5
    // allows 5e-7, while 0.2 still allows 1e-7.
    EXPECT_NEAR(actual, expected, 1e-7 * std::max(1.0, std::fabs(expected))) << what;
}

// The first path is the triangle, its sides the values named.
Check TriangleSides(std::vector<const char*> names)
{
    // `names` is captured by value because the check outlives this call. Both side lists are
    // sorted before comparison, so the order in which the vertices are drawn does not matter;
    // sides 3, 4 and 5 match whichever corner comes first.
    return [names](const Outcome& o, const Scene& s) {
        // A failing ASSERT returns only from this lambda. A caller that runs the check inline,
        // such as the bisector case, goes on with its own checks.
        ASSERT_FALSE(s.paths.empty());
        const auto& p = s.paths.front().points;
        // Exactly three points are required, so the triangle path must not repeat its first point
        // to close itself.
        ASSERT_EQ(p.size(), 3u);
        std::vector<double> drawn{Distance(p[0], p[1]), Distance(p[1], p[2]), Distance(p[2], p[0])};
        std::vector<double> expected;
        for (const char* name : names) expected.push_back(V(o, name));
        std::sort(drawn.begin(), drawn.end());
        std::sort(expected.begin(), expected.end());
        for (size_t i = 0; i < 3; ++i) ExpectNear(drawn[i], expected[i], "side");
    };
}

// Returns the first mark whose text begins with `start`; `rfind(start, 0) == 0` is the starts-with
// test. Throws if no mark matches, and an empty `start` matches the first mark.
Scene::Mark Named(const Scene& s, const std::string& start)
{
    for (const auto& m : s.marks)
        if (m.text.rfind(start, 0) == 0) return m;
    throw std::runtime_error("no mark " + start);
}

// Marks whose names start "x" are roots: on the x axis, where the polynomial vanishes.
Check Roots(std::vector<const char*> coefficients, size_t count)
{
    // Coefficients are listed from the highest power down and evaluated by Horner's rule. `scale`
    // runs the same recurrence on absolute values to bound the rounding. For x²−5x+6 at x = 3, `y`
    // goes 1, −2, 0 and `scale` goes 1, 8, 30, giving a tolerance of 3e-7.
    return [coefficients, count](const Outcome& o, const Scene& s) {
        EXPECT_EQ(s.kind, Scene::Kind::Graph);
        // Every mark is treated as a root, so the number of marks must equal the expected number
        // of roots.
        EXPECT_EQ(s.marks.size(), count);
        for (const auto& m : s.marks) {
            // Exact equality: a root mark must lie exactly on the axis, not merely close to it.
            EXPECT_EQ(m.at.y, 0);
            double y = 0, scale = 0;
            for (const char* c : coefficients) {
                y = y * m.at.x + V(o, c);
                scale = scale * std::fabs(m.at.x) + std::fabs(V(o, c));
            }
            EXPECT_NEAR(y, 0, 1e-8 * std::max(1.0, scale)) << m.text;
        }
        // With no marks, the curve is the first path. The side of its first point decides for all
        // of them: for −2x²−1 every drawn y must be negative. A point with y exactly 0 counts as
        // below.
        if (count == 0) {  // the curve stays on one side of the axis
            const auto& curve = s.paths.front().points;
            const bool above = curve.front().y > 0;
            for (Pt p : curve) EXPECT_EQ(p.y > 0, above);
        }
    };
}

// Evaluates A·x² + B·y² + C·x + D·y + E with the tangent page's five fields. The result is zero
// only on the ellipse.
double Ellipse(const Outcome& o, Pt p)
{
    const char* n[] = {"txtEllipsinTangentitA", "txtEllipsinTangentitB", "txtEllipsinTangentitC",
                       "txtEllipsinTangentitD", "txtEllipsinTangentitE"};
    return V(o, n[0]) * p.x * p.x + V(o, n[1]) * p.y * p.y + V(o, n[2]) * p.x + V(o, n[3]) * p.y + V(o, n[4]);
}

// Unnamed marks are the points where the tangents touch, and there must be `count` of them. For
// x²+4y²−4 = 0 seen from (0, 2), they are (±√3, 0.5), where the expression gives 3 + 1 − 4 = 0.
Check Tangents(size_t count)
{
    return [count](const Outcome& o, const Scene& s) {
        size_t touches = 0;
        for (const auto& m : s.marks) {
            // Named marks such as "P" are skipped and not counted as touch points.
            if (!m.text.empty()) continue;
            ++touches;
            EXPECT_NEAR(Ellipse(o, m.at), 0, 1e-6) << m.at.x << ", " << m.at.y;
        }
        EXPECT_EQ(touches, count);
        // The point mark must sit exactly at the typed X and Y, with no rounding allowed in
        // between.
        const Pt p = Named(s, "P").at;
        EXPECT_EQ(p.x, V(o, "txtEllipsinTangentitX"));
        EXPECT_EQ(p.y, V(o, "txtEllipsinTangentitY"));
    };
}

// On the line a·x + b·y + c = 0 of the fields given.
void ExpectOnLine(const Outcome& o, Pt p, const char* a, const char* b, const char* c)
{
    // Absolute tolerance 1e-9. This is used only for the small coefficients of the cases below.
    EXPECT_NEAR(V(o, a) * p.x + V(o, b) * p.y + V(o, c), 0, 1e-9) << p.x << ", " << p.y;
}

// For pages whose figure is only checked for presence: the scene must have at least one path.
Check Anything() { return [](const Outcome&, const Scene& s) { EXPECT_FALSE(s.paths.empty()); }; }

// Built on the first call as a function-local static and reused by both tests that loop over it,
// so each case runs once per test.
const std::vector<FigureCase>& Cases()
{
    static const std::vector<FigureCase> cases{
        {"frmKolmiot.cmdPythagoraanLause", 0, {{"txtPythagoraanLauseYlin", "3"}, {"txtPythagoraanLauseAlin", "4"}},
         TriangleSides({"txtPythagoraanLauseYlin", "txtPythagoraanLauseAlin", "txtPythagoraanLauseVastaus1"})},
        {"frmKolmiot.cmdPythagoraanLause", 1, {{"txtPythagoraanLauseYlin", "3"}, {"txtPythagoraanLauseAlin", "5"}},
         TriangleSides({"txtPythagoraanLauseYlin", "txtPythagoraanLauseAlin", "txtPythagoraanLauseVastaus1"})},
        {"frmKolmiot.cmdKosinilause", 0,
         {{"txtKosinilauseYlin", "60"}, {"txtKosinilauseKeskimmainen", "3"}, {"txtKosinilauseAlin", "4"}},
         TriangleSides({"txtKosinilauseVastaus", "txtKosinilauseKeskimmainen", "txtKosinilauseAlin"})},
        {"frmKolmiot.cmdKosinilause", 1,
         {{"txtKosinilauseYlin", "2"}, {"txtKosinilauseKeskimmainen", "3"}, {"txtKosinilauseAlin", "4"}},
         TriangleSides({"txtKosinilauseYlin", "txtKosinilauseKeskimmainen", "txtKosinilauseAlin"})},
        {"frmKolmiot.cmdSinilause", 0,
         {{"txtSinilauseYlin", "50"}, {"txtSinilauseKeskimmainen", "60"}, {"txtSinilauseAlin", "4"}},
         [](const Outcome& o, const Scene& s) {
             // a faces µ, b faces ß: a / sin µ = b / sin ß
             const auto& p = s.paths.front().points;
             // Unlike `TriangleSides`, this pins the vertex order. Side p1–p2 must be the computed
             // a, the side opposite p0, and side p2–p0 must be the typed b, opposite p1.
             ExpectNear(Distance(p[1], p[2]), V(o, "txtSinilauseVastaus"), "a");
             ExpectNear(Distance(p[2], p[0]), V(o, "txtSinilauseAlin"), "b");
         }},
        {"frmKolmiot.cmdKolmionAla", 0,
         {{"txtKolmionAlaYlin", "3"}, {"txtKolmionAlaKeskimmainen", "4"}, {"txtKolmionAlaAlin", "150"}},
         [](const Outcome& o, const Scene& s) {
             // The drawn triangle's area is the answer.
             const auto& p = s.paths.front().points;
             // Half the absolute cross product of two edge vectors. For sides 3 and 4 enclosing
             // 150°, the answer is ½·3·4·sin 150° = 3.
             const double area = std::fabs((p[1].x - p[0].x) * (p[2].y - p[0].y) - (p[2].x - p[0].x) * (p[1].y - p[0].y)) / 2;
             ExpectNear(area, V(o, "txtKolmionAlaVastaus"), "area");
         }},
        {"frmKolmiot.cmdKolmionAla", 1,
         {{"txtKolmionAlaYlin", "3"}, {"txtKolmionAlaKeskimmainen", "2"}, {"txtKolmionAlaAlin", "18101984"}},
         [](const Outcome& o, const Scene& s) {
             // The same cross-product area as mode 0, checked against the answer that mode 1
             // computes.
             const auto& p = s.paths.front().points;
             const double area = std::fabs((p[1].x - p[0].x) * (p[2].y - p[0].y) - (p[2].x - p[0].x) * (p[1].y - p[0].y)) / 2;
             ExpectNear(area, V(o, "txtKolmionAlaVastaus"), "area");
         }},
        {"frmKolmiot.cmdTasasivuisenKolmionAla", 0, {{"txtTasaSivuisenKolmionAlaSivu", "2"}},
         TriangleSides({"txtTasaSivuisenKolmionAlaSivu", "txtTasaSivuisenKolmionAlaSivu", "txtTasaSivuisenKolmionAlaSivu"})},
        {"frmKolmiot.cmdKateetinPituus", 0, {{"txtKateetinPituusYlin", "35"}, {"txtKateetinPituusAlin", "2"}},
         [](const Outcome& o, const Scene& s) {
             // The vertex order is fixed here: p0–p1 must be the computed leg and p1–p2 the typed
             // one.
             const auto& p = s.paths.front().points;
             ExpectNear(Distance(p[0], p[1]), V(o, "txtKateetinPituusVastaus"), "a");
             ExpectNear(Distance(p[1], p[2]), V(o, "txtKateetinPituusAlin"), "b");
         }},
        {"frmKolmiot.cmdKulmanPuolittaja", 0,
         {{"txtKulmanPuolittajaYlin", "4"}, {"txtKulmanPuolittajaKeskimmainen", "3"}, {"txtKulmanPuolittajaAlin", "2"}},
         [](const Outcome& o, const Scene& s) {
             // Invokes the side check at once on the same outcome and scene. After it, path 1 is
             // taken as the bisector and path 2 as the median.
             TriangleSides({"txtKulmanPuolittajaYlin", "txtKulmanPuolittajaKeskimmainen", "txtKulmanPuolittajaAlin"})(o, s);
             // The bisector and the median have the computed lengths.
             ExpectNear(Distance(s.paths[1].points[0], s.paths[1].points[1]), V(o, "txtKulmanPuolittajaVastaus1"), "w");
             // Each segment is measured from the first two points of its path.
             ExpectNear(Distance(s.paths[2].points[0], s.paths[2].points[1]), V(o, "txtKulmanPuolittajaVastaus2"), "m");
         }},
        {"frmYmpyrat.cmdPeruslaskut", 1, {{"txtPeruslaskutYlin", "12,566370614359172"}}, Anything()},
        {"frmYmpyrat.cmdSektori", 0, {{"txtSektoriYlin", "3"}, {"txtSektoriAlin", "120"}}, Anything()},
        {"frmYmpyrat.cmdSegmentinKorkeus", 0, {{"txtSegmentinKorkeus", "1"}, {"txtSegmentinKorkeusSade", "3"}},
         Anything()},
        {"frmYmpyrat.cmdEllipsi", 0, {{"txtEllipsi1", "5"}, {"txtEllipsi2", "2"}}, Anything()},
        {"frmYmpyrat.cmdKolmionSisaanPiirrettyYmpyra", 0,
         {{"txtKolmionSisaanPiirrettyYmpyra1", "3"}, {"txtKolmionSisaanPiirrettyYmpyra2", "4"},
          {"txtKolmionSisaanPiirrettyYmpyra3", "5"}},
         [](const Outcome& o, const Scene& s) {
             // A 3-4-5 right triangle. Its inradius is (3 + 4 − 5)/2 = 1 and its circumradius is
             // 5/2 = 2.5, which the loop below checks against each side and corner.
             TriangleSides({"txtKolmionSisaanPiirrettyYmpyra1", "txtKolmionSisaanPiirrettyYmpyra2",
                            "txtKolmionSisaanPiirrettyYmpyra3"})(o, s);
             // The incentre is r from every side, the circumcentre R from every corner.
             const auto& p = s.paths.front().points;
             // Mark 0 must be the incentre and mark 1 the circumcentre. `at` throws if fewer than
             // two marks are drawn.
             const Pt in = s.marks.at(0).at, around = s.marks.at(1).at;
             for (int i = 0; i < 3; ++i) {
                 const Pt a = p[i], b = p[(i + 1) % 3];
                 // Distance from a point to the line through a and b: the absolute cross product
                 // divided by the length of ab. For the 3-4-5 triangle, each of the three sides
                 // gives 1.
                 const double d = std::fabs((b.x - a.x) * (in.y - a.y) - (b.y - a.y) * (in.x - a.x)) / Distance(a, b);
                 ExpectNear(d, V(o, "txtKolmionSisaanPiirrettyYmpyraVastaus1"), "r");
                 // The circumcentre must be R = 2.5 from each of the three corners.
                 ExpectNear(Distance(around, a), V(o, "txtKolmionSisaanPiirrettyYmpyraVastaus2"), "R");
             }
         }},
        {"frmYmpyrat.cmdYmpyraMonikulmiot", 0, {{"txtYmpyraMonikulmiotSade", "2"}, {"txtYmpyraMonikulmiotKulmat", "6"}},
         [](const Outcome& o, const Scene& s) {
             // Path 1 is taken as the inscribed polygon and path 2 as the circumscribed one. For
             // radius 2 and six corners, geometry gives sides 2 and 4·tan 30° ≈ 2.309.
             const auto& inner = s.paths[1].points;
             const auto& outer = s.paths[2].points;
             ExpectNear(Distance(inner[0], inner[1]), V(o, "txtYmpyraMonikulmiotVastaus(0)"), "a");
             ExpectNear(Distance(outer[0], outer[1]), V(o, "txtYmpyraMonikulmiotVastaus(1)"), "A");
         }},
        {"frmYmpyrat.cmdMonikulmioYmpyrat", 0, {{"txtMonikulmioYmpyratSivu", "1"}, {"txtMonikulmioYmpyratKulmat", "5"}},
         [](const Outcome& o, const Scene& s) {
             const auto& p = s.paths.front().points;
             ExpectNear(Distance(p[0], p[1]), V(o, "txtMonikulmioYmpyratSivu"), "a");
             // Measured from the origin, so the pentagon must be drawn centred at (0, 0). For side
             // 1, R = 1/(2·sin 36°) ≈ 0.851.
             ExpectNear(Distance(p[0], {0, 0}), V(o, "txtMonikulmioYmpyratVastaus(1)"), "R");
         }},
        {"frmMonikulmiot.cmdSuunnikas", 0,
         {{"txtSuunnikasYlin", "4"}, {"txtSuunnikasKeskimmainen", "3"}, {"txtSuunnikasAlin", "60"}}, Anything()},
        {"frmMonikulmiot.cmdPuolisuunnikas", 0,
         {{"txtPuolisuunnikasYlin", "6"}, {"txtPuolisuunnikasKeskimmainen", "3"}, {"txtPuolisuunnikasAlin", "2"}},
         Anything()},
        {"frmMonikulmiot.cmdNelikulmio", 0,
         {{"txtNelikulmioYlin", "70"}, {"txtNelikulmioKeskimmainen", "5"}, {"txtNelikulmioAlin", "4"}}, Anything()},
        {"frmMonikulmiot.cmdSaannollinenMonikulmio", 0,
         {{"txtSaannollinenMonikulmioKulmat", "7"}, {"txtSaannollinenMonikulmioSivu", "2"}},
         [](const Outcome& o, const Scene& s) {
             // The first side is compared with the literal 2 typed above rather than with a
             // looked-up value. Path 1 is a diagonal with the computed length.
             const auto& p = s.paths.front().points;
             ExpectNear(Distance(p[0], p[1]), 2, "a");
             const auto& d = s.paths[1].points;
             ExpectNear(Distance(d[0], d[1]), V(o, "txtSaannollinenMonikulmioVastaus(3)"), "d");
         }},
        {"frmAnalyyttinenGeometria.cmdSuora", 0, {{"txtSuoraA", "2"}, {"txtSuoraB", "-1"}, {"txtSuoraC", "4"}},
         Anything()},
        {"frmAnalyyttinenGeometria.cmdSuoraKulma", 0,
         {{"txtSuoraKulmaLA", "1"}, {"txtSuoraKulmaLB", "-1"}, {"txtSuoraKulmaLC", "0"}, {"txtSuoraKulmaSA", "1"},
          {"txtSuoraKulmaSB", "2"}, {"txtSuoraKulmaSC", "-3"}},
         [](const Outcome& o, const Scene& s) {
             // The lines x − y = 0 and x + 2y − 3 = 0 meet at (1, 1). The single mark must lie on
             // both lines.
             ASSERT_EQ(s.marks.size(), 1u);
             ExpectOnLine(o, s.marks[0].at, "txtSuoraKulmaLA", "txtSuoraKulmaLB", "txtSuoraKulmaLC");
             ExpectOnLine(o, s.marks[0].at, "txtSuoraKulmaSA", "txtSuoraKulmaSB", "txtSuoraKulmaSC");
         }},
        {"frmAnalyyttinenGeometria.cmdPisteSuora", 0,
         {{"txtPisteSuoraA", "1"}, {"txtPisteSuoraB", "2"}, {"txtPisteSuoraC", "-4"}, {"txtPisteSuoraX", "3"},
          {"txtPisteSuoraY", "3"}},
         [](const Outcome& o, const Scene& s) {
             // The distance drawn runs from the point to the line at the computed length.
             const auto& d = std::find_if(s.paths.begin(), s.paths.end(),
                                          [](const Scene::Path& p) { return p.stroke == Stroke::Accent; })->points;
             // The accent path must start exactly at the typed point (3, 3). Its end must lie on x
             // + 2y − 4 = 0, which puts it at (2, 1), a length of |3 + 6 − 4|/√5 = √5.
             EXPECT_EQ(d[0].x, 3);
             EXPECT_EQ(d[0].y, 3);
             ExpectOnLine(o, d[1], "txtPisteSuoraA", "txtPisteSuoraB", "txtPisteSuoraC");
             ExpectNear(Distance(d[0], d[1]), V(o, "txtPisteSuoraVastaus"), "d");
         }},
        {"frmAnalyyttinenGeometria.cmdParaabeli", 0,
         {{"txtParaabeliAX", "-1"}, {"txtParaabeliAY", "4"}, {"txtParaabeliBX", "1"}, {"txtParaabeliBY", "0"},
          {"txtParaabeliCX", "3"}, {"txtParaabeliCY", "8"}},
         [](const Outcome& o, const Scene& s) {
             // The parabola through (−1, 4), (1, 0) and (3, 8) is y = 1.5x² − 2x + 0.5. Each of
             // the three marks must satisfy the computed coefficients, evaluated in Horner form.
             EXPECT_EQ(s.marks.size(), 3u);
             for (const auto& m : s.marks)
                 EXPECT_NEAR((V(o, "txtParaabeliVastaus(0)") * m.at.x + V(o, "txtParaabeliVastaus(1)")) * m.at.x +
                                 V(o, "txtParaabeliVastaus(2)"),
                             m.at.y, 1e-8);
         }},
        {"frmAnalyyttinenGeometria.cmdEllipsi", 0,
         {{"txtEllipsiA", "1"}, {"txtEllipsiB", "4"}, {"txtEllipsiC", "-2"}, {"txtEllipsiD", "8"}, {"txtEllipsiE", "-11"}},
         [](const Outcome& o, const Scene& s) {
             // Every point of the drawn ellipse satisfies the typed equation.
             for (Pt p : s.paths.front().points)
                 EXPECT_NEAR(p.x * p.x + 4 * p.y * p.y - 2 * p.x + 8 * p.y - 11, 0, 1e-8);
             (void)o;
         }},
        {"frmAnalyyttinenGeometria.cmdEllipsinTangentit", 0,
         {{"txtEllipsinTangentitA", "1"}, {"txtEllipsinTangentitB", "4"}, {"txtEllipsinTangentitC", "0"},
          {"txtEllipsinTangentitD", "0"}, {"txtEllipsinTangentitE", "-4"}, {"txtEllipsinTangentitX", "0"},
          {"txtEllipsinTangentitY", "2"}},
         Tangents(2)},
        {"frmAnalyyttinenGeometria.cmdEllipsinTangentit", 0,
         {{"txtEllipsinTangentitA", "1"}, {"txtEllipsinTangentitB", "4"}, {"txtEllipsinTangentitC", "0"},
          {"txtEllipsinTangentitD", "0"}, {"txtEllipsinTangentitE", "-4"}, {"txtEllipsinTangentitX", "2"},
          {"txtEllipsinTangentitY", "0"}},
         Tangents(1)},
        {"frmAnalyyttinenGeometria.cmdEllipsinTangentit", 0,  // an upright tangent and a slanted one
         {{"txtEllipsinTangentitA", "1"}, {"txtEllipsinTangentitB", "4"}, {"txtEllipsinTangentitC", "0"},
          {"txtEllipsinTangentitD", "0"}, {"txtEllipsinTangentitE", "-4"}, {"txtEllipsinTangentitX", "2"},
          {"txtEllipsinTangentitY", "3"}},
         Tangents(2)},
        // Inside the ellipse: the message, and the ellipse with the point.
        {"frmAnalyyttinenGeometria.cmdEllipsinTangentit", 0,
         {{"txtEllipsinTangentitA", "1"}, {"txtEllipsinTangentitB", "1"}, {"txtEllipsinTangentitC", "0"},
          {"txtEllipsinTangentitD", "0"}, {"txtEllipsinTangentitE", "-4"}, {"txtEllipsinTangentitX", "0"},
          {"txtEllipsinTangentitY", "0"}},
         Tangents(0)},
        {"frmFunktiot.cmdToisenAsteenYhtalo", 0,
         {{"txtToisenAsteenYhtaloA", "1"}, {"txtToisenAsteenYhtaloB", "-5"}, {"txtToisenAsteenYhtaloC", "6"}},
         Roots({"txtToisenAsteenYhtaloA", "txtToisenAsteenYhtaloB", "txtToisenAsteenYhtaloC"}, 2)},
        {"frmFunktiot.cmdToisenAsteenYhtalo", 0,
         {{"txtToisenAsteenYhtaloA", "1"}, {"txtToisenAsteenYhtaloB", "-2"}, {"txtToisenAsteenYhtaloC", "1"}},
         Roots({"txtToisenAsteenYhtaloA", "txtToisenAsteenYhtaloB", "txtToisenAsteenYhtaloC"}, 1)},
        {"frmFunktiot.cmdToisenAsteenYhtalo", 0,
         {{"txtToisenAsteenYhtaloA", "-2"}, {"txtToisenAsteenYhtaloB", "0"}, {"txtToisenAsteenYhtaloC", "-1"}},
         Roots({"txtToisenAsteenYhtaloA", "txtToisenAsteenYhtaloB", "txtToisenAsteenYhtaloC"}, 0)},
        {"frmFunktiot.cmdKolmannenAsteenYhtalo", 0,
         {{"txtKolmannenAsteenYhtaloA", "1"}, {"txtKolmannenAsteenYhtaloB", "-6"}, {"txtKolmannenAsteenYhtaloC", "11"},
          {"txtKolmannenAsteenYhtaloD", "-6"}},
         Roots({"txtKolmannenAsteenYhtaloA", "txtKolmannenAsteenYhtaloB", "txtKolmannenAsteenYhtaloC",
                "txtKolmannenAsteenYhtaloD"},
               3)},
        {"frmFunktiot.cmdKolmannenAsteenYhtalo", 0,
         {{"txtKolmannenAsteenYhtaloA", "2"}, {"txtKolmannenAsteenYhtaloB", "0"}, {"txtKolmannenAsteenYhtaloC", "1"},
          {"txtKolmannenAsteenYhtaloD", "1"}},
         Roots({"txtKolmannenAsteenYhtaloA", "txtKolmannenAsteenYhtaloB", "txtKolmannenAsteenYhtaloC",
                "txtKolmannenAsteenYhtaloD"},
               1)},
        {"frmFunktiot.cmdYhtalopari", 0,
         {{"txtYhtalopariA", "1"}, {"txtYhtalopariB", "1"}, {"txtYhtalopariC", "3"}, {"txtYhtalopariD", "1"},
          {"txtYhtalopariE", "-1"}, {"txtYhtalopariF", "1"}},
         [](const Outcome& o, const Scene& s) {
             // x + y = 3 and x − y = 1 meet at (2, 1). One path is drawn for each line.
             ASSERT_EQ(s.marks.size(), 1u);
             const Pt p = s.marks[0].at;
             EXPECT_NEAR(p.x + p.y, 3, 1e-9);
             EXPECT_NEAR(p.x - p.y, 1, 1e-9);
             EXPECT_EQ(s.paths.size(), 2u);
             (void)o;
         }},
        {"frmFunktiot.cmdYhtalopari", 0,  // parallel: both lines, no meeting point
         {{"txtYhtalopariA", "1"}, {"txtYhtalopariB", "1"}, {"txtYhtalopariC", "1"}, {"txtYhtalopariD", "2"},
          {"txtYhtalopariE", "2"}, {"txtYhtalopariF", "5"}},
         [](const Outcome&, const Scene& s) {
             // x + y = 1 and 2x + 2y = 5 never meet, yet both lines are still drawn.
             EXPECT_TRUE(s.marks.empty());
             EXPECT_EQ(s.paths.size(), 2u);
         }},
    };
    return cases;
}

// Looks the page up by id and throws for an unknown id. It then runs the page with comma decimals,
// so texts such as "1,9999" read as decimals. The case's check is not used here.
Outcome Press(const FigureCase& c)
{
    const Calculator* page = FindCalculator(c.id);
    if (!page) throw std::runtime_error("no page " + c.id);
    Inputs in;
    in.mode = c.mode;
    in.format = NumberFormat{","};
    for (const auto& [field, text] : c.fields) in.fields[field] = text;
    return RunCalculator(*page, in);
}

// Every marked point, and for a shape every point of it, lands inside the frame.
void ExpectInside(const Scene& s, const SceneFit& fit, double width, double height, const std::string& what)
{
    // Marks are always tested. The points of paths are added only for Shape scenes, so a graph's
    // curve is not required to stay inside the frame.
    std::vector<Pt> points;
    for (const auto& m : s.marks) points.push_back(m.at);
    if (s.kind == Scene::Kind::Shape)
        for (const auto& p : s.paths) points.insert(points.end(), p.points.begin(), p.points.end());
    for (Pt p : points) {
        const Pt q = fit.map(p);
        // Allows 1e-6 beyond each edge of [0, width] × [0, height] for rounding in `map`.
        EXPECT_TRUE(q.x >= -1e-6 && q.x <= width + 1e-6 && q.y >= -1e-6 && q.y <= height + 1e-6)
            << what << ": " << p.x << ", " << p.y << " at " << q.x << ", " << q.y;
    }
}

// Each case must produce a figure with a description and pass its check, and its id is recorded.
// The registry loop then ties the set of pages with a sketch to the set defined as plane pages.
TEST(Figures, EveryPlanePageDrawsAndObeysItsMathematics)
{
    std::set<std::string> drawn;
    for (const FigureCase& c : Cases()) {
        // Many cases share an id, so the mode is added to the trace to tell their failures apart.
        SCOPED_TRACE(c.id + " mode " + std::to_string(c.mode));
        const Outcome out = Press(c);
        // Fatal: the first case without a figure stops the whole test, since the check would
        // dereference it.
        ASSERT_TRUE(out.figure.has_value());
        EXPECT_FALSE(out.figure->description.empty());
        c.check(out, *out.figure);
        drawn.insert(c.id);
    }
    // Every page with a figure function has a case, and the solids, polyhedra,
    // vectors and space pages keep their fixed figures.
    for (const Calculator& page : Registry()) {
        // The plane pages are: the three windows in full, three named equation pages, and
        // analytic-geometry tabs numbered 5 or less.
        const bool plane = page.window == "frmKolmiot" || page.window == "frmYmpyrat" ||
                           page.window == "frmMonikulmiot" || page.id() == "frmFunktiot.cmdToisenAsteenYhtalo" ||
                           page.id() == "frmFunktiot.cmdKolmannenAsteenYhtalo" ||
                           page.id() == "frmFunktiot.cmdYhtalopari" ||
                           (page.window == "frmAnalyyttinenGeometria" && page.tab <= 5);
        // Checked in both directions. A plane page without a sketch fails, and so does a sketch on
        // any other page.
        EXPECT_EQ(page.sketch != nullptr, plane) << page.id();
        if (page.sketch) {
            // A page may draw and still fail here if no case in the table runs it.
            EXPECT_TRUE(drawn.count(page.id())) << page.id();
        }
    }
}

// A typed negative side yields a message and no figure. The quadratic with only A typed yields no
// figure either. The empty braces are checks that `Press` never calls.
TEST(Figures, ErrorsDrawNothing)
{
    // The window keeps the old picture: the outcome has none.
    const Outcome bad = Press({"frmKolmiot.cmdPythagoraanLause", 0, {{"txtPythagoraanLauseYlin", "-3"}}, {}});
    EXPECT_FALSE(bad.messages.empty());
    EXPECT_FALSE(bad.figure.has_value());
    const Outcome empty = Press({"frmFunktiot.cmdToisenAsteenYhtalo", 0, {{"txtToisenAsteenYhtaloA", "1"}}, {}});
    EXPECT_FALSE(empty.figure.has_value());
}

// Each case is fitted into a wide 320×200 frame and a tall 150×300 frame. The last two arguments
// are the same as those in the thin-and-huge test, where 30 is checked as the least extent drawn.
TEST(Figures, FitKeepsShapesInProportionAndEveryPointInside)
{
    for (const FigureCase& c : Cases()) {
        const Outcome out = Press(c);
        ASSERT_TRUE(out.figure.has_value()) << c.id;
        const Scene& s = *out.figure;
        for (auto [w, h] : {std::pair{320.0, 200.0}, std::pair{150.0, 300.0}}) {
            const SceneFit fit = FitScene(s, w, h, 20, 30);
            if (s.kind != Scene::Kind::Graph) {
                // Shapes need one scale for both axes so that angles and ratios survive. Graphs
                // may scale x and y separately.
                EXPECT_DOUBLE_EQ(fit.sx, fit.sy) << c.id;
            }
            ExpectInside(s, fit, w, h, c.id);
        }
    }
}

TEST(Figures, ThinAndHugeCasesStillFit)
{
    // These cases have no checks; only the fit is tested. They are not in the shared table, so the
    // equal-scale rule does not apply to them.
    const std::vector<FigureCase> extreme{
        // Nearly flat triangles: the flat direction is stretched to a visible size.
        {"frmKolmiot.cmdKulmanPuolittaja", 0,
         {{"txtKulmanPuolittajaYlin", "1,9999"}, {"txtKulmanPuolittajaKeskimmainen", "1"},
          {"txtKulmanPuolittajaAlin", "1"}}, {}},
        {"frmKolmiot.cmdPythagoraanLause", 0, {{"txtPythagoraanLauseYlin", "1E+6"}, {"txtPythagoraanLauseAlin", "0,001"}}, {}},
        {"frmKolmiot.cmdPythagoraanLause", 0, {{"txtPythagoraanLauseYlin", "3E+150"}, {"txtPythagoraanLauseAlin", "4E+150"}}, {}},
        {"frmYmpyrat.cmdEllipsi", 0, {{"txtEllipsi1", "1E+9"}, {"txtEllipsi2", "1"}}, {}},
        {"frmFunktiot.cmdToisenAsteenYhtalo", 0,
         {{"txtToisenAsteenYhtaloA", "1"}, {"txtToisenAsteenYhtaloB", "-1E+6"}, {"txtToisenAsteenYhtaloC", "1"}}, {}},
        {"frmAnalyyttinenGeometria.cmdPisteSuora", 0,
         {{"txtPisteSuoraA", "1"}, {"txtPisteSuoraB", "1"}, {"txtPisteSuoraC", "-1E+8"}, {"txtPisteSuoraX", "0"},
          {"txtPisteSuoraY", "0"}}, {}},
    };
    for (const FigureCase& c : extreme) {
        const Outcome out = Press(c);
        ASSERT_TRUE(out.figure.has_value()) << c.id;
        // A single 320×200 frame with the same fit arguments as before.
        const SceneFit fit = FitScene(*out.figure, 320, 200, 20, 30);
        ExpectInside(*out.figure, fit, 320, 200, c.id);
        // `box` is the extent of the scene that the fit uses. Its width times `sx` is that extent
        // in frame units.
        const Bounds b = fit.box;
        // Neither direction shrinks below the least visible size.
        EXPECT_GE(b.width() * fit.sx, 30 - 1e-9) << c.id;
        EXPECT_GE(b.height() * fit.sy, 30 - 1e-9) << c.id;
    }
}

// Picture texts write a power of ten as a student does, never "3e+12".
TEST(FigureNumbers, PowersOfTenAsWritten)
{
    // Inputs are written in the C `%g` style. The exponent loses its sign "+" and its leading
    // zeros and becomes superscript, a mantissa of exactly 1 is dropped, and a number without an
    // exponent stays as it is.
    const std::pair<const char*, const char*> cases[] = {
        {"3e+12", "3·10¹²"}, {"1.5e+06", "1.5·10⁶"}, {"-2.25e-05", "-2.25·10⁻⁵"},
        {"1e+06", "10⁶"},    {"-1e-10", "-10⁻¹⁰"},   {"12.5", "12.5"},
    };
    for (const auto& [g, written] : cases) EXPECT_EQ(PowerOfTenText(g), written) << g;
}

}  // namespace
}  // namespace kolvanti
