// The ellipse in general form and its tangents through a point.
#include "calculators/run.h"
#include "analytic_runs.h"

namespace kolvanti::analytic_tests {
namespace {

class Ellipses : public ::testing::TestWithParam<AnalyticCase> {};

TEST_P(Ellipses, AnswersOrMessage) { ExpectFinalTexts(GetParam()); }

const std::string kEllipse = "cmdEllipsi";
const std::string kTangents = "cmdEllipsinTangentit";
const std::string kK = kKept;

// Inputs a, b, c, d, e; answers the semi-axes and the centre.
INSTANTIATE_TEST_SUITE_P(
    Ellipse, Ellipses,
    ::testing::Values(
        AnalyticCase{kEllipse,
                     {"4", "9", "-16", "18", "-11"},
                     {"3", "2", "2", "-1"},
                     "",
                     "Puoliakseli a: 3\r\nPuoliakseli b: 2\r\nKeskipiste x: 2\r\nKeskipiste y: -1"},
        AnalyticCase{kEllipse, {"1", "1", "0", "0", "-2"}, {"1.4142135624", "1.4142135624", "0", "0"}, ""}, // circle
        AnalyticCase{kEllipse, {"-1", "-4", "0", "0", "4"}, {"2", "1", "0", "0"}, ""}, // signs turned over
        AnalyticCase{kEllipse, {"0", "9", "-16", "18", "-11"}, {kK, kK, kK, kK}, kMissing},
        AnalyticCase{kEllipse, {"4", "0", "-16", "18", "-11"}, {kK, kK, kK, kK}, kMissing},
        AnalyticCase{kEllipse, {"1", "-1", "0", "0", "-1"}, {kK, kK, kK, kK}, kMissing}, // hyperbola
        AnalyticCase{kEllipse, {"1", "1", "0", "0", "0"}, {kK, kK, kK, kK}, kMissing},   // one point
        AnalyticCase{kEllipse, {"1", "1", "0", "0", "1"}, {kK, kK, kK, kK}, kMissing},   // no point
        AnalyticCase{kEllipse, {"1", "1", "0", "0", ""}, {kK, kK, kK, kK}, kMissing},
        // Every test runs: the overflow of K / b is reported though K / a < 0 already failed.
        AnalyticCase{kEllipse, {"-1", "1E-300", "0", "0", "-1E10"}, {kK, kK, kK, kK}, kTooLarge}));

// Inputs a, b, c, d, e, X, Y; answers k1, m1, k2, m2 (or X in a row's first field).
const std::vector<std::string> kUnit{"1", "4", "0", "0", "-4"}; // x² + 4y² - 4 = 0

std::vector<std::string> With(std::vector<std::string> ellipse, const std::string& x, const std::string& y)
{
    ellipse.push_back(x);
    ellipse.push_back(y);
    return ellipse;
}

INSTANTIATE_TEST_SUITE_P(
    Tangents, Ellipses,
    ::testing::Values(
        AnalyticCase{kTangents, With(kUnit, "0", "1"), {"0", "1", kK, kK}, "", "y = 0 x + 1"},
        AnalyticCase{kTangents, With(kUnit, "2", "0"), {"2", kK, kK, kK}, "", "x = 2"},
        AnalyticCase{kTangents,
                     With(kUnit, "4", "0"),
                     {"-0.2886751346", "1.1547005384", "0.2886751346", "-1.1547005384"},
                     "",
                     "y = -0.2886751346 x + 1.1547005384\r\ny = 0.2886751346 x + -1.1547005384"},
        // P = 0: the slope tangent first, then the vertical one.
        AnalyticCase{kTangents,
                     With(kUnit, "2", "3"),
                     {"0.6666666667", "1.6666666666", "2", kK},
                     "",
                     "y = 0.6666666667 x + 1.6666666666\r\nx = 2"},
        // On the ellipse with decimals: one tangent, not two a hair apart.
        AnalyticCase{kTangents,
                     {"0,25", "1", "0", "0", "-1", "1,2", "0,8"},
                     {"-0,375", "1,25", kK, kK},
                     "",
                     "y = -0,375 x + 1,25",
                     0,
                     ","},
        AnalyticCase{kTangents,
                     {"0,25", "1", "0", "0", "-1", "1,2", "0,800001"},
                     {"-0,3740122567", "1,248815708", "-0,3759886808", "1,251187417"},
                     "",
                     std::nullopt,
                     0,
                     ","},
        // The same where P or R alone cancels to noise: the vertical and the level tangent.
        AnalyticCase{kTangents, {"1", "1", "0", "0", "-0,49", "0,7", "0"}, {"0,7", kK, kK, kK}, "", "x = 0,7", 0, ","},
        AnalyticCase{kTangents, {"1", "1", "0", "0", "-0,01", "0,1", "0"}, {"0,1", kK, kK, kK}, "", "x = 0,1", 0, ","},
        AnalyticCase{
            kTangents, {"1", "1", "0", "0", "-0,49", "0", "0,7"}, {"0", "0,7", kK, kK}, "", "y = 0 x + 0,7", 0, ","},
        AnalyticCase{kTangents,
                     {"1", "1", "0", "0", "-0,49", "0,700001", "0"},
                     {"-591,6077670215", "414,1260285228", "591,6077670215", "-414,1260285228"},
                     "",
                     std::nullopt,
                     0,
                     ","},
        // Slopes equal to the numbers once used as markers are slopes all the same.
        AnalyticCase{kTangents,
                     {"1", "1", "0", "0", "-1", "1", "36203968"},
                     {"18101984", "18101984", "1", kK},
                     "",
                     "y = 18101984 x + 18101984\r\nx = 1"},
        AnalyticCase{kTangents,
                     {"1", "1", "0", "0", "-1", "1", "39683620"},
                     {"19841810", "19841810", "1", kK},
                     "",
                     "y = 19841810 x + 19841810\r\nx = 1"}));

// A message or an error resets the answer area: empty fields, two rows reading "y =" ... "x +".
void ExpectResetArea(const Outcome& out)
{
    const auto texts = FinalTexts(out);
    const auto state = FinalLayout(out);
    for (int i = 0; i < 4; ++i) {
        const std::string field = "txtEllipsinTangentitVastaus(" + std::to_string(i) + ")";
        const std::string label = "lblEllipsinTangentitVastaus(" + std::to_string(i) + ")";
        EXPECT_EQ(texts.at(field), "") << field;
        EXPECT_EQ(state.at(field).visible, true) << field;
        EXPECT_EQ(state.at(label).visible, true) << label;
    }
    EXPECT_EQ(state.at("lblEllipsinTangentitVastaus(0)").caption, "y =");
    EXPECT_EQ(state.at("lblEllipsinTangentitVastaus(2)").caption, "y =");
    EXPECT_FALSE(out.clipboard.has_value());
}

TEST(TangentArea, PointInsideAnswersWithoutIconAndResets)
{
    const Outcome out = Press(kTangents, {{"txtEllipsinTangentitA", "1"},
                                          {"txtEllipsinTangentitB", "4"},
                                          {"txtEllipsinTangentitC", "0"},
                                          {"txtEllipsinTangentitD", "0"},
                                          {"txtEllipsinTangentitE", "-4"},
                                          {"txtEllipsinTangentitX", "0"},
                                          {"txtEllipsinTangentitY", "0"}});
    EXPECT_EQ(out.messages, (std::vector<Message>{{"Vastaus", MessageIcon::None, kInside}}));
    ExpectResetArea(out);
}

TEST(TangentArea, EveryErrorResetsTheAreaBeforeTheReport)
{
    const std::vector<std::pair<std::vector<std::string>, std::string>> failures{
        {{"0", "4", "0", "0", "-4", "0", "0"}, kMissing},       // a = 0
        {{"1", "1", "0", "0", "0", "3", "0"}, kMissing},        // K = 0
        {{"1", "4", "0", "0", "-4", "", "0"}, kMissing},        // strict reading
        {{"1", "4", "0", "0", "-4", "1E200", "0"}, kTooLarge}}; // overflow in P
    for (const auto& [inputs, message] : failures) {
        SCOPED_TRACE(inputs[0] + " " + inputs[4] + " " + inputs[5]);
        const Outcome out = RunCase(AnalyticCase{kTangents, inputs, {}, ""});
        EXPECT_EQ(out.messages, (std::vector<Message>{{kErrorTitle, MessageIcon::Critical, message}}));
        ExpectResetArea(out);
    }
}

TEST(TangentArea, EachPressSetsTheRowsItFills)
{
    using State = std::map<std::string, ControlState>;
    auto rowsAfter = [](const std::string& x, const std::string& y) {
        return FinalLayout(RunCase(AnalyticCase{kTangents, With(kUnit, x, y), {}, ""}));
    };
    // Untouched counts as shown: the first row's "y =" or "x =" and its field never hide.
    auto visible = [](const State& s, const std::string& control) {
        const auto it = s.find(control);
        return it == s.end() || it->second.visible.value_or(true);
    };

    const State one = rowsAfter("0", "1"); // one slope: the second row goes
    for (const char* c : {"lblEllipsinTangentitVastaus(2)", "txtEllipsinTangentitVastaus(2)",
                          "lblEllipsinTangentitVastaus(3)", "txtEllipsinTangentitVastaus(3)"})
        EXPECT_FALSE(visible(one, c)) << c;
    EXPECT_EQ(one.at("lblEllipsinTangentitVastaus(0)").caption, "y =");
    EXPECT_TRUE(visible(one, "txtEllipsinTangentitVastaus(1)"));

    const State vertical = rowsAfter("2", "0"); // the first row reads "x =" X
    EXPECT_EQ(vertical.at("lblEllipsinTangentitVastaus(0)").caption, "x =");
    EXPECT_FALSE(visible(vertical, "lblEllipsinTangentitVastaus(1)"));
    EXPECT_FALSE(visible(vertical, "txtEllipsinTangentitVastaus(1)"));
    EXPECT_FALSE(visible(vertical, "txtEllipsinTangentitVastaus(2)"));

    const State two = rowsAfter("4", "0"); // both rows back
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(visible(two, "lblEllipsinTangentitVastaus(" + std::to_string(i) + ")"));
        EXPECT_TRUE(visible(two, "txtEllipsinTangentitVastaus(" + std::to_string(i) + ")"));
    }
    EXPECT_EQ(two.at("lblEllipsinTangentitVastaus(0)").caption, "y =");
    EXPECT_EQ(two.at("lblEllipsinTangentitVastaus(2)").caption, "y =");

    const State slopeAndVertical = rowsAfter("2", "3");
    EXPECT_EQ(slopeAndVertical.at("lblEllipsinTangentitVastaus(0)").caption, "y =");
    EXPECT_EQ(slopeAndVertical.at("lblEllipsinTangentitVastaus(2)").caption, "x =");
    EXPECT_TRUE(visible(slopeAndVertical, "txtEllipsinTangentitVastaus(2)"));
    EXPECT_FALSE(visible(slopeAndVertical, "txtEllipsinTangentitVastaus(3)"));
    EXPECT_FALSE(visible(slopeAndVertical, "lblEllipsinTangentitVastaus(3)"));
}

} // namespace
} // namespace kolvanti::analytic_tests
