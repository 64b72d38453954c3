// Decisions on typed decimals are exact: a double root, a point on an ellipse,
// three points on a line or a flat triangle typed with decimals are seen as
// such, and moved off by a hair (1e-6, or 1e-13 below any tolerance) they are not.
#include <gtest/gtest.h>

#include <gmpxx.h>

#include <cstdlib>
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "page_runs.h"

namespace kolvanti {
namespace {

using namespace kolvanti::testing;

// One button press to replay: the calculator's id, the typed field texts, the page's mode, the
// decimal sign the texts use and the angle unit, defaulting to a decimal comma and degrees.
struct Press {
    std::string id;  // "frmKolmiot.cmdKosinilause"
    Fields fields;
    int mode = 0;
    std::string decimalSign = ",";
    AngleUnit unit = kDeg;
};

// Looks the calculator up by id and runs it once with the press's fields, mode, unit and decimal
// sign; an unknown id throws instead of yielding an empty outcome, so a mistyped id fails loudly.
Outcome PressOnce(const Press& p)
{
    const Calculator* calculator = FindCalculator(p.id);
    if (!calculator) throw std::runtime_error("no calculator " + p.id);
    Inputs in;
    in.fields = p.fields;
    in.mode = p.mode;
    in.angleUnit = p.unit;
    in.format = NumberFormat{p.decimalSign};
    return RunCalculator(*calculator, in);
}

// Collapses the outcome's writes into field → text; a field written more than once keeps its last
// text, which is why Example::texts holds each field's final text.
std::map<std::string, std::string> Texts(const Outcome& o)
{
    std::map<std::string, std::string> texts;
    for (const FieldWrite& w : o.writes) texts[w.field] = w.text;
    return texts;
}

// Walks the layout changes in order, so the last one for this control that carries a visibility
// wins; with none the result is empty, which compares unequal to both true and false.
std::optional<bool> Shown(const Outcome& o, const std::string& control)
{
    std::optional<bool> visible;
    for (const LayoutChange& c : o.layout) {
        if (c.control == control && c.visible) visible = c.visible;
    }
    return visible;
}

// Calculator ids used by both the worked examples and the generated cases.
const std::string kCubic = "frmFunktiot.cmdKolmannenAsteenYhtalo";
const std::string kTangents = "frmAnalyyttinenGeometria.cmdEllipsinTangentit";
const std::string kPair = "frmFunktiot.cmdYhtalopari";

// The four typed coefficients go to fields A to D in order.
Fields CubicFields(const std::string& a, const std::string& b, const std::string& c, const std::string& d)
{
    return {{"txtKolmannenAsteenYhtaloA", a}, {"txtKolmannenAsteenYhtaloB", b},
            {"txtKolmannenAsteenYhtaloC", c}, {"txtKolmannenAsteenYhtaloD", d}};
}

// The i-th text goes to the field with the i-th suffix, so v holds at most seven texts: the five
// equation coefficients, then the point's X and Y.
Fields TangentFields(const std::vector<std::string>& v)
{
    const char* names[] = {"A", "B", "C", "D", "E", "X", "Y"};
    Fields f;
    for (size_t i = 0; i < v.size(); ++i) f[std::string("txtEllipsinTangentit") + names[i]] = v[i];
    return f;
}

// Suffixes are letters by position, so six texts fill A to F.
Fields PairFields(const std::vector<std::string>& v)
{
    Fields f;
    for (size_t i = 0; i < v.size(); ++i) f[std::string("txtYhtalopari") + char('A' + i)] = v[i];
    return f;
}

// Names fields array(index), pairing v[i] with indexes[i]; indexes must be at least as long as v,
// and skipping an index (as {0, 1, 2, 4, 5, 6} does) leaves that field untyped.
Fields Numbered(const std::string& array, const std::vector<std::string>& v, const std::vector<int>& indexes)
{
    Fields f;
    for (size_t i = 0; i < v.size(); ++i) f[array + "(" + std::to_string(indexes[i]) + ")"] = v[i];
    return f;
}

// Every three texts form one point: text i goes to point letter 'A' + i / 3 and axis i % 3, so
// text 4 fills stem + "BY".
Fields PointFields(const std::string& stem, const std::vector<std::string>& v)
{
    Fields f;
    const char* axes[] = {"X", "Y", "Z"};
    for (size_t i = 0; i < v.size(); ++i) f[stem + char('A' + i / 3) + axes[i % 3]] = v[i];
    return f;
}

// The worked examples: what the program shows now for inputs it used to get wrong.
struct Example {
    // Label passed to SCOPED_TRACE so a failure names its example.
    const char* name;
    Press press;
    std::map<std::string, std::string> texts;  // every field written, with its final text
    // Empty means the run must show no message at all.
    std::string message;                       // the one message, if any
    // Compared only when set; examples that leave it out don't check the clipboard.
    std::optional<std::string> clipboard;
    std::map<std::string, bool> shown;  // controls whose visibility the run sets
};

// Replays each example and requires exactly its written texts, its single message or none, and,
// where given, its clipboard and the visibilities it lists.
TEST(ExactDecisions, WorkedExamples)
{
    const std::string s = ",";
    // Members left out of an entry stay default: no message expected, clipboard unchecked, no
    // visibilities checked. The first cubic expands as (x² − 60x + 900)(x − 32) = x³ − 92x² +
    // 2820x − 28800.
    const Example examples[] = {
        {"double root (x-30)^2(x-32)",
         {kCubic, CubicFields("1", "-92", "2820", "-28800")},
         {{"txtKolmannenAsteenYhtaloVastaus1", "32"}, {"txtKolmannenAsteenYhtaloVastaus2", "30"}},
         "",
         "32 ja 30",
         {{"txtKolmannenAsteenYhtaloVastaus2", true}, {"txtKolmannenAsteenYhtaloVastaus3", false}}},
        {"double root 5(x-20)^2(x-22)",
         {kCubic, CubicFields("5", "-310", "6400", "-44000")},
         {{"txtKolmannenAsteenYhtaloVastaus1", "22"}, {"txtKolmannenAsteenYhtaloVastaus2", "20"}},
         "",
         "22 ja 20"},
        {"three close roots",
         {kCubic, CubicFields("1", "-0,06", "0,0011", "-0,000006")},
         {{"txtKolmannenAsteenYhtaloVastaus1", "0,01"},
          {"txtKolmannenAsteenYhtaloVastaus2", "0,03"},
          {"txtKolmannenAsteenYhtaloVastaus3", "0,02"}},
         "",
         "0,01 ja 0,03 ja 0,02"},
        {"three roots without the arc cosine's rounding",
         {kCubic, CubicFields("0,03", "3300", "300", "-1520")},
         {{"txtKolmannenAsteenYhtaloVastaus1", "-109999,909086647"},
          {"txtKolmannenAsteenYhtaloVastaus2", "0,6347438431"},
          {"txtKolmannenAsteenYhtaloVastaus3", "-0,7256571964"}},
         ""},
        {"one-point ellipse",
         {"frmAnalyyttinenGeometria.cmdEllipsi",
          {{"txtEllipsiA", "0,1"}, {"txtEllipsiB", "0,2"}, {"txtEllipsiC", "-0,2"}, {"txtEllipsiD", "0,4"},
           {"txtEllipsiE", "0,3"}}},
         {},
         kMissing},
        {"point on the ellipse: one tangent",
         {kTangents, TangentFields({"-0,5", "-9", "2,1", "10,44", "-0,304", "2,08", "1,32"})},
         {{"txtEllipsinTangentitVastaus(0)", "0,0015015015"}, {"txtEllipsinTangentitVastaus(1)", "1,3168768769"}},
         "",
         "y = 0,0015015015 x + 1,3168768769",
         {{"txtEllipsinTangentitVastaus(2)", false}}},
        {"point on a far ellipse: one tangent",
         {kTangents, TangentFields({"9", "1", "882", "-140", "26500", "-48,2", "68,2"})},
         {{"txtEllipsinTangentitVastaus(0)", "4"}, {"txtEllipsinTangentitVastaus(1)", "261"}},
         "",
         "y = 4 x + 261"},
        {"flat triangle on the bisector page",
         {"frmKolmiot.cmdKulmanPuolittaja",
          {{"txtKulmanPuolittajaYlin", "1,647"},
           {"txtKulmanPuolittajaKeskimmainen", "2,2"},
           {"txtKulmanPuolittajaAlin", "3,847"}}},
         {},
         kImpossible},
        {"flat triangle's circles",
         {"frmYmpyrat.cmdKolmionSisaanPiirrettyYmpyra",
          {{"txtKolmionSisaanPiirrettyYmpyra1", "0,1"},
           {"txtKolmionSisaanPiirrettyYmpyra2", "0,2"},
           {"txtKolmionSisaanPiirrettyYmpyra3", "0,3"}}},
         {},
         "11 Lähtöarvot virheellisiä"},
        {"near-flat triangle's exact radii",
         {"frmYmpyrat.cmdKolmionSisaanPiirrettyYmpyra",
          {{"txtKolmionSisaanPiirrettyYmpyra1", "1"},
           {"txtKolmionSisaanPiirrettyYmpyra2", "1"},
           {"txtKolmionSisaanPiirrettyYmpyra3", "1,9999999"}}},
         {{"txtKolmionSisaanPiirrettyYmpyraVastaus1", "0,0001581139"},
          {"txtKolmionSisaanPiirrettyYmpyraVastaus2", "1581,1388498484"}},
         ""},
        {"collinear far from the origin",
         {"frmVektorit.cmdSuora",
          PointFields("txtSuora", {"-8801,1", "-480,6", "0,7", "-8801", "-480,4", "1", "-8800,9", "-480,2", "1,3"})},
         {{"txtSuoraVastaus", "Pisteet ovat samalla suoralla."}},
         "",
         "Pisteet ovat samalla suoralla."},
        {"collinear far from the origin make no plane",
         {"frmAnalyyttinenGeometria.cmdTaso",
          Numbered("txtTaso", {"-8801,1", "-480,6", "0,7", "-8801", "-480,4", "1", "-8800,9", "-480,2", "1,3"},
                   {0, 1, 2, 3, 4, 5, 6, 7, 8})},
         {},
         kCollinear},
        {"cosine law: a flat triangle with very unequal sides",
         {"frmKolmiot.cmdKosinilause",
          {{"txtKosinilauseYlin", "380,002"}, {"txtKosinilauseKeskimmainen", "380"}, {"txtKosinilauseAlin", "0,002"}},
          1},
         {{"txtKosinilauseVastaus", "180"}},
         "",
         "180"},
        {"cosine law: a cosine just below -1",
         {"frmKolmiot.cmdKosinilause",
          {{"txtKosinilauseYlin", "2.00000000000002"}, {"txtKosinilauseKeskimmainen", "1"}, {"txtKosinilauseAlin", "1"}},
          1,
          "."},
         {},
         kInvalid},
        {"area at 180 degrees",
         {"frmKolmiot.cmdKolmionAla",
          {{"txtKolmionAlaYlin", "9000"}, {"txtKolmionAlaKeskimmainen", "7000"}, {"txtKolmionAlaAlin", "180"}}},
         {{"txtKolmionAlaVastaus", "0"}},
         ""},
        {"sine law: sin 180 degrees divides by zero",
         {"frmKolmiot.cmdSinilause",
          {{"txtSinilauseYlin", "180"}, {"txtSinilauseKeskimmainen", "30"}, {"txtSinilauseAlin", "1"}}},
         {},
         "11 " + StandardErrorDescription(11)},
        {"sine law: mu of 360 degrees",
         {"frmKolmiot.cmdSinilause",
          {{"txtSinilauseYlin", "30"}, {"txtSinilauseKeskimmainen", "360"}, {"txtSinilauseAlin", "1"}}},
         {{"txtSinilauseVastaus", "0"}},
         ""},
        {"leg at tan's pole",
         {"frmKolmiot.cmdKateetinPituus", {{"txtKateetinPituusYlin", "90"}, {"txtKateetinPituusAlin", "1000000"}}},
         {{"txtKateetinPituusVastaus", "0,0000000016"}},
         ""},
        {"parallelogram at 180 degrees",
         {"frmMonikulmiot.cmdSuunnikas",
          {{"txtSuunnikasYlin", "2"}, {"txtSuunnikasKeskimmainen", "3"}, {"txtSuunnikasAlin", "180"}}},
         {{"txtSuunnikasVastaus", "0"}},
         ""},
        {"a polygon of 1E20 sides",
         {"frmYmpyrat.cmdMonikulmioYmpyrat", {{"txtMonikulmioYmpyratSivu", "1"}, {"txtMonikulmioYmpyratKulmat", "1E20"}}},
         {},
         "11 Lähtöarvot virheellisiä"},
        {"parabola: vertex and a point at its height typed differently",
         {"frmAnalyyttinenGeometria.cmdParaabeli",
          {{"txtParaabeliAX", "1"}, {"txtParaabeliAY", "2"}, {"txtParaabeliBX", "3"}, {"txtParaabeliBY", "2,0"}},
          1},
         {},
         kInvalid},
        {"parabola: two points above one another typed differently",
         {"frmAnalyyttinenGeometria.cmdParaabeli",
          {{"txtParaabeliAX", "1"}, {"txtParaabeliAY", "1"}, {"txtParaabeliBX", "2"}, {"txtParaabeliBY", "4"},
           {"txtParaabeliCX", "1,0"}, {"txtParaabeliCY", "5"}}},
         {},
         kInvalid},
        {"pair: 0x + 0y = 1 has no solution",
         {kPair, PairFields({"0", "0", "1", "0", "0", "0"})},
         {{"txtYhtalopariVastausX", "Yhtälöparilla ei ole ratkaisua."}, {"txtYhtalopariVastausY", ""}},
         "",
         "Yhtälöparilla ei ole ratkaisua."},
        {"pair: 0x + 0y = 0 beside a line",
         {kPair, PairFields({"0", "0", "0", "1", "-2", "3,5"})},
         {{"txtYhtalopariVastausX", "Kaikki suoran 1x + -2y = 3,5"},
          {"txtYhtalopariVastausY", "pisteet toteuttavat yhtälöparin."}},
         "",
         "Kaikki suoran 1x + -2y = 3,5 pisteet toteuttavat yhtälöparin."},
        {"pair: both rows void",
         {kPair, PairFields({"0", "0,0", "-0", "0", "0", "0"})},
         {{"txtYhtalopariVastausX", "Kaikki tason pisteet toteuttavat yhtälöparin."}, {"txtYhtalopariVastausY", ""}},
         "",
         "Kaikki tason pisteet toteuttavat yhtälöparin."},
        {"pair: a void row against a line",
         {kPair, PairFields({"0", "0", "2", "1", "1", "1"})},
         {{"txtYhtalopariVastausX", "Yhtälöparilla ei ole ratkaisua."}, {"txtYhtalopariVastausY", ""}},
         ""},
        {"range sum counts exactly",
         {"frmFunktiot.cmdLaskeLuvutYhteen",
          {{"txtLaskeLuvutYhteenAlaraja", "0"}, {"txtLaskeLuvutYhteenYlaraja", "0,3"}, {"txtLaskeLuvutYhteenAskel", "0,1"}}},
         {{"txtLaskeLuvutYhteenVastaus", "0,6"}},
         ""},
        {"range sum shown from its exact value",
         {"frmFunktiot.cmdLaskeLuvutYhteen",
          {{"txtLaskeLuvutYhteenAlaraja", "0"}, {"txtLaskeLuvutYhteenYlaraja", "1E12"},
           {"txtLaskeLuvutYhteenAskel", "0,001"}}},
         {{"txtLaskeLuvutYhteenVastaus", "5,00000000000001E+26"}},
         ""},
        {"plane angle correctly rounded",
         {"frmAnalyyttinenGeometria.cmdTasoKulma",
          Numbered("txtTasoKulma", {"0", "1", "1", "1", "1", "1"}, {0, 1, 2, 4, 5, 6})},
         {{"txtTasoKulmaVastaus", "35,2643896828"}},
         ""},
        {"nearly parallel vectors keep their small angle",
         {"frmVektorit.cmdKulma",
          {{"txtKulmaAI", "1"}, {"txtKulmaAJ", "0"}, {"txtKulmaBI", "1000"}, {"txtKulmaBJ", "0,001"}},
          1},
         {{"txtKulmaVastaus", "0,0000572983"}},
         ""},
        {"circle from a huge perimeter",
         {"frmYmpyrat.cmdPeruslaskut", {{"txtPeruslaskutYlin", "1E154"}}, 2},
         {{"txtPeruslaskutVastaus1", "7,95774715459477E+306"}, {"txtPeruslaskutVastaus2", "1,59154943091895E+153"}},
         ""},
    };
    for (const Example& e : examples) {
        SCOPED_TRACE(e.name);
        const Outcome out = PressOnce(e.press);
        // The whole map is compared, so a stray extra write fails as surely as a wrong text.
        EXPECT_EQ(Texts(out), e.texts);
        if (e.message.empty()) {
            // The streamed text is evaluated only when the expectation fails, that is when
            // messages is non-empty, so front() is never called on an empty list.
            EXPECT_TRUE(out.messages.empty()) << out.messages.front().text;
        } else {
            // ASSERT rather than EXPECT, because front() below needs a message; it ends the whole
            // test, so later examples go unchecked after such a failure.
            ASSERT_EQ(out.messages.size(), 1u);
            EXPECT_EQ(out.messages.front().text, e.message);
        }
        if (e.clipboard) {
            EXPECT_EQ(out.clipboard, e.clipboard);
        }
        // Only the listed controls are checked; the control's name is streamed so a failure says
        // which one.
        for (const auto& [control, visible] : e.shown) EXPECT_EQ(Shown(out, control), visible) << control;
    }
}

// ---- Exact cases by construction, and their twins moved off by a hair ----

// A decimal of one to four significant digits below 10^highest, above 10^(lowest - 4).
mpq_class RandomDecimal(std::mt19937& random, int lowest, int highest, bool positive = false)
{
    // Count of significant digits, 1 to 4.
    const int count = std::uniform_int_distribution<int>(1, 4)(random);
    // Taking the digit count off the exponent keeps the value below 10^highest: with count 2 and a
    // drawn 1, exponent −1, and a mantissa of 37 gives 3,7.
    const int exponent = std::uniform_int_distribution<int>(lowest, highest)(random) - count;
    long limit = 1;
    for (int k = 0; k < count; ++k) limit *= 10;
    // The mantissa is at least 1, so the result is never zero; callers rely on that for directions
    // and constant terms.
    mpq_class q(std::uniform_int_distribution<long>(1, limit - 1)(random));
    mpz_class scale;
    // The power is built from |exponent| and then multiplied or divided, since mpz powers take no
    // negative exponent.
    mpz_ui_pow_ui(scale.get_mpz_t(), 10, static_cast<unsigned long>(std::abs(exponent)));
    if (exponent >= 0) {
        q *= scale;
    } else {
        q /= scale;
    }
    // Draws the sign straight from the engine, so it also advances the shared sequence.
    if (!positive && random() % 2) q = -q;
    q.canonicalize();
    return q;
}

// An exact decimal written out in full with a decimal comma.
std::string DecimalText(mpq_class q)
{
    // Multiplies by 10 until the denominator is 1; that ends only when the reduced denominator has
    // no prime factors but 2 and 5, which holds for sums and products of decimals like every value
    // built here.
    q.canonicalize();
    const bool negative = sgn(q) < 0;
    q = abs(q);
    int places = 0;
    while (q.get_den() != 1) {
        q *= 10;
        q.canonicalize();
        ++places;
    }
    std::string digits = q.get_num().get_str();
    if (places > 0) {
        // Pads with leading zeros so a comma fits before the first digit: 3/8 becomes 375 with
        // three places, then 0375, then 0,375.
        if (static_cast<int>(digits.size()) <= places) digits.insert(0, places - digits.size() + 1, '0');
        digits.insert(digits.size() - static_cast<size_t>(places), ",");
    }
    return (negative ? "-" : "") + digits;
}

// x moved off by a relative epsilon (by epsilon itself when x is 0).
mpq_class Nudged(const mpq_class& x, const mpq_class& epsilon)
{
    // Raises x by |x|·epsilon, so a negative x moves towards zero: −5 with 1e-6 becomes −4,999995.
    // Epsilon 0 returns x itself, which is how Case gets the exact press.
    return sgn(x) == 0 ? epsilon : mpq_class(x + abs(x) * epsilon);
}

const mpq_class kMillionth(1, 1000000);
// Below any tolerance, so a twin moved by this much still must not pass as the exact case.
const mpq_class kBelowTolerances(1, 10000000000000);  // 1e-13

// One generated case: the exact press must give the verdict, and every twin must not.
struct Generated {
    std::string name;
    Press exact;                      // the case as constructed
    std::vector<Press> twins;         // moved off by 1e-6 and by 1e-13
    std::function<bool(const Outcome&)> verdict;  // true for the exact case's verdict
};

// The case as made, and its twins moved off by a millionth and by 1e-13.
Generated Case(std::string name, const std::function<Press(const mpq_class&)>& press,
               std::function<bool(const Outcome&)> verdict)
{
    // press(0) is the exact case. All three presses are built before Case returns, which is why
    // callers may pass lambdas capturing their loop locals by reference.
    return {std::move(name), press(0), {press(kMillionth), press(kBelowTolerances)}, std::move(verdict)};
}

using Point = std::array<mpq_class, 3>;

// x, y and z of every point; the last point's z moved off by epsilon.
std::vector<std::string> PointTexts(const std::vector<Point>& points, const mpq_class& epsilon)
{
    // Texts come out point by point in x, y, z order, the layout PointFields expects; only the
    // last point's z is nudged, and epsilon 0 leaves every text exact.
    std::vector<std::string> texts;
    for (size_t p = 0; p < points.size(); ++p) {
        for (size_t k = 0; k < 3; ++k)
            texts.push_back(DecimalText(p + 1 == points.size() && k == 2 ? Nudged(points[p][k], epsilon) : points[p][k]));
    }
    return texts;
}

Point RandomPoint(std::mt19937& random, int lowest, int highest)
{
    // Each coordinate is nonzero, since RandomDecimal never returns 0.
    return {RandomDecimal(random, lowest, highest), RandomDecimal(random, lowest, highest),
            RandomDecimal(random, lowest, highest)};
}

// a + t·d
Point Along(const Point& a, const mpq_class& t, const Point& d)
{
    return {a[0] + t * d[0], a[1] + t * d[1], a[2] + t * d[2]};
}

// Up to 24 cases; skipped tries leave fewer, which the test's minimum of eight allows for.
std::vector<Generated> CollinearPoints(std::mt19937& random)
{
    std::vector<Generated> cases;
    for (int i = 0; i < 24; ++i) {
        // A far from the origin, B and C along a direction with no zero component.
        const Point a = RandomPoint(random, -1, 4);
        // Small direction with every component nonzero, so moving C's z alone takes C off the line
        // through A and B.
        const Point d = RandomPoint(random, -2, 1);
        const mpq_class t = RandomDecimal(random, -1, 1);
        // t is never 0 either, so C can't coincide with A.
        if (t == 1) continue;  // C would coincide with B
        const std::vector<Point> points{a, Along(a, 1, d), Along(a, t, d)};
        cases.push_back(Case(
            "collinear " + std::to_string(i),
            [&](const mpq_class& e) { return Press{"frmVektorit.cmdSuora", PointFields("txtSuora", PointTexts(points, e))}; },
            [](const Outcome& o) { return Texts(o)["txtSuoraVastaus"] == "Pisteet ovat samalla suoralla."; }));
    }
    return cases;
}

std::vector<Generated> PointsOnAPlane(std::mt19937& random)
{
    std::vector<Generated> cases;
    for (int i = 0; i < 24; ++i) {
        // A is kept within a few powers of ten of the origin.
        const Point a = RandomPoint(random, -1, 3);
        const Point u = RandomPoint(random, -2, 1);
        const Point v = RandomPoint(random, -2, 1);
        // The cross product's z part is nonzero, so AB and AC aren't parallel and the plane's
        // normal has a z part: moving D's z moves D off the plane.
        if (sgn(u[0] * v[1] - u[1] * v[0]) == 0) continue;  // AB and AC must not be parallel
        // D = A + s·u + t·v lies in plane ABC exactly, in rational arithmetic.
        const Point d = Along(Along(a, RandomDecimal(random, -1, 1), u), RandomDecimal(random, -1, 1), v);
        // B = A + u and C = A + v; PointFields spreads the twelve texts over points A to D.
        const std::vector<Point> points{a, Along(a, 1, u), Along(a, 1, v), d};
        cases.push_back(Case(
            "on a plane " + std::to_string(i),
            [&](const mpq_class& e) { return Press{"frmVektorit.cmdTaso", PointFields("txtTaso", PointTexts(points, e))}; },
            [](const Outcome& o) { return Texts(o)["txtTasoVastaus"] == "Piste D on tasossa ABC."; }));
    }
    return cases;
}

std::vector<Generated> PointsOnAnEllipse(std::mt19937& random)
{
    std::vector<Generated> cases;
    for (int i = 0; i < 24; ++i) {
        // a(x - h)² + b(y - k)² = K through (X, Y), as a x² + b y² + c x + d y + e = 0.
        const mpq_class a = RandomDecimal(random, -1, 1, true);
        const mpq_class b = RandomDecimal(random, -1, 1, true);
        const mpq_class h = RandomDecimal(random, -1, 2);
        const mpq_class k = RandomDecimal(random, -1, 2);
        const mpq_class dx = RandomDecimal(random, -1, 1);
        const mpq_class dy = RandomDecimal(random, -1, 1);
        const mpq_class big = a * dx * dx + b * dy * dy;
        // Expanding a(x − h)² + b(y − k)² = big gives c = −2ah, d = −2bk and e = ah² + bk² − big.
        const mpq_class c = -2 * a * h;
        const mpq_class d = -2 * b * k;
        const mpq_class e = a * h * h + b * k * k - big;
        auto press = [&](const mpq_class& epsilon) {
            // Moved outwards along the line from the centre.
            const mpq_class x = h + dx + dx * epsilon;
            const mpq_class y = k + dy + dy * epsilon;
            return Press{kTangents, TangentFields({DecimalText(a), DecimalText(b), DecimalText(c), DecimalText(d),
                                                   DecimalText(e), DecimalText(x), DecimalText(y)})};
        };
        cases.push_back(Case("on an ellipse " + std::to_string(i), press, [](const Outcome& o) {
            // The exact point gets a single tangent: no message, and the third answer field
            // hidden, as in the worked example.
            return o.messages.empty() && Shown(o, "txtEllipsinTangentitVastaus(2)") == false;
        }));
    }
    return cases;
}

std::vector<Generated> RepeatedRoots(std::mt19937& random)
{
    std::vector<Generated> cases;
    for (int i = 0; i < 24; ++i) {
        const mpq_class a = RandomDecimal(random, -1, 1);
        const mpq_class r = RandomDecimal(random, -2, 1);
        const mpq_class other = RandomDecimal(random, -2, 1);
        // A double root needs a distinct simple root.
        if (r == other) continue;
        // Expected answer text of the repeated root.
        const std::string rText = DecimalText(r);
        // The constant term is the one moved off.
        auto cubic = [&](const mpq_class& b, const mpq_class& c, const mpq_class& d) {
            // The returned builder copies a, b, c and d, so it doesn't depend on cubic's arguments
            // outliving the call.
            return [=](const mpq_class& epsilon) {
                return Press{kCubic, CubicFields(DecimalText(a), DecimalText(b), DecimalText(c),
                                                 DecimalText(Nudged(d, epsilon)))};
            };
        };
        // Expanding a(x − r)²(x − other) gives b = −a(2r + other), c = a(r² + 2r·other), d =
        // −a·r²·other; with a = 1, r = 30 and other = 32 that is the first worked example.
        if (i % 2 == 0) {  // a(x - r)²(x - other): a simple and a double root, two rows
            cases.push_back(Case("double root " + std::to_string(i),
                                 cubic(-a * (2 * r + other), a * (r * r + 2 * r * other), -a * r * r * other),
                                 [rText](const Outcome& o) {
                                     // The double root is shown in the second field and a third
                                     // field is hidden.
                                     return Shown(o, "txtKolmannenAsteenYhtaloVastaus2") == true &&
                                            Shown(o, "txtKolmannenAsteenYhtaloVastaus3") == false &&
                                            Texts(o)["txtKolmannenAsteenYhtaloVastaus2"] == rText;
                                 }));
            // Even tries make only this case; odd tries make the triple root and quadratic cases
            // below.
            continue;
        }
        // a(x - r)³: the triple root itself.
        cases.push_back(Case("triple root " + std::to_string(i), cubic(-3 * a * r, 3 * a * r * r, -a * r * r * r),
                             [rText](const Outcome& o) {
                                 // A triple root writes one field only, holding r.
                                 return Texts(o) ==
                                        std::map<std::string, std::string>{{"txtKolmannenAsteenYhtaloVastaus1", rText}};
                             }));
        // The quadratic a(x - r)² has the double root twice.
        const mpq_class qb = -2 * a * r;
        const mpq_class qc = a * r * r;
        cases.push_back(Case(
            "quadratic double root " + std::to_string(i),
            [&](const mpq_class& epsilon) {
                // Only the constant term is nudged, which moves the discriminant off zero.
                return Press{"frmFunktiot.cmdToisenAsteenYhtalo",
                             {{"txtToisenAsteenYhtaloA", DecimalText(a)},
                              {"txtToisenAsteenYhtaloB", DecimalText(qb)},
                              {"txtToisenAsteenYhtaloC", DecimalText(Nudged(qc, epsilon))}}};
            },
            [rText](const Outcome& o) {
                return Texts(o) == std::map<std::string, std::string>{{"txtToisenAsteenYhtaloVastaus1", rText},
                                                                      {"txtToisenAsteenYhtaloVastaus2", rText}};
            }));
    }
    return cases;
}

std::vector<Generated> FlatTriangles(std::mt19937& random)
{
    std::vector<Generated> cases;
    for (int i = 0; i < 24; ++i) {
        // Side lengths are positive and below 10^3.
        const mpq_class b = RandomDecimal(random, -2, 3, true);
        const mpq_class c = RandomDecimal(random, -2, 3, true);
        const mpq_class a = b + c;  // the long side is the sum: flat
        // Twins are thin triangles: the long side a hair shorter.
        auto bisector = [&](const mpq_class& epsilon) {
            return Press{"frmKolmiot.cmdKulmanPuolittaja",
                         {{"txtKulmanPuolittajaYlin", DecimalText(a - a * epsilon)},
                          {"txtKulmanPuolittajaKeskimmainen", DecimalText(b)},
                          {"txtKulmanPuolittajaAlin", DecimalText(c)}}};
        };
        cases.push_back(Case("flat bisector " + std::to_string(i), bisector, [](const Outcome& o) {
            // Exactly one message, and it must be the impossible-triangle one.
            return o.messages.size() == 1 && o.messages[0].text == kImpossible;
        }));
        auto cosineLaw = [&](const mpq_class& epsilon) {
            return Press{"frmKolmiot.cmdKosinilause",
                         {{"txtKosinilauseYlin", DecimalText(a - a * epsilon)},
                          {"txtKosinilauseKeskimmainen", DecimalText(b)},
                          {"txtKosinilauseAlin", DecimalText(c)}},
                         1};
        };
        // Longer by a hair is no triangle at all; the cosine is below -1.
        Generated flat = Case("flat cosine law " + std::to_string(i), cosineLaw,
                              [](const Outcome& o) { return Texts(o)["txtKosinilauseVastaus"] == "180"; });
        // A third twin lengthens a by 1e-13: a(1 + 1e-13) exceeds b + c, so there is no triangle
        // and the answer must not be 180.
        flat.twins.push_back(cosineLaw(-kBelowTolerances));
        cases.push_back(std::move(flat));
    }
    return cases;
}

std::vector<Generated> VoidRows(std::mt19937& random)
{
    std::vector<Generated> cases;
    // Different spellings of zero, each to be read as exactly 0.
    const char* zeros[] = {"0", "0,0", "-0", "0E5", "00,000"};
    for (int i = 0; i < 10; ++i) {
        // Cycles through the five spellings, two tries each.
        const std::string zero = zeros[static_cast<size_t>(i) % std::size(zeros)];
        // k is never zero, so the first row 0x + 0y = k has no solution.
        const std::string k = DecimalText(RandomDecimal(random, -2, 2));
        const std::string d = DecimalText(RandomDecimal(random, -1, 1));
        const std::string e = DecimalText(RandomDecimal(random, -1, 1));
        // Row one is a·x + zero·y = k, row two d·x + e·y = 1; with a nonzero the determinant is
        // a·e, not zero, so a twin has one solution and the verdict fails.
        auto press = [&](const std::string& a) { return Press{kPair, PairFields({a, zero, k, d, e, "1"})}; };
        cases.push_back({"void row " + std::to_string(i), press(zero), {press("0,000001"), press("1E-13")},
                         [](const Outcome& o) { return Texts(o)["txtYhtalopariVastausX"] == "Yhtälöparilla ei ole ratkaisua."; }});
    }
    return cases;
}

TEST(ExactDecisions, ExactCasesHoldAndTheirTwinsFlip)
{
    // Fixed seed, so every run generates the same cases.
    std::mt19937 random(161213);
    // The generators share one engine in this order, so reordering or changing one changes the
    // cases every later one draws.
    for (const auto& make : {CollinearPoints, PointsOnAPlane, PointsOnAnEllipse, RepeatedRoots, FlatTriangles, VoidRows}) {
        const std::vector<Generated> cases = make(random);
        // Guards against skipped tries leaving too few cases.
        ASSERT_GE(cases.size(), 8u);
        for (const Generated& g : cases) {
            SCOPED_TRACE(g.name);
            const Outcome exact = PressOnce(g.exact);
            // Prints the typed fields on failure, so a case can be rebuilt by hand.
            EXPECT_TRUE(g.verdict(exact)) << ::testing::PrintToString(g.exact.fields);
            for (const Press& twin : g.twins) {
                EXPECT_FALSE(g.verdict(PressOnce(twin))) << ::testing::PrintToString(twin.fields);
            }
        }
    }
}

}  // namespace
}  // namespace kolvanti
