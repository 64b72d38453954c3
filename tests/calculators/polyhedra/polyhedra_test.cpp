// The regular polyhedra window: five one-field calculators of one family.
#include <set>

#include "calculators/polyhedra/polyhedra.h"
#include "page_runs.h"

namespace kolvanti::polyhedron_tests {
namespace {

using namespace kolvanti::testing;

// Pages are found as this window name plus "." plus "cmd" and the solid name.
constexpr char kWindow[] = "frmMonitahokkaat";

// The solids are listed in page order. The pages test compares page i with entry i, so this order
// must follow PolyhedronCalculators.
const std::vector<std::string> kSolids{"Tetraedri", "Heksaedri", "Oktaedri", "Dodekaedri", "Ikosaedri"};

// One solid's edge typed into its field "txt" + solid; the answers Vastaus1, Vastaus2, ...
struct SolidCase : PageCase {
    // The explicit field list makes RunCase write the edge into "txt" + solid instead of the
    // page's first input name. The message is empty and no clipboard text is expected.
    SolidCase(const std::string& solid, std::string edge, std::vector<std::string> answers,
              std::string decimalSign = ".")
        : PageCase{kWindow,
                   "cmd" + solid,
                   0,
                   kDeg,
                   {std::move(edge)},
                   std::move(answers),
                   {},
                   std::nullopt,
                   std::move(decimalSign),
                   {"txt" + solid}},
          solid(solid)
    {
    }
    // The solid name is kept to print the case and to build the expected answer field names.
    std::string solid;
};

// This runs one solid with no expected answers and returns the raw outcome, so callers can check
// messages or the clipboard themselves.
Outcome RunSolid(const std::string& solid, const std::string& edge, const char* decimalSign = ".")
{
    return RunCase(SolidCase{solid, edge, {}, decimalSign});
}

// The case prints like "Heksaedri a = 2".
std::ostream& operator<<(std::ostream& os, const SolidCase& c) { return os << c.solid << " a = " << c.inputs[0]; }

class SolidAnswers : public ::testing::TestWithParam<SolidCase> {};

// The answer field names are built directly as "txt" + solid + "Vastaus" + a count from 1, for
// example txtHeksaedriVastaus1 to 4. They are not taken from the page's answer list. The clipboard
// is not checked here.
TEST_P(SolidAnswers, AreWrittenInOrder)
{
    const SolidCase& c = GetParam();
    const Outcome out = RunCase(c);
    std::vector<FieldWrite> expected;
    for (size_t i = 0; i < c.answers.size(); ++i)
        expected.push_back({"txt" + c.solid + "Vastaus" + std::to_string(i + 1), c.answers[i]});
    EXPECT_EQ(out.writes, expected);
    EXPECT_TRUE(out.messages.empty());
}

// The tetrahedron's radii and the octahedron's inscribed radius are the true ones.
INSTANTIATE_TEST_SUITE_P(
    Polyhedra, SolidAnswers,
    ::testing::Values(SolidCase{"Tetraedri", "8", {"110.8512516844", "60.3397786613", "1.6329931619", "4.8989794856"}},
                      SolidCase{"Tetraedri", "1", {"1.7320508076", "0.1178511302", "0.2041241452", "0.6123724357"}},
                      SolidCase{"Heksaedri", "2", {"24", "8", "1", "1.7320508076"}},
                      SolidCase{"Heksaedri", "0.1", {"0.06", "0.001", "0.05", "0.0866025404"}},
                      SolidCase{"Oktaedri", "1", {"3.4641016151", "0.4714045208", "0.4082482905", "0.7071067812"}},
                      SolidCase{"Dodekaedri", "1", {"20.6457288071", "7.6631189606"}},
                      SolidCase{"Ikosaedri", "1", {"8.6602540378", "2.1816949906"}},
                      // A volume far below the tenth decimal shows as 0.
                      SolidCase{"Ikosaedri", "1E-5", {"0.0000000009", "0"}}));

// Every solid fails alike, and an overflow of the volume leaves the area unwritten too.
TEST(SolidFailures, ShowTheirMessageAndWriteNothing)
{
    // The default "." format rejects "2,5". 1E103 cubed is 1E309, past the largest double, while
    // its square of 1E206 still fits. This makes 1E103 the case where the volume fails while the
    // area alone could have been shown.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"0", kNonPositive},  {"-2", kNonPositive}, {"", kMissing}, {"2,5", kMissing}, // not this locale's sign
        {"1E400", kTooLarge}, {"1E103", kTooLarge},
    };
    // Every solid is run with every edge, so all five pages must use the same checks and messages.
    for (const std::string& solid : kSolids) {
        for (const auto& [edge, text] : cases) {
            SCOPED_TRACE(solid + " a = " + edge);
            const Outcome out = RunSolid(solid, edge);
            EXPECT_TRUE(out.writes.empty());
            ExpectFailure(out, Error(text));
        }
    }
}

// The hexahedron with a = 0,5 gives area 6 × 0,25 = 1,5, volume 0,125, r = 0,25 and R = 0,5 × √3 /
// 2 ≈ 0,4330127019. The dodecahedron lists only area and volume.
TEST(SolidClipboard, NamesTheSpheresOfTheFirstThree)
{
    EXPECT_EQ(RunSolid("Heksaedri", "0,5", ",").clipboard,
              "Pinta-ala: 1,5\r\nTilavuus: 0,125\r\nSisään piirretty pallo: 0,25\r\n"
              "Ympäri piirretty pallo: 0,4330127019");
    EXPECT_EQ(RunSolid("Dodekaedri", "1").clipboard, "Pinta-ala: 20.6457288071\r\nTilavuus: 7.6631189606");
}

// Label index 0 is the edge's label on every page. The hexahedron's answer labels skip index 2,
// while the other solids count on from 1. Captions go by position, so the last two solids have
// only area and volume.
TEST(PolyhedronPages, EdgeAnswersLabelsAndFormulas)
{
    const std::vector<Calculator> pages = PolyhedronCalculators();
    const std::vector<std::vector<std::string>> answerLabels{
        {"lblTetraedri(1)", "lblTetraedri(2)", "lblTetraedri(3)", "lblTetraedri(4)"},
        {"lblHeksaedri(1)", "lblHeksaedri(3)", "lblHeksaedri(4)", "lblHeksaedri(5)"},
        {"lblOktaedri(1)", "lblOktaedri(2)", "lblOktaedri(3)", "lblOktaedri(4)"},
        {"lblDodekaedri(1)", "lblDodekaedri(2)"},
        {"lblIkosaedri(1)", "lblIkosaedri(2)"}};
    const std::vector<std::string> captions{"Pinta-ala:", "Tilavuus:", "Säde r:", "Säde R:"};
    for (size_t i = 0; i < pages.size(); ++i) {
        const Calculator& p = pages[i];
        SCOPED_TRACE(p.button);
        EXPECT_EQ(p.button, "cmd" + kSolids[i]);
        EXPECT_EQ(p.buttonCaption, "Laske vastaukset");
        ASSERT_EQ(p.inputs.size(), 1u);
        EXPECT_EQ(p.inputs[0].caption, "&Särmä:");
        EXPECT_EQ(p.inputs[0].label, "lbl" + kSolids[i] + "(0)");
        ASSERT_EQ(p.answers.size(), answerLabels[i].size());
        for (size_t k = 0; k < p.answers.size(); ++k) {
            EXPECT_EQ(p.answers[k].label, answerLabels[i][k]);
            EXPECT_EQ(p.answers[k].caption, captions[k]);
        }
        EXPECT_EQ(p.formulaFrame, static_cast<int>(i));
        EXPECT_EQ(p.explanationFrame, static_cast<int>(i));
        EXPECT_EQ(p.formulaCaption, "Kaavat");
        EXPECT_EQ(p.formulas.size(), p.answers.size()); // one line per result
    }
    // The frames show the radii that are computed.
    EXPECT_EQ(pages[0].formulas[2], "r = \\frac{a\\sqrt{6}}{12}");
    // At a = 1 these give √6/12 ≈ 0.2041241452 and √6/4 ≈ 0.6123724357, the tetrahedron's radii in
    // the answers table.
    EXPECT_EQ(pages[0].formulas[3], "R = \\frac{a\\sqrt{6}}{4}");
    // At a = 1 this gives √6/6 ≈ 0.4082482905, the octahedron's inscribed radius in the answers
    // table.
    EXPECT_EQ(pages[2].formulas[2], "r = \\frac{a\\sqrt{6}}{6}");
}

} // namespace
} // namespace kolvanti::polyhedron_tests
