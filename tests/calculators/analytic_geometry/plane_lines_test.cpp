// Lines in the plane and the parabola.
#include "calculators/run.h"
#include "analytic_runs.h"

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
        AnalyticCase{
            kLine, {"1", "1", "-2"}, {"-1", "-45", "2"}, "", "Kulmakerroin: -1\r\nSuuntakulma: -45\r\nPinta-ala: 2"},
        AnalyticCase{kLine, {"2", "-1", "0"}, {"2", "63.4349488229", "0"}, ""}, // through the origin
        AnalyticCase{kLine,
                     {"2", "0", "5"},
                     {"Ei kulmakerrointa.", "90", "Ei synny kolmiota."},
                     "",
                     "Kulmakerroin: -\r\nSuuntakulma: 90\r\nPinta-ala: -"},
        // The vertical line's angle is shown as converted, not rounded.
        AnalyticCase{kLine,
                     {"2", "", ""},
                     {"Ei kulmakerrointa.", "1,5707963267949", "Ei synny kolmiota."},
                     "",
                     "Kulmakerroin: -\r\nSuuntakulma: 1,5707963267949\r\nPinta-ala: -",
                     0,
                     ",",
                     AngleUnit::Radians},
        AnalyticCase{kLine,
                     {"0", "2", "4"},
                     {"0", "0", "Ei synny kolmiota."},
                     "",
                     "Kulmakerroin: 0\r\nSuuntakulma: 0\r\nPinta-ala: -"},
        // The zero tests take the locale's decimal sign as well as ".".
        AnalyticCase{kLine, {"1", "0,5", "1"}, {"-2", "-63,4349488229", "1"}, "", std::nullopt, 0, ","},
        AnalyticCase{kLine, {"1", "0.5", "1"}, {kK, kK, kK}, kMissing, std::nullopt, 0, ","},
        AnalyticCase{kLine, {"", "", "1"}, {kK, kK, kK}, kMissing},
        AnalyticCase{kLine, {"0", "abc", "1"}, {kK, kK, kK}, kMissing}, // abc reads leniently as 0
        // a reads leniently as 0, so the area is written before the strict reading fails.
        AnalyticCase{kLine, {"", "1", "1"}, {kK, kK, "Ei synny kolmiota."}, kMissing},
        AnalyticCase{kLine, {"1", "1", "x"}, {kK, kK, kK}, kMissing},
        AnalyticCase{kLine, {"1E-300", "1", "1E300"}, {kK, kK, kK}, kTooLarge}));

// Inputs la, lb, lc, sa, sb, sc.
INSTANTIATE_TEST_SUITE_P(
    AngleBetweenLines, PlaneLines,
    ::testing::Values(
        AnalyticCase{kAngle, {"1", "1", "", "1", "-1", ""}, {"90"}, "", "90"},
        AnalyticCase{kAngle, {"1", "0", "", "-1", "1", ""}, {"45"}, ""}, // 135° folded
        AnalyticCase{
            kAngle, {"1", "0", "", "-1", "1", ""}, {"0,7853981634"}, "", std::nullopt, 0, ",", AngleUnit::Radians},
        AnalyticCase{kAngle, {"2", "4", "x", "1", "2", "y"}, {"0"}, ""}, // parallel; c never read
        AnalyticCase{kAngle, {"0", "0", "", "1", "1", ""}, {kK}, kInvalid},
        AnalyticCase{kAngle, {"1", "1", "", "0", "0", ""}, {kK}, kInvalid},
        AnalyticCase{kAngle, {"1", "1", "", "", "1", ""}, {kK}, kMissing},
        AnalyticCase{kAngle, {"1E200", "1", "", "1", "1", ""}, {kK}, kTooLarge}));

// Inputs a, b, c, x0, y0.
INSTANTIATE_TEST_SUITE_P(
    PointLineDistance, PlaneLines,
    ::testing::Values(AnalyticCase{kDistance, {"3", "4", "0", "1", "1"}, {"1.4"}, "", "1.4"},
                      AnalyticCase{kDistance, {"3", "4", "-7", "1", "1"}, {"0"}, ""}, // on the line
                      AnalyticCase{kDistance, {"0", "0", "1", "1", "1"}, {kK}, kMissing},
                      AnalyticCase{kDistance, {"3", "4", "0", "", "1"}, {kK}, kMissing},
                      // x0 is read and used before y0, so its overflow wins.
                      AnalyticCase{kDistance, {"1E300", "1", "0", "1E300", "y"}, {kK}, kTooLarge}));

// Inputs Ax, Ay, Bx, By, Cx, Cy; answers a, b, c of y = ax² + bx + c.
INSTANTIATE_TEST_SUITE_P(
    Parabola, PlaneLines,
    ::testing::Values(
        AnalyticCase{kParabola, {"0", "0", "1", "1", "2", "4"}, {"1", "0", "0"}, "", "y = 1 x² + 0 x + 0"},
        AnalyticCase{kParabola, {"-1", "6", "1", "2", "2", "3"}, {"1", "-2", "3"}, ""},
        AnalyticCase{kParabola, {"0", "0", "1", "1", "2", "2"}, {kK, kK, kK}, kInvalid}, // on one line
        // Decimal points on one line are caught too.
        AnalyticCase{kParabola, {"0", "0", "0,1", "0,2", "0,3", "0,6"}, {kK, kK, kK}, kInvalid, std::nullopt, 0, ","},
        AnalyticCase{kParabola, {"1", "0", "2", "1", "1", "5"}, {kK, kK, kK}, kInvalid}, // same x text
        // The numbers are compared, not their texts: "1,0" is the x of "1".
        AnalyticCase{kParabola, {"1", "0", "2", "1", "1,0", "0"}, {kK, kK, kK}, kInvalid, std::nullopt, 0, ","},
        AnalyticCase{kParabola, {"1", "1", "2", "4", "1,0", "5"}, {kK, kK, kK}, kInvalid, std::nullopt, 0, ","},
        AnalyticCase{kParabola, {"0", "0", "1", "1", "00", "4"}, {kK, kK, kK}, kInvalid},
        AnalyticCase{kParabola, {"0", "0", "1", "1", "", "4"}, {kK, kK, kK}, kMissing},
        // Vertex (1, 2) and the point (3, 10); row C is not read.
        AnalyticCase{kParabola, {"1", "2", "3", "10", "", ""}, {"2", "-4", "4"}, "", "y = 2 x² + -4 x + 4", 1},
        AnalyticCase{kParabola, {"1", "2", "3", "2", "", ""}, {kK, kK, kK}, kInvalid, std::nullopt, 1},
        AnalyticCase{kParabola, {"1", "2", "1", "5", "", ""}, {kK, kK, kK}, kInvalid, std::nullopt, 1},
        AnalyticCase{kParabola, {"1", "2", "1,0", "5", "", ""}, {kK, kK, kK}, kInvalid, std::nullopt, 1, ","},
        AnalyticCase{kParabola, {"1", "2", "3", "2,0", "", ""}, {kK, kK, kK}, kInvalid, std::nullopt, 1, ","}));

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
