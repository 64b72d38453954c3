// The worked solutions: the issue's examples word for word, and a sweep over
// every page and mode of the registry.
#include <gtest/gtest.h>

#include <array>
#include <random>
#include <regex>

#include "calculators/declared_messages.h"
#include "calculators/page_facts.h"
#include "calculators/registry.h"
#include "calculators/worked.h"

namespace kolvanti {
namespace {

// One worked example: a name for failure messages, the page id as "window.button", the mode, the
// field texts to type, and the expected plain lines.
struct Example {
    const char* name;
    const char* id;
    int mode;
    std::vector<std::pair<std::string, std::string>> fields;
    std::vector<std::string> plain;
};

// The mode is selected first so the run sees the chosen mode; FillWorked then needs both the
// outcome and the same inputs to fill the template's slots.
std::vector<WorkedLine> Solve(const Calculator& page, Inputs inputs)
{
    SelectMode(page, inputs);
    const Outcome outcome = RunCalculator(page, inputs);
    return FillWorked(page, outcome, inputs).lines;
}

// Inputs use the decimal comma, so every expected line prints numbers with commas.
std::vector<WorkedLine> SolveExample(const Example& e, AngleUnit unit = AngleUnit::Degrees)
{
    const Calculator* page = FindCalculator(e.id);
    // EXPECT rather than ASSERT: an unknown id is reported but the helper returns no lines, so the
    // caller's comparison also fails under the example's name.
    EXPECT_NE(page, nullptr) << e.id;
    Inputs in;
    in.mode = e.mode;
    in.angleUnit = unit;
    in.format = NumberFormat{","};
    for (const auto& [field, text] : e.fields) in.fields[field] = text;
    return page ? Solve(*page, in) : std::vector<WorkedLine>{};
}

TEST(Worked, ExamplesReadAsOnPaper)
{
    const std::vector<Example> examples{
        {"pythagoras", "frmKolmiot.cmdPythagoraanLause", 0,
         {{"txtPythagoraanLauseYlin", "3"}, {"txtPythagoraanLauseAlin", "4"}},
         {"c = √(a² + b²) = √(3² + 4²) = √25 = 5", "A = ½ab = ½ · 3 · 4 = 6"}},
        {"cosine law", "frmKolmiot.cmdKosinilause", 0,
         {{"txtKosinilauseYlin", "60"}, {"txtKosinilauseKeskimmainen", "2"}, {"txtKosinilauseAlin", "3"}},
         {"a = √(b² + c² − 2bc cos ß) = √(2² + 3² − 2 · 2 · 3 · cos 60°) = √7 ≈ 2,6457513111"}},
        {"quadratic", "frmFunktiot.cmdToisenAsteenYhtalo", 0,
         {{"txtToisenAsteenYhtaloA", "1"}, {"txtToisenAsteenYhtaloB", "-5"}, {"txtToisenAsteenYhtaloC", "6"}},
         {"D = b² − 4ac = (−5)² − 4 · 1 · 6 = 1", "x = (−b ± √D) / 2a = (5 ± √1) / (2 · 1)",
          "x₁ = (5 + √1) / (2 · 1) = 3", "x₂ = (5 − √1) / (2 · 1) = 2"}},
        {"no real roots", "frmFunktiot.cmdToisenAsteenYhtalo", 0,
         {{"txtToisenAsteenYhtaloA", "1"}, {"txtToisenAsteenYhtaloB", "1"}, {"txtToisenAsteenYhtaloC", "5"}},
         {"D = b² − 4ac = 1² − 4 · 1 · 5 = −19 < 0", "Yhtälöllä ei ole reaalisia ratkaisuja."}},
        {"sector", "frmYmpyrat.cmdSektori", 0, {{"txtSektoriYlin", "2"}, {"txtSektoriAlin", "60"}},
         {"b = α/360° · 2πr = 60°/360° · 2π · 2 ≈ 2,0943951024",
          "A = α/360° · πr² = 60°/360° · π · 2² ≈ 2,0943951024",
          "A_s = A − ½r² sin α = 2,0943951024 − ½ · 2² · sin 60° ≈ 0,3623442948"}},
        {"impossible triangle", "frmKolmiot.cmdKosinilause", 1,
         {{"txtKosinilauseYlin", "7"}, {"txtKosinilauseKeskimmainen", "2"}, {"txtKosinilauseAlin", "3"}},
         {"cos ß = (b² + c² − a²) / 2bc = (2² + 3² − 7²) / (2 · 2 · 3) = −3", "|cos ß| > 1: kolmiota ei ole"}},
        {"composite", "frmFunktiot.cmdAlkuluku", 0, {{"txtAlkuluku", "91"}},
         {"91 = 7 · 13", "Pienin tekijä > 1 on 7: luku ei ole alkuluku."}},
    };
    // Only the plain text of each line is compared here; the LaTeX form is checked separately.
    for (const Example& e : examples) {
        const std::vector<WorkedLine> lines = SolveExample(e);
        std::vector<std::string> plain;
        for (const WorkedLine& l : lines) plain.push_back(l.plain);
        EXPECT_EQ(plain, e.plain) << e.name;
    }
}

TEST(Worked, CubicRootsAndTangentSlopesShowTheFormulaTheirCaseUsed)
{
    // Builds a cubic example on mode 0 from the four coefficients a, b, c, d.
    const auto cubic = [](const char* name, const char* a, const char* b, const char* c, const char* d,
                          std::vector<std::string> tail) {
        return Example{name, "frmFunktiot.cmdKolmannenAsteenYhtalo", 0,
                       {{"txtKolmannenAsteenYhtaloA", a}, {"txtKolmannenAsteenYhtaloB", b},
                        {"txtKolmannenAsteenYhtaloC", c}, {"txtKolmannenAsteenYhtaloD", d}},
                       std::move(tail)};
    };
    // The ellipse coefficients are fixed (1, 4, 0, 0, -4); only the point (x, y) the tangents pass
    // through varies.
    const auto tangents = [](const char* name, const char* x, const char* y, std::vector<std::string> tail) {
        return Example{name, "frmAnalyyttinenGeometria.cmdEllipsinTangentit", 0,
                       {{"txtEllipsinTangentitA", "1"}, {"txtEllipsinTangentitB", "4"}, {"txtEllipsinTangentitC", "0"},
                        {"txtEllipsinTangentitD", "0"}, {"txtEllipsinTangentitE", "-4"}, {"txtEllipsinTangentitX", x},
                        {"txtEllipsinTangentitY", y}},
                       std::move(tail)};
    };
    // The lines after the cubic's p, q, Δ and s, or after the tangents' P, Q, R and Δ.
    const std::vector<Example> examples{
        cubic("one root", "1", "0", "1", "1",
              {"U = ∛(−q/2 + √(−Δ)) = ∛(−½ + √(−(−0,287037037))) ≈ 0,329452338", "V = −p/3U = −1 / (3 · 0,329452338) ≈ −1,0117801419",
               "x₁ = U + V + s = 0,329452338 + (−1,0117801419) + 0 ≈ −0,6823278038"}),
        cubic("one root, U = 0", "1", "0", "0", "8",
              {"U = ∛(−q/2 + √(−Δ)) = ∛(−8/2 + √(−(−16))) = 0", "x₁ = ∛(−q) + s = ∛(−8) + 0 = −2"}),
        cubic("triple root", "1", "-3", "3", "-1", {"p = 0: x₁ = ∛(−q) + s = ∛(−0) + 1 = 1"}),
        cubic("double root", "1", "0", "-3", "2",
              {"U = ∛(−q/2) = ∛(−2/2) = −1", "x₁ = 2U + s = 2 · (−1) + 0 = −2", "x₂ = −U + s = −(−1) + 0 = 1"}),
        cubic("three roots", "1", "-6", "11", "-6",
              {"k = √(−p/3) = √(−(−1)/3) ≈ 0,5773502692",
               "φ = arccos ((q/2) / (√((−p/3)³))) = arccos ((0/2) / (√((−(−1)/3)³))) ≈ 1,5707963268 rad",
               "x₁ = −2k cos (φ/3) + s = −2 · 0,5773502692 · cos (1,5707963268/3) + 2 = 1",
               "x₂ = −2k cos(φ/3 + 2π/3) + s = −2 · 0,5773502692 · cos(1,5707963268/3 + 2π/3) + 2 = 3",
               "x₃ = −2k cos(φ/3 + 4π/3) + s = −2 · 0,5773502692 · cos(1,5707963268/3 + 4π/3) + 2 = 2"}),
        tangents("two slopes", "4", "0",
                 {"k₁ = (−Q + √Δ) / 2P = (−0 + √12288) / (2 · (−192)) ≈ −0,2886751346",
                  "m₁ = y₀ − k₁x₀ = 0 − (−0,2886751346) · 4 = 1,1547005384",
                  "k₂ = (−Q − √Δ) / 2P = (−0 − √12288) / (2 · (−192)) ≈ 0,2886751346",
                  "m₂ = y₀ − k₂x₀ = 0 − 0,2886751346 · 4 = −1,1547005384"}),
        tangents("slope and vertical", "2", "3",
                 {"k₁ = −R/Q = −(−128)/192 ≈ 0,6666666667", "m₁ = y₀ − k₁x₀ = 3 − 0,6666666667 · 2 = 1,6666666666",
                  "P = 0: pystysuora tangentti x = x₀ = 2"}),
        tangents("on the ellipse", "0", "1", {"k₁ = −Q/2P = −0 / (2 · 64) = 0", "m₁ = y₀ − k₁x₀ = 1 − 0 · 0 = 1"}),
        tangents("on the ellipse, vertical", "2", "0", {"P = Q = 0: pystysuora tangentti x = x₀ = 2"}),
    };
    for (const Example& e : examples) {
        const std::vector<WorkedLine> lines = SolveExample(e);
        // The first four lines are the shared preamble, so only the lines after them are compared.
        const size_t head = 4;
        // ASSERT stops the test before the loop below could run on too few lines.
        ASSERT_GE(lines.size(), head) << e.name;
        std::vector<std::string> tail;
        for (size_t i = head; i < lines.size(); ++i) tail.push_back(lines[i].plain);
        EXPECT_EQ(tail, e.plain) << e.name;
    }
    // The numbers go into p, q and P, Q, R as typed.
    const std::vector<WorkedLine> cubicLines = SolveExample(examples[4]);
    // Worked number: p = 11/1 − 36/3 = 11 − 12 = −1.
    EXPECT_EQ(cubicLines[0].plain, "p = c/a − b²/3a² = 11/1 − ((−6)²) / (3 · 1²) = −1");
    // Worked number: q = 2·(−216)/27 + 66/3 − 6 = −16 + 22 − 6 = 0.
    EXPECT_EQ(cubicLines[1].plain,
              "q = 2b³/27a³ − bc/3a² + d/a = (2 · (−6)³) / (27 · 1³) − ((−6) · 11) / (3 · 1²) + (−6)/1 = 0");
    EXPECT_EQ(cubicLines[3].plain, "s = −b/3a = −(−6) / (3 · 1) = 2");
    // In LaTeX the decimal comma is written as {,} so it is not spaced as a list separator.
    EXPECT_EQ(cubicLines[4].latex, "k = \\sqrt{-\\frac{p}{3}} = \\sqrt{-\\frac{(-1)}{3}} \\approx 0{,}5773502692");
    // examples[6] is the point (2, 3): Q = 8·1·4·2·3 = 192, the other terms vanish because c = d =
    // 0.
    const std::vector<WorkedLine> tangentLines = SolveExample(examples[6]);
    EXPECT_EQ(tangentLines[1].plain, "Q = 8abx₀y₀ + 4adx₀ + 4bcy₀ + 2cd = 8 · 1 · 4 · 2 · 3 + 4 · 1 · 0 · 2 + "
                                     "4 · 4 · 0 · 3 + 2 · 0 · 0 = 192");
    const std::vector<WorkedLine> rootLines = SolveExample(examples[1]);
    // examples[1]: with U = 0 the root is taken as the cube root of −q directly, here ∛(−8) = −2.
    EXPECT_EQ(rootLines.back().latex, "x_{1} = \\sqrt[3]{-q} + s = \\sqrt[3]{-8} + 0 = -2");
}

TEST(Worked, LatexForMathEditors)
{
    const Example e{"", "frmKolmiot.cmdPythagoraanLause", 0,
                    {{"txtPythagoraanLauseYlin", "3"}, {"txtPythagoraanLauseAlin", "4"}}, {}};
    const std::vector<WorkedLine> lines = SolveExample(e);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].latex, "c = \\sqrt{a^2 + b^2} = \\sqrt{3^2 + 4^2} = \\sqrt{25} = 5");
    // With false, the lines are joined as plain text separated by CRLF.
    EXPECT_EQ(JoinWorked(lines, false), lines[0].plain + "\r\n" + lines[1].plain);
    // Ellipse area with a typed comma decimal: π·1,5·2 ≈ 9,4247779608.
    const Example comma{"", "frmYmpyrat.cmdEllipsi", 0, {{"txtEllipsi1", "1,5"}, {"txtEllipsi2", "2"}}, {}};
    const std::vector<WorkedLine> area = SolveExample(comma);
    ASSERT_EQ(area.size(), 1u);
    EXPECT_EQ(area[0].latex, "A = \\pi ab = \\pi \\cdot 1{,}5 \\cdot 2 \\approx 9{,}4247779608");
}

TEST(Worked, InputErrorsKeepTheSolutionAndModesChooseTheirCase)
{
    const Calculator& page = *FindCalculator("frmKolmiot.cmdPythagoraanLause");
    Inputs in;
    in.fields = {{"txtPythagoraanLauseYlin", "x"}, {"txtPythagoraanLauseAlin", "4"}};
    // "x" cannot be read, so the run fails as an input error.
    const Outcome bad = RunCalculator(page, in);
    // An input error produces no new solution; keepPrevious tells the caller to keep the one
    // already shown.
    EXPECT_TRUE(FillWorked(page, bad, in).keepPrevious);
    in.fields["txtPythagoraanLauseYlin"] = "3";
    in.fields["txtPythagoraanLauseAlin"] = "5";
    // Mode 1 solves for leg b: √(5² − 3²) = √16 = 4.
    in.mode = 1;
    const std::vector<WorkedLine> lines = Solve(page, in);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0].plain, "b = √(c² − a²) = √(5² − 3²) = √16 = 4");
    // Radians: the typed angle carries its unit, the full turn is 2π.
    const Example sector{"", "frmYmpyrat.cmdSektori", 0, {{"txtSektoriYlin", "2"}, {"txtSektoriAlin", "1,5"}}, {}};
    // In radians the sector area is 1,5/(2π)·π·2² = 1,5·4/2 = 3.
    const std::vector<WorkedLine> rad = SolveExample(sector, AngleUnit::Radians);
    ASSERT_FALSE(rad.empty());
    EXPECT_EQ(rad[1].plain, "A = α/2π · πr² = (1,5 rad) / 2π · π · 2² = 3");
}

// Swaps a leading hyphen for the minus sign the worked lines print, so typed negatives can be
// found in them; empty text is returned unchanged.
std::string Normal(std::string text)
{
    if (!text.empty() && text.front() == '-') text = "\xE2\x88\x92" + text.substr(1);
    return text;
}

TEST(Worked, EveryPageAndModeFillsItsTemplate)
{
    // Matches [name] or [=name] slots but not [?…] slots; group 1 holds the optional "=", group 2
    // the name, e.g. "[=txtA]" gives "txtA".
    static const std::regex kSlot(R"(\[(=?)([^\]\?][^\]]*)\])");
    // A template line that ends in an [=name] answer slot, possibly followed only by [?…] slots.
    static const std::regex kLastAnswer(R"(\[=([^\]]+)\](\[\?[^\]]*\])*$)");
    for (const Calculator& page : Registry()) {
        for (int mode = 0; mode < ModeCount(page); ++mode) {
            SCOPED_TRACE(page.id() + " mode " + std::to_string(mode));
            // At least one worked case must cover this mode; a case with a negative mode covers
            // every mode.
            EXPECT_TRUE(std::any_of(page.worked.begin(), page.worked.end(),
                                    [&](const WorkedCase& c) { return c.mode < 0 || c.mode == mode; }));
            // Searches for inputs that succeed on this page and mode; the ASSERT ends the whole
            // sweep at the first page without one.
            const auto example = FindWorkedExample(page, mode, NumberFormat{","});
            ASSERT_TRUE(example.has_value()) << "no input found that succeeds";
            const Inputs& in = example->inputs;
            const Outcome& out = example->outcome;
            const WorkedSolution solution = FillWorked(page, out, in);
            EXPECT_FALSE(solution.keepPrevious);
            ASSERT_FALSE(solution.lines.empty());
            // The case FillWorked took: the first whose slots all fill.
            const WorkedCase* used = nullptr;
            for (const WorkedCase& c : page.worked) {
                // Picks the case the same way FillWorked does: verdict cases only for outcomes
                // that carry messages, and the first whose slots all fill.
                if (c.verdict == !out.messages.empty() && FillCase(page, c, out, in)) {
                    used = &c;
                    break;
                }
            }
            ASSERT_NE(used, nullptr);
            // Template lines and solution lines are paired by index, so the chosen case's lines
            // must map one to one onto the output.
            for (size_t i = 0; i < used->lines.size(); ++i) {
                const std::string& tmpl = used->lines[i];
                const std::string& plain = solution.lines[i].plain;
                // No input slot may survive unfilled in the markup.
                EXPECT_EQ(solution.lines[i].markup.find("[txt"), std::string::npos) << plain;
                // Typed numbers appear as typed.
                for (std::sregex_iterator it(tmpl.begin(), tmpl.end(), kSlot), end; it != end; ++it) {
                    const std::string name = (*it)[2];
                    const auto typed = in.fields.find(name);
                    const bool input = std::any_of(page.inputs.begin(), page.inputs.end(),
                                                   [&](const FieldInfo& f) { return f.name == name; });
                    // Only slots naming a page input that was actually typed are checked; computed
                    // values have no typed text to compare.
                    if (input && typed != in.fields.end()) {
                        EXPECT_NE(plain.find(Normal(typed->second)), std::string::npos) << name << " in " << plain;
                    }
                }
                // A line that ends in an answer ends in the text its field shows.
                std::smatch last;
                if (!std::regex_search(tmpl, last, kLastAnswer)) continue;
                const std::string field = last[1];
                // Searching from the end takes the latest write, which is the text the field
                // finally shows.
                const auto write = std::find_if(out.writes.rbegin(), out.writes.rend(),
                                                [&](const FieldWrite& w) { return w.field == field; });
                // A slot whose field was never written has nothing to compare against.
                if (write == out.writes.rend()) continue;
                std::string expected = Normal(write->text);
                // Angle fields show the bare number, but the worked line adds a degree sign after
                // it.
                if (HoldsAngle(page, mode, field)) expected += "°";
                // The size check comes first because compare throws when its start position lies
                // past the end.
                EXPECT_TRUE(plain.size() >= expected.size() &&
                            plain.compare(plain.size() - expected.size(), expected.size(), expected) == 0)
                    << plain << " should end in " << expected;
            }
        }
    }
}

}  // namespace
}  // namespace kolvanti

namespace kolvanti {
namespace {

// A coordinate counted in units of 1e-13, as typed with a decimal comma.
std::string Typed(long long units)
{
    // kOne is 10^13 units, one whole coordinate.
    constexpr long long kOne = 10'000'000'000'000;
    // Negation is done in unsigned arithmetic, so even the most negative value does not overflow.
    const unsigned long long n = units < 0 ? 0ULL - static_cast<unsigned long long>(units) : units;
    std::string fraction = std::to_string(n % kOne);
    // Padding to 13 digits keeps the fraction's leading zeros: units = 1 gives "0000000000001",
    // printed as 0,0000000000001.
    fraction = std::string(13 - fraction.size(), '0') + fraction;
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    // Worked example: units = −15 000 000 000 000 gives whole part 1 and fraction "5" after
    // trailing zeros go, so "-1,5".
    return (units < 0 ? "-" : "") + std::to_string(n / kOne) + (fraction.empty() ? "" : "," + fraction);
}

// A named row of three points A, B, C, each given as x, y, z texts; the name appears in traces and
// picks out the edge rows.
struct PointsCase {
    std::string name;
    std::array<std::array<std::string, 3>, 3> points;
};

// Fills txtSuoraAX … txtSuoraCZ by letter and axis; the mode is left for the caller to set.
Inputs PointsOnLineInputs(const PointsCase& c)
{
    Inputs in;
    in.format = NumberFormat{","};
    for (size_t p = 0; p < 3; ++p) {
        for (size_t axis = 0; axis < 3; ++axis)
            in.fields[std::string("txtSuora") + "ABC"[p] + "XYZ"[axis]] = c.points[p][axis];
    }
    return in;
}

// Exact collinear points (C = A + t·AB with decimals), each with twins moved off
// the line by 1e-6 and 1e-13, and a few rows at the edges of the number range.
std::vector<PointsCase> CollinearityCases()
{
    // A fixed seed keeps the sweep the same on every run.
    std::mt19937 random(20);
    std::uniform_int_distribution<long long> start(-10'000'000, 10'000'000);  // ±10000, 3 decimals
    std::uniform_int_distribution<long long> step(-10'000, 10'000);           // ±10, 3 decimals
    std::uniform_int_distribution<long long> along(-300, 300);                // ±3, 2 decimals
    std::vector<PointsCase> cases;
    for (int i = 0; i < 40; ++i) {
        std::array<long long, 3> a{}, b{}, c{};
        const long long t = along(random);
        // t counts hundredths of AB: t = 0 puts C on A and t = 100 puts C on B.
        if (t == 0 || t == 100) continue;  // C would coincide with A or B
        for (size_t k = 0; k < 3; ++k) {
            // Thousandths times 10^10 gives units of 1e-13, so every coordinate stays an exact
            // integer.
            const long long d = step(random) * 10'000'000'000;
            a[k] = start(random) * 10'000'000'000;
            b[k] = a[k] + d;
            // d is a multiple of 10^10, so t·d divides by 100 exactly and C lies on the line with
            // no rounding; |t·d| stays under 3e16, well inside long long.
            c[k] = a[k] + t * d / 100;
        }
        // All three steps were zero, so A equals B and the row would test coincidence, not
        // collinearity.
        if (a == b) continue;
        // Each kept row comes in three variants: exact, moved by 10^7 units (1e-6) and moved by 1
        // unit (1e-13).
        for (const auto& [suffix, moved] : {std::pair{"", 0LL}, std::pair{" moved 1e-6", 10'000'000LL},
                                            std::pair{" moved 1e-13", 1LL}}) {
            PointsCase pc{"random " + std::to_string(i) + suffix, {}};
            std::array<long long, 3> off = c;
            // The axis that is moved rotates with i, so each axis gets twins.
            off[static_cast<size_t>(i) % 3] += moved;
            pc.points = {{{Typed(a[0]), Typed(a[1]), Typed(a[2])},
                          {Typed(b[0]), Typed(b[1]), Typed(b[2])},
                          {Typed(off[0]), Typed(off[1]), Typed(off[2])}}};
            cases.push_back(pc);
        }
    }
    // In mode 1 z is ignored, so these three points coincide seen from above; this is the one row
    // expected to fail.
    cases.push_back({"two coordinates the same", {{{"1", "5", "0"}, {"1", "5", "2"}, {"1", "5", "9"}}}});
    // Products of 1e-300 coordinates fall below the double range.
    cases.push_back({"tiny", {{{"0", "0", "0"}, {"1E-300", "2E-300", "3E-300"}, {"2E-300", "4E-300", "6E-300"}}}});
    cases.push_back({"tiny, off", {{{"0", "0", "0"}, {"1E-300", "2E-300", "3E-300"}, {"2E-300", "4E-300", "7E-300"}}}});
    cases.push_back({"tenths", {{{"0", "0", "0"}, {"0,1", "0,2", "0,3"}, {"0,3", "0,6", "0,9"}}}});
    // Products of 1e300 coordinates overflow the double range.
    cases.push_back({"huge", {{{"1E300", "0", "0"}, {"2E300", "1E300", "3"}, {"0", "4", "7"}}}});
    return cases;
}

TEST(Worked, CrossProductAgreesWithTheCollinearityVerdict)
{
    const Calculator& page = *FindCalculator("frmVektorit.cmdSuora");
    const std::vector<PointsCase> cases = CollinearityCases();
    // Counts only mode-0 on-line verdicts.
    int onLine = 0;
    for (const PointsCase& c : cases) {
        for (int mode = 0; mode < 2; ++mode) {
            SCOPED_TRACE(c.name + " mode " + std::to_string(mode));
            Inputs in = PointsOnLineInputs(c);
            in.mode = mode;
            const Outcome out = RunCalculator(page, in);
            // The only expected failure is the "two coordinates the same" row in mode 1.
            if (!out.messages.empty()) {
                // Seen from above, these points coincide.
                EXPECT_EQ(c.name + " " + std::to_string(mode), "two coordinates the same 1");
                continue;
            }
            // The verdict is the last write.
            const std::string answer = out.writes.back().text;
            const bool decided = answer == "Pisteet ovat samalla suoralla.";
            onLine += decided && mode == 0;
            if (!out.value("AB×ACz")) {
                // Products beyond the double range, or below it where they would
                // count as zero: no cross product, the points and the condition.
                EXPECT_TRUE(c.name == "huge" || c.name == "tiny, off");
                // Only the points and the condition remain: two lines.
                EXPECT_EQ(FillWorked(page, out, in).lines.size(), 2u);
                continue;
            }
            bool zero = true;
            // The verdict must agree with all three cross-product components being exactly zero.
            for (const char* n : {"AB×ACx", "AB×ACy", "AB×ACz"}) zero = zero && *out.value(n) == 0;
            EXPECT_EQ(zero, decided) << answer;
            // The outcome must also carry the named value for the verdict that was given.
            EXPECT_NE(out.value(decided ? "AB × AC = 0" : "AB × AC ≠ 0"), nullptr);
            const std::vector<WorkedLine> lines = FillWorked(page, out, in).lines;
            // Five lines: AB, AC, the cross-product formula, its value, and the verdict.
            ASSERT_EQ(lines.size(), 5u);
            const std::string verdict = decided ? "pisteet ovat samalla suoralla." : "pisteet eivät ole samalla suoralla.";
            EXPECT_TRUE(lines.back().plain.ends_with(verdict)) << lines.back().plain;
            EXPECT_NE(lines[3].plain.find(decided ? "= (0; 0; 0)" : "(0; 0; 0)"), decided ? std::string::npos : 0)
                << lines[3].plain;
        }
    }
    EXPECT_GT(onLine, 30);  // the sweep is not all twins
}

TEST(Worked, CollinearPointsExplainTheVerdictOfEveryPageThatAsks)
{
    // Each page rejects collinear points with a message, and the worked solution still explains
    // why with the cross product.
    const std::vector<Example> examples{
        {"plane of vectors", "frmVektorit.cmdTaso", 0,
         {{"txtTasoAX", "0"}, {"txtTasoAY", "0"}, {"txtTasoAZ", "0"}, {"txtTasoBX", "1"}, {"txtTasoBY", "-1"},
          {"txtTasoBZ", "2"}, {"txtTasoCX", "2"}, {"txtTasoCY", "-2"}, {"txtTasoCZ", "4"}},
         {"AB⃗ = (1 − 0; (−1) − 0; 2 − 0) = (1; −1; 2)", "AC⃗ = (2 − 0; (−2) − 0; 4 − 0) = (2; −2; 4)",
          "AB⃗ × AC⃗ = (AB_yAC_z − AB_zAC_y; AB_zAC_x − AB_xAC_z; AB_xAC_y − AB_yAC_x)",
          "= ((−1) · 4 − 2 · (−2); 2 · 2 − 1 · 4; 1 · (−2) − (−1) · 2) = (0; 0; 0)",
          "AB⃗ × AC⃗ = 0⃗, joten pisteet ovat samalla suoralla eivätkä määrää tasoa."}},
        {"plane of analytic geometry", "frmAnalyyttinenGeometria.cmdTaso", 0,
         {{"txtTaso(0)", "1"}, {"txtTaso(1)", "1"}, {"txtTaso(2)", "1"}, {"txtTaso(3)", "2"}, {"txtTaso(4)", "3"},
          {"txtTaso(5)", "4"}, {"txtTaso(6)", "3"}, {"txtTaso(7)", "5"}, {"txtTaso(8)", "7"}},
         {"AB⃗ = (2 − 1; 3 − 1; 4 − 1) = (1; 2; 3)", "AC⃗ = (3 − 1; 5 − 1; 7 − 1) = (2; 4; 6)",
          "AB⃗ × AC⃗ = (AB_yAC_z − AB_zAC_y; AB_zAC_x − AB_xAC_z; AB_xAC_y − AB_yAC_x)",
          "= (2 · 6 − 3 · 4; 3 · 2 − 1 · 6; 1 · 4 − 2 · 2) = (0; 0; 0)",
          "AB⃗ × AC⃗ = 0⃗, joten pisteet ovat samalla suoralla eivätkä määrää tasoa."}},
        {"parabola", "frmAnalyyttinenGeometria.cmdParaabeli", 0,
         {{"txtParaabeliAX", "0"}, {"txtParaabeliAY", "1"}, {"txtParaabeliBX", "1"}, {"txtParaabeliBY", "3"},
          {"txtParaabeliCX", "2"}, {"txtParaabeliCY", "5"}},
         {"AB⃗ = (1 − 0; 3 − 1) = (1; 2)", "AC⃗ = (2 − 0; 5 − 1) = (2; 4)",
          "AB⃗ × AC⃗ = (0; 0; AB_xAC_y − AB_yAC_x)", "= (0; 0; 1 · 4 − 2 · 2) = (0; 0; 0)",
          "AB⃗ × AC⃗ = 0⃗, joten pisteet ovat samalla suoralla eikä niiden kautta kulje paraabelia."}},
    };
    for (const Example& e : examples) {
        const Calculator& page = *FindCalculator(e.id);
        Inputs in;
        in.format = NumberFormat{","};
        for (const auto& [field, text] : e.fields) in.fields[field] = text;
        const Outcome out = RunCalculator(page, in);
        // Collinear points must end in a message, not an answer.
        ASSERT_FALSE(out.messages.empty()) << e.name;
        const WorkedSolution solution = FillWorked(page, out, in);
        // Unlike an input error, this verdict produces a new solution instead of keeping the old
        // one.
        EXPECT_FALSE(solution.keepPrevious) << e.name;
        std::vector<std::string> plain;
        for (const WorkedLine& l : solution.lines) plain.push_back(l.plain);
        EXPECT_EQ(plain, e.plain) << e.name;
    }
    // Two points above one another make no parabola either, but that is no
    // collinearity verdict: the old solution stays.
    const Calculator& parabola = *FindCalculator("frmAnalyyttinenGeometria.cmdParaabeli");
    Inputs in;
    in.fields = {{"txtParaabeliAX", "1"}, {"txtParaabeliAY", "1"}, {"txtParaabeliBX", "1"}, {"txtParaabeliBY", "3"},
                 {"txtParaabeliCX", "2"}, {"txtParaabeliCY", "5"}};
    // A and B share x = 1, so no parabola passes through them; no verdict case applies, and
    // keepPrevious is set.
    EXPECT_TRUE(FillWorked(parabola, RunCalculator(parabola, in), in).keepPrevious);
}

}  // namespace
}  // namespace kolvanti
