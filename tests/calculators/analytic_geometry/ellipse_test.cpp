// The ellipse in general form and its tangents through a point.
#include "analytic_runs.h"
#include "calculators/run.h"

namespace kolvanti::analytic_tests {
namespace {

// The fixture only carries AnalyticCase parameters; both suites below feed it.
class Ellipses : public ::testing::TestWithParam<AnalyticCase> {};

// Each case presses its button once and, through ExpectFinalTexts, compares the final text of
// every answer field plus either the clipboard or the single error message.
TEST_P(Ellipses, AnswersOrMessage) { ExpectFinalTexts(GetParam()); }

// Inputs a to e are the coefficients of a x² + b y² + c x + d y + e = 0, as the cases show: 4, 9,
// -16, 18, -11 completes to 4(x - 2)² + 9(y + 1)² = 36, so semi-axes 3 and 2 and centre (2, -1).
const std::string kEllipse = "cmdEllipsi";
const std::string kTangents = "cmdEllipsinTangentit";
// A short alias keeps the answer lists aligned; a field marked kKept is left out of the expected
// texts, so the run must never write it.
const std::string kK = kKept;

// Inputs a, b, c, d, e; answers the semi-axes and the centre.
INSTANTIATE_TEST_SUITE_P(
    Ellipse, Ellipses,
    ::testing::Values(
        AnalyticCase({.button = kEllipse,
                      .inputs = {"4", "9", "-16", "18", "-11"},
                      .answers = {"3", "2", "2", "-1"},
                      .clipboard = "Puoliakseli a: 3\r\nPuoliakseli b: 2\r\nKeskipiste x: 2\r\nKeskipiste y: -1"}),
        AnalyticCase({.button = kEllipse,
                      .inputs = {"1", "1", "0", "0", "-2"},
                      .answers = {"1.4142135624", "1.4142135624", "0", "0"}}), // circle
        AnalyticCase({.button = kEllipse,
                      .inputs = {"-1", "-4", "0", "0", "4"},
                      .answers = {"2", "1", "0", "0"}}), // signs turned over
        AnalyticCase({.button = kEllipse,
                      .inputs = {"0", "9", "-16", "18", "-11"},
                      .answers = {kK, kK, kK, kK},
                      .message = kMissing}),
        AnalyticCase({.button = kEllipse,
                      .inputs = {"4", "0", "-16", "18", "-11"},
                      .answers = {kK, kK, kK, kK},
                      .message = kMissing}),
        AnalyticCase({.button = kEllipse,
                      .inputs = {"1", "-1", "0", "0", "-1"},
                      .answers = {kK, kK, kK, kK},
                      .message = kMissing}), // hyperbola
        AnalyticCase({.button = kEllipse,
                      .inputs = {"1", "1", "0", "0", "0"},
                      .answers = {kK, kK, kK, kK},
                      .message = kMissing}), // one point
        AnalyticCase({.button = kEllipse,
                      .inputs = {"1", "1", "0", "0", "1"},
                      .answers = {kK, kK, kK, kK},
                      .message = kMissing}), // no point
        AnalyticCase(
            {.button = kEllipse, .inputs = {"1", "1", "0", "0", ""}, .answers = {kK, kK, kK, kK}, .message = kMissing}),
        // Every test runs: the overflow of K / b is reported though K / a < 0 already failed.
        AnalyticCase({.button = kEllipse,
                      .inputs = {"-1", "1E-300", "0", "0", "-1E10"},
                      .answers = {kK, kK, kK, kK},
                      .message = kTooLarge})));

// Inputs a, b, c, d, e, X, Y; answers k1, m1, k2, m2 (or X in a row's first field).
const std::vector<std::string> kUnit{"1", "4", "0", "0", "-4"}; // x² + 4y² - 4 = 0

// Appends the point X, Y after the five coefficients; the vector comes by value, so kUnit itself
// is never changed between cases.
std::vector<std::string> With(std::vector<std::string> ellipse, const std::string& x, const std::string& y)
{
    ellipse.push_back(x);
    ellipse.push_back(y);
    return ellipse;
}

// Worked on kUnit, x²/4 + y² = 1: (0, 1) is the top of the ellipse, one tangent y = 0x + 1; (2, 0)
// is the right vertex, whose tangent is vertical, so only X fills the first field. From (4, 0) the
// lines y = k(x - 4) touch when k² = 1/12, giving k = ∓0.2886751346 and m = -4k = ±1.1547005384,
// the negative slope first. From (2, 3), m² = 4k² + 1 with m = 3 - 2k gives k = 2/3 and m = 5/3
// beside x = 2. With commas, (1.2, 0.8) lies on 0.25x² + y² = 1, and 0.3x + 0.8y = 1 gives y =
// -0.375x + 1.25.
INSTANTIATE_TEST_SUITE_P(
    Tangents, Ellipses,
    ::testing::Values(
        AnalyticCase({.button = kTangents,
                      .inputs = With(kUnit, "0", "1"),
                      .answers = {"0", "1", kK, kK},
                      .clipboard = "y = 0 x + 1"}),
        AnalyticCase(
            {.button = kTangents, .inputs = With(kUnit, "2", "0"), .answers = {"2", kK, kK, kK}, .clipboard = "x = 2"}),
        AnalyticCase({.button = kTangents,
                      .inputs = With(kUnit, "4", "0"),
                      .answers = {"-0.2886751346", "1.1547005384", "0.2886751346", "-1.1547005384"},
                      .clipboard = "y = -0.2886751346 x + 1.1547005384\r\ny = 0.2886751346 x + -1.1547005384"}),
        // P = 0: the slope tangent first, then the vertical one.
        AnalyticCase({.button = kTangents,
                      .inputs = With(kUnit, "2", "3"),
                      .answers = {"0.6666666667", "1.6666666666", "2", kK},
                      .clipboard = "y = 0.6666666667 x + 1.6666666666\r\nx = 2"}),
        // On the ellipse with decimals: one tangent, not two a hair apart.
        AnalyticCase({.button = kTangents,
                      .inputs = {"0,25", "1", "0", "0", "-1", "1,2", "0,8"},
                      .answers = {"-0,375", "1,25", kK, kK},
                      .clipboard = "y = -0,375 x + 1,25",
                      .decimalSign = ","}),
        AnalyticCase({.button = kTangents,
                      .inputs = {"0,25", "1", "0", "0", "-1", "1,2", "0,800001"},
                      .answers = {"-0,3740122567", "1,248815708", "-0,3759886808", "1,251187417"},
                      .decimalSign = ","}),
        // The same where P or R alone cancels to noise: the vertical and the level tangent.
        AnalyticCase({.button = kTangents,
                      .inputs = {"1", "1", "0", "0", "-0,49", "0,7", "0"},
                      .answers = {"0,7", kK, kK, kK},
                      .clipboard = "x = 0,7",
                      .decimalSign = ","}),
        AnalyticCase({.button = kTangents,
                      .inputs = {"1", "1", "0", "0", "-0,01", "0,1", "0"},
                      .answers = {"0,1", kK, kK, kK},
                      .clipboard = "x = 0,1",
                      .decimalSign = ","}),
        AnalyticCase({.button = kTangents,
                      .inputs = {"1", "1", "0", "0", "-0,49", "0", "0,7"},
                      .answers = {"0", "0,7", kK, kK},
                      .clipboard = "y = 0 x + 0,7",
                      .decimalSign = ","}),
        AnalyticCase({.button = kTangents,
                      .inputs = {"1", "1", "0", "0", "-0,49", "0,700001", "0"},
                      .answers = {"-591,6077670215", "414,1260285228", "591,6077670215", "-414,1260285228"},
                      .decimalSign = ","}),
        // Slopes equal to the numbers once used as markers are slopes all the same.
        AnalyticCase({.button = kTangents,
                      .inputs = {"1", "1", "0", "0", "-1", "1", "36203968"},
                      .answers = {"18101984", "18101984", "1", kK},
                      .clipboard = "y = 18101984 x + 18101984\r\nx = 1"}),
        AnalyticCase({.button = kTangents,
                      .inputs = {"1", "1", "0", "0", "-1", "1", "39683620"},
                      .answers = {"19841810", "19841810", "1", kK},
                      .clipboard = "y = 19841810 x + 19841810\r\nx = 1"})));

// A message or an error resets the answer area: empty fields, two rows reading "y =" ... "x +".
void ExpectResetArea(const Outcome& out)
{
    // Texts and layout are the final state after every write, so a field written during the run
    // and then cleared still reads as empty.
    const auto texts = FinalTexts(out);
    const auto state = FinalLayout(out);
    for (int i = 0; i < 4; ++i) {
        const std::string field = "txtEllipsinTangentitVastaus(" + std::to_string(i) + ")";
        const std::string label = "lblEllipsinTangentitVastaus(" + std::to_string(i) + ")";
        // at() throws when the run never wrote or laid out that control, which the test reports as
        // a failure, so the reset must touch each of the four fields and labels explicitly.
        EXPECT_EQ(texts.at(field), "") << field;
        EXPECT_EQ(state.at(field).visible, true) << field;
        EXPECT_EQ(state.at(label).visible, true) << label;
    }
    EXPECT_EQ(state.at("lblEllipsinTangentitVastaus(0)").caption, "y =");
    EXPECT_EQ(state.at("lblEllipsinTangentitVastaus(2)").caption, "y =");
    // A reset area leaves nothing on the clipboard.
    EXPECT_FALSE(out.clipboard.has_value());
}

// (0, 0) gives 0 + 0 - 4 < 0 on kUnit, so the point lies inside the ellipse and no tangent exists.
TEST(TangentArea, PointInsideAnswersWithoutIconAndResets)
{
    const Outcome out = Press(kTangents, {{"txtEllipsinTangentitA", "1"},
                                          {"txtEllipsinTangentitB", "4"},
                                          {"txtEllipsinTangentitC", "0"},
                                          {"txtEllipsinTangentitD", "0"},
                                          {"txtEllipsinTangentitE", "-4"},
                                          {"txtEllipsinTangentitX", "0"},
                                          {"txtEllipsinTangentitY", "0"}});
    // The inside case is an answer, not an error: title "Vastaus", no icon and the text kInside,
    // where an error carries kErrorTitle and the critical icon.
    EXPECT_EQ(out.messages, (std::vector<Message>{{"Vastaus", MessageIcon::None, kInside}}));
    ExpectResetArea(out);
}

TEST(TangentArea, EveryErrorResetsTheAreaBeforeTheReport)
{
    // With a = 1, b = 1, e = 0 the equation is x² + y² = 0, a single point, which the page reports
    // as kMissing like a zero coefficient or an empty field.
    const std::vector<std::pair<std::vector<std::string>, std::string>> failures{
        {{"0", "4", "0", "0", "-4", "0", "0"}, kMissing},       // a = 0
        {{"1", "1", "0", "0", "0", "3", "0"}, kMissing},        // K = 0
        {{"1", "4", "0", "0", "-4", "", "0"}, kMissing},        // strict reading
        {{"1", "4", "0", "0", "-4", "1E200", "0"}, kTooLarge}}; // overflow in P
    for (const auto& [inputs, message] : failures) {
        // a, e and X are enough to tell the four failures apart in the output.
        SCOPED_TRACE(inputs[0] + " " + inputs[4] + " " + inputs[5]);
        // The answers list is empty, so RunCase is used directly and only the message and the
        // reset area are checked.
        const Outcome out = RunCase(AnalyticCase({.button = kTangents, .inputs = inputs, .answers = {}}));
        EXPECT_EQ(out.messages, (std::vector<Message>{{kErrorTitle, MessageIcon::Critical, message}}));
        ExpectResetArea(out);
    }
}

TEST(TangentArea, EachPressSetsTheRowsItFills)
{
    using State = std::map<std::string, ControlState>;
    // Presses the tangent button on kUnit with point (x, y) and returns the final shown state and
    // caption of every control the run laid out.
    auto rowsAfter = [](const std::string& x, const std::string& y) {
        return FinalLayout(RunCase(AnalyticCase({.button = kTangents, .inputs = With(kUnit, x, y), .answers = {}})));
    };
    // Untouched counts as shown: the first row's "y =" or "x =" and its field never hide.
    auto visible = [](const State& s, const std::string& control) {
        // A control the run never touched, or whose visibility was not set, counts as shown.
        const auto it = s.find(control);
        return it == s.end() || it->second.visible.value_or(true);
    };

    // (0, 1) has a single slope tangent, so every control of the second row must end hidden while
    // the first row keeps "y =".
    const State one = rowsAfter("0", "1"); // one slope: the second row goes
    for (const char* c : {"lblEllipsinTangentitVastaus(2)", "txtEllipsinTangentitVastaus(2)",
                          "lblEllipsinTangentitVastaus(3)", "txtEllipsinTangentitVastaus(3)"})
        EXPECT_FALSE(visible(one, c)) << c;
    EXPECT_EQ(one.at("lblEllipsinTangentitVastaus(0)").caption, "y =");
    EXPECT_TRUE(visible(one, "txtEllipsinTangentitVastaus(1)"));

    // (2, 0) has only the vertical tangent x = 2, so the first row's intercept label and field
    // hide, as does the second row.
    const State vertical = rowsAfter("2", "0"); // the first row reads "x =" X
    EXPECT_EQ(vertical.at("lblEllipsinTangentitVastaus(0)").caption, "x =");
    EXPECT_FALSE(visible(vertical, "lblEllipsinTangentitVastaus(1)"));
    EXPECT_FALSE(visible(vertical, "txtEllipsinTangentitVastaus(1)"));
    EXPECT_FALSE(visible(vertical, "txtEllipsinTangentitVastaus(2)"));

    // (4, 0) gives two slope tangents, so all four labels and fields show and both rows read "y
    // =".
    const State two = rowsAfter("4", "0"); // both rows back
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(visible(two, "lblEllipsinTangentitVastaus(" + std::to_string(i) + ")"));
        EXPECT_TRUE(visible(two, "txtEllipsinTangentitVastaus(" + std::to_string(i) + ")"));
    }
    EXPECT_EQ(two.at("lblEllipsinTangentitVastaus(0)").caption, "y =");
    EXPECT_EQ(two.at("lblEllipsinTangentitVastaus(2)").caption, "y =");

    // (2, 3) gives a slope tangent in the first row and x = 2 in the second, so field 2 shows X
    // and the second row's intercept field and label hide.
    const State slopeAndVertical = rowsAfter("2", "3");
    EXPECT_EQ(slopeAndVertical.at("lblEllipsinTangentitVastaus(0)").caption, "y =");
    EXPECT_EQ(slopeAndVertical.at("lblEllipsinTangentitVastaus(2)").caption, "x =");
    EXPECT_TRUE(visible(slopeAndVertical, "txtEllipsinTangentitVastaus(2)"));
    EXPECT_FALSE(visible(slopeAndVertical, "txtEllipsinTangentitVastaus(3)"));
    EXPECT_FALSE(visible(slopeAndVertical, "lblEllipsinTangentitVastaus(3)"));
}

} // namespace
} // namespace kolvanti::analytic_tests
