// Lines in the plane and the parabola.
#include "analytic_runs.h"
#include "calculators/run.h"

namespace kolvanti::analytic_tests {
namespace {

class PlaneLines : public ::testing::TestWithParam<AnalyticCase> {};

TEST_P(PlaneLines, AnswersOrMessage) { ExpectFinalTexts(GetParam()); }

const std::string kLine = "cmdSuora";
const std::string kAngle = "cmdSuoraKulma";
const std::string kDistance = "cmdPisteSuora";
const std::string kParabola = "cmdParaabeli";
const std::string kK = kKept;

// Inputs a, b, c; answers slope, angle, area.
INSTANTIATE_TEST_SUITE_P(
    Line, PlaneLines,
    ::testing::Values(
        AnalyticCase({.button = kLine,
                      .inputs = {"1", "1", "-2"},
                      .answers = {"-1", "-45", "2"},
                      .clipboard = "Kulmakerroin: -1\r\nSuuntakulma: -45\r\nPinta-ala: 2"}),
        AnalyticCase({.button = kLine,
                      .inputs = {"2", "-1", "0"},
                      .answers = {"2", "63.4349488229", "0"}}), // through the origin
        AnalyticCase({.button = kLine,
                      .inputs = {"2", "0", "5"},
                      .answers = {"Ei kulmakerrointa.", "90", "Ei synny kolmiota."},
                      .clipboard = "Kulmakerroin: -\r\nSuuntakulma: 90\r\nPinta-ala: -"}),
        // The vertical line's angle is shown as converted, not rounded.
        AnalyticCase({.button = kLine,
                      .inputs = {"2", "", ""},
                      .answers = {"Ei kulmakerrointa.", "1,5707963267949", "Ei synny kolmiota."},
                      .clipboard = "Kulmakerroin: -\r\nSuuntakulma: 1,5707963267949\r\nPinta-ala: -",
                      .decimalSign = ",",
                      .unit = AngleUnit::Radians}),
        AnalyticCase({.button = kLine,
                      .inputs = {"0", "2", "4"},
                      .answers = {"0", "0", "Ei synny kolmiota."},
                      .clipboard = "Kulmakerroin: 0\r\nSuuntakulma: 0\r\nPinta-ala: -"}),
        // The zero tests take the locale's decimal sign as well as ".".
        AnalyticCase({.button = kLine,
                      .inputs = {"1", "0,5", "1"},
                      .answers = {"-2", "-63,4349488229", "1"},
                      .decimalSign = ","}),
        AnalyticCase({.button = kLine,
                      .inputs = {"1", "0.5", "1"},
                      .answers = {kK, kK, kK},
                      .message = kMissing,
                      .decimalSign = ","}),
        AnalyticCase({.button = kLine, .inputs = {"", "", "1"}, .answers = {kK, kK, kK}, .message = kMissing}),
        AnalyticCase({.button = kLine,
                      .inputs = {"0", "abc", "1"},
                      .answers = {kK, kK, kK},
                      .message = kMissing}), // abc reads leniently as 0
        // a reads leniently as 0, so the area is written before the strict reading fails.
        AnalyticCase({.button = kLine,
                      .inputs = {"", "1", "1"},
                      .answers = {kK, kK, "Ei synny kolmiota."},
                      .message = kMissing}),
        AnalyticCase({.button = kLine, .inputs = {"1", "1", "x"}, .answers = {kK, kK, kK}, .message = kMissing}),
        AnalyticCase(
            {.button = kLine, .inputs = {"1E-300", "1", "1E300"}, .answers = {kK, kK, kK}, .message = kTooLarge})));

// Inputs la, lb, lc, sa, sb, sc.
INSTANTIATE_TEST_SUITE_P(
    AngleBetweenLines, PlaneLines,
    ::testing::Values(
        AnalyticCase({.button = kAngle, .inputs = {"1", "1", "", "1", "-1", ""}, .answers = {"90"}, .clipboard = "90"}),
        AnalyticCase({.button = kAngle, .inputs = {"1", "0", "", "-1", "1", ""}, .answers = {"45"}}), // 135° folded
        AnalyticCase({.button = kAngle,
                      .inputs = {"1", "0", "", "-1", "1", ""},
                      .answers = {"0,7853981634"},
                      .decimalSign = ",",
                      .unit = AngleUnit::Radians}),
        AnalyticCase(
            {.button = kAngle, .inputs = {"2", "4", "x", "1", "2", "y"}, .answers = {"0"}}), // parallel; c never read
        AnalyticCase({.button = kAngle, .inputs = {"0", "0", "", "1", "1", ""}, .answers = {kK}, .message = kInvalid}),
        AnalyticCase({.button = kAngle, .inputs = {"1", "1", "", "0", "0", ""}, .answers = {kK}, .message = kInvalid}),
        AnalyticCase({.button = kAngle, .inputs = {"1", "1", "", "", "1", ""}, .answers = {kK}, .message = kMissing}),
        AnalyticCase(
            {.button = kAngle, .inputs = {"1E200", "1", "", "1", "1", ""}, .answers = {kK}, .message = kTooLarge})));

// Inputs a, b, c, x0, y0.
INSTANTIATE_TEST_SUITE_P(
    PointLineDistance, PlaneLines,
    ::testing::Values(
        AnalyticCase(
            {.button = kDistance, .inputs = {"3", "4", "0", "1", "1"}, .answers = {"1.4"}, .clipboard = "1.4"}),
        AnalyticCase({.button = kDistance, .inputs = {"3", "4", "-7", "1", "1"}, .answers = {"0"}}), // on the line
        AnalyticCase({.button = kDistance, .inputs = {"0", "0", "1", "1", "1"}, .answers = {kK}, .message = kMissing}),
        AnalyticCase({.button = kDistance, .inputs = {"3", "4", "0", "", "1"}, .answers = {kK}, .message = kMissing}),
        // x0 is read and used before y0, so its overflow wins.
        AnalyticCase({.button = kDistance,
                      .inputs = {"1E300", "1", "0", "1E300", "y"},
                      .answers = {kK},
                      .message = kTooLarge})));

// Inputs Ax, Ay, Bx, By, Cx, Cy; answers a, b, c of y = ax² + bx + c.
INSTANTIATE_TEST_SUITE_P(Parabola, PlaneLines,
                         ::testing::Values(AnalyticCase({.button = kParabola,
                                                         .inputs = {"0", "0", "1", "1", "2", "4"},
                                                         .answers = {"1", "0", "0"},
                                                         .clipboard = "y = 1 x² + 0 x + 0"}),
                                           AnalyticCase({.button = kParabola,
                                                         .inputs = {"-1", "6", "1", "2", "2", "3"},
                                                         .answers = {"1", "-2", "3"}}),
                                           AnalyticCase({.button = kParabola,
                                                         .inputs = {"0", "0", "1", "1", "2", "2"},
                                                         .answers = {kK, kK, kK},
                                                         .message = kInvalid}), // on one line
                                           // Decimal points on one line are caught too.
                                           AnalyticCase({.button = kParabola,
                                                         .inputs = {"0", "0", "0,1", "0,2", "0,3", "0,6"},
                                                         .answers = {kK, kK, kK},
                                                         .message = kInvalid,
                                                         .decimalSign = ","}),
                                           AnalyticCase({.button = kParabola,
                                                         .inputs = {"1", "0", "2", "1", "1", "5"},
                                                         .answers = {kK, kK, kK},
                                                         .message = kInvalid}), // same x text
                                           // The numbers are compared, not their texts: "1,0" is the x of "1".
                                           AnalyticCase({.button = kParabola,
                                                         .inputs = {"1", "0", "2", "1", "1,0", "0"},
                                                         .answers = {kK, kK, kK},
                                                         .message = kInvalid,
                                                         .decimalSign = ","}),
                                           AnalyticCase({.button = kParabola,
                                                         .inputs = {"1", "1", "2", "4", "1,0", "5"},
                                                         .answers = {kK, kK, kK},
                                                         .message = kInvalid,
                                                         .decimalSign = ","}),
                                           AnalyticCase({.button = kParabola,
                                                         .inputs = {"0", "0", "1", "1", "00", "4"},
                                                         .answers = {kK, kK, kK},
                                                         .message = kInvalid}),
                                           AnalyticCase({.button = kParabola,
                                                         .inputs = {"0", "0", "1", "1", "", "4"},
                                                         .answers = {kK, kK, kK},
                                                         .message = kMissing}),
                                           // Vertex (1, 2) and the point (3, 10); row C is not read.
                                           AnalyticCase({.button = kParabola,
                                                         .inputs = {"1", "2", "3", "10", "", ""},
                                                         .answers = {"2", "-4", "4"},
                                                         .clipboard = "y = 2 x² + -4 x + 4",
                                                         .mode = 1}),
                                           AnalyticCase({.button = kParabola,
                                                         .inputs = {"1", "2", "3", "2", "", ""},
                                                         .answers = {kK, kK, kK},
                                                         .message = kInvalid,
                                                         .mode = 1}),
                                           AnalyticCase({.button = kParabola,
                                                         .inputs = {"1", "2", "1", "5", "", ""},
                                                         .answers = {kK, kK, kK},
                                                         .message = kInvalid,
                                                         .mode = 1}),
                                           AnalyticCase({.button = kParabola,
                                                         .inputs = {"1", "2", "1,0", "5", "", ""},
                                                         .answers = {kK, kK, kK},
                                                         .message = kInvalid,
                                                         .mode = 1,
                                                         .decimalSign = ","}),
                                           AnalyticCase({.button = kParabola,
                                                         .inputs = {"1", "2", "3", "2,0", "", ""},
                                                         .answers = {kK, kK, kK},
                                                         .message = kInvalid,
                                                         .mode = 1,
                                                         .decimalSign = ","})));

TEST(ParabolaModes, VertexModeHidesRowCKeepingItsTextsAndSwapsTheFigure)
{
    const Calculator& page = AnalyticCalculator(kParabola);
    const Fields fields{{"txtParaabeliCX", ""}, {"txtParaabeliCY", "7"}};

    const Outcome vertex = SwitchMode(page, 1, fields, NumberFormat{","});
    EXPECT_TRUE(vertex.writes.empty()); // no placeholder: the texts stay as typed
    const auto state = FinalLayout(vertex);
    for (const char* hidden :
         {"lblParaabeli(2)", "txtParaabeliCX", "txtParaabeliCY", "lblParaabeliKirjain(4)", "lblParaabeliKirjain(5)"})
        EXPECT_EQ(state.at(hidden).visible, false) << hidden;
    EXPECT_EQ(state.at("lblParaabeli(0)").caption, "Huipun koordinaatit:");
    EXPECT_EQ(state.at("lblParaabeli(1)").caption, "Pisteen A koordinaatit:");
    EXPECT_EQ(state.at(kFigureView).caption, "analytic_paraabeli_huippu");

    const Outcome points = SwitchMode(page, 0, fields, NumberFormat{","});
    EXPECT_TRUE(points.writes.empty());
    const auto back = FinalLayout(points);
    EXPECT_EQ(back.at("txtParaabeliCX").visible, true);
    EXPECT_EQ(back.at("lblParaabeli(2)").visible, true);
    EXPECT_EQ(back.at("lblParaabeli(0)").caption, "Pisteen A koordinaatit:");
    EXPECT_EQ(back.at(kFigureView).caption, "analytic_paraabeli");
}

} // namespace
} // namespace kolvanti::analytic_tests
