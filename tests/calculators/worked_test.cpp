// The worked solutions: the issue's examples word for word, and a sweep over
// every page and mode of the registry.
#include <gtest/gtest.h>

#include <regex>

#include "calculators/declared_messages.h"
#include "calculators/page_facts.h"
#include "calculators/registry.h"
#include "calculators/worked.h"

namespace kolvanti {
namespace {

struct Example {
    const char* name;
    const char* id;
    int mode;
    std::vector<std::pair<std::string, std::string>> fields;
    std::vector<std::string> plain;
};

std::vector<WorkedLine> Solve(const Calculator& page, Inputs inputs)
{
    SelectMode(page, inputs);
    const Outcome outcome = RunCalculator(page, inputs);
    return FillWorked(page, outcome, inputs).lines;
}

std::vector<WorkedLine> SolveExample(const Example& e, AngleUnit unit = AngleUnit::Degrees)
{
    const Calculator* page = FindCalculator(e.id);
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
    for (const Example& e : examples) {
        const std::vector<WorkedLine> lines = SolveExample(e);
        std::vector<std::string> plain;
        for (const WorkedLine& l : lines) plain.push_back(l.plain);
        EXPECT_EQ(plain, e.plain) << e.name;
    }
}

TEST(Worked, LatexForMathEditors)
{
    const Example e{"", "frmKolmiot.cmdPythagoraanLause", 0,
                    {{"txtPythagoraanLauseYlin", "3"}, {"txtPythagoraanLauseAlin", "4"}}, {}};
    const std::vector<WorkedLine> lines = SolveExample(e);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].latex, "c = \\sqrt{a^2 + b^2} = \\sqrt{3^2 + 4^2} = \\sqrt{25} = 5");
    EXPECT_EQ(JoinWorked(lines, false), lines[0].plain + "\r\n" + lines[1].plain);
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
    const Outcome bad = RunCalculator(page, in);
    EXPECT_TRUE(FillWorked(page, bad, in).keepPrevious);
    in.fields["txtPythagoraanLauseYlin"] = "3";
    in.fields["txtPythagoraanLauseAlin"] = "5";
    in.mode = 1;
    const std::vector<WorkedLine> lines = Solve(page, in);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0].plain, "b = √(c² − a²) = √(5² − 3²) = √16 = 4");
    // Radians: the typed angle carries its unit, the full turn is 2π.
    const Example sector{"", "frmYmpyrat.cmdSektori", 0, {{"txtSektoriYlin", "2"}, {"txtSektoriAlin", "1,5"}}, {}};
    const std::vector<WorkedLine> rad = SolveExample(sector, AngleUnit::Radians);
    ASSERT_FALSE(rad.empty());
    EXPECT_EQ(rad[1].plain, "A = α/2π · πr² = (1,5 rad) / 2π · π · 2² = 3");
}

std::string Normal(std::string text)
{
    if (!text.empty() && text.front() == '-') text = "\xE2\x88\x92" + text.substr(1);
    return text;
}

TEST(Worked, EveryPageAndModeFillsItsTemplate)
{
    static const std::regex kSlot(R"(\[(=?)([^\]\?][^\]]*)\])");
    static const std::regex kLastAnswer(R"(\[=([^\]]+)\](\[\?[^\]]*\])*$)");
    for (const Calculator& page : Registry()) {
        for (int mode = 0; mode < ModeCount(page); ++mode) {
            SCOPED_TRACE(page.id() + " mode " + std::to_string(mode));
            EXPECT_TRUE(std::any_of(page.worked.begin(), page.worked.end(),
                                    [&](const WorkedCase& c) { return c.mode < 0 || c.mode == mode; }));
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
                if (c.verdict == !out.messages.empty() && FillCase(page, c, out, in)) {
                    used = &c;
                    break;
                }
            }
            ASSERT_NE(used, nullptr);
            for (size_t i = 0; i < used->lines.size(); ++i) {
                const std::string& tmpl = used->lines[i];
                const std::string& plain = solution.lines[i].plain;
                EXPECT_EQ(solution.lines[i].markup.find("[txt"), std::string::npos) << plain;
                // Typed numbers appear as typed.
                for (std::sregex_iterator it(tmpl.begin(), tmpl.end(), kSlot), end; it != end; ++it) {
                    const std::string name = (*it)[2];
                    const auto typed = in.fields.find(name);
                    const bool input = std::any_of(page.inputs.begin(), page.inputs.end(),
                                                   [&](const FieldInfo& f) { return f.name == name; });
                    if (input && typed != in.fields.end())
                        EXPECT_NE(plain.find(Normal(typed->second)), std::string::npos) << name << " in " << plain;
                }
                // A line that ends in an answer ends in the text its field shows.
                std::smatch last;
                if (!std::regex_search(tmpl, last, kLastAnswer)) continue;
                const std::string field = last[1];
                const auto write = std::find_if(out.writes.rbegin(), out.writes.rend(),
                                                [&](const FieldWrite& w) { return w.field == field; });
                if (write == out.writes.rend()) continue;
                std::string expected = Normal(write->text);
                if (HoldsAngle(page, mode, field)) expected += "°";
                EXPECT_TRUE(plain.size() >= expected.size() &&
                            plain.compare(plain.size() - expected.size(), expected.size(), expected) == 0)
                    << plain << " should end in " << expected;
            }
        }
    }
}

}  // namespace
}  // namespace kolvanti
