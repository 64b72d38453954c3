// Lines and planes in space.
#include "calculators/run.h"
#include "analytic_runs.h"

namespace kolvanti::analytic_tests {
namespace {

class Space : public ::testing::TestWithParam<AnalyticCase> {};

TEST_P(Space, AnswersOrMessage) { ExpectFinalTexts(GetParam()); }

const std::string kLine = "cmdSuoraAvaruudessa";
const std::string kPlane = "cmdTaso";
const std::string kDistance = "cmdPisteTaso";
const std::string kAngle = "cmdTasoKulma";
const std::string kK = kKept;

// Inputs A(x, y, z), B(x, y, z); answers x0, |sx|, y0, |sy|, z0, |sz|.
INSTANTIATE_TEST_SUITE_P(
    LineInSpace, Space,
    ::testing::Values(AnalyticCase{kLine,
                                   {"1", "2", "3", "1", "5", "1"},
                                   {"1", "0", "2", "3", "3", "2"},
                                   "",
                                   "x = 1 + r 0\r\ny = 2 + r 3\r\nz = 3 + r -2"},
                      AnalyticCase{kLine,
                                   {"0,1", "0", "0", "0,3", "-1", "0"},
                                   {"0,1", "0,2", "0", "1", "0", "0"},
                                   "",
                                   "x = 0,1 + r 0,2\r\ny = 0 + r -1\r\nz = 0 + r 0",
                                   0,
                                   ","},
                      AnalyticCase{kLine, {"1", "2", "3", "1", "2", "3"}, {kK, kK, kK, kK, kK, kK}, kMissing},
                      AnalyticCase{kLine, {"1", "2", "3", "1", "", "3"}, {kK, kK, kK, kK, kK, kK}, kMissing},
                      AnalyticCase{
                          kLine, {"-1E308", "0", "0", "1E308", "0", "0"}, {kK, kK, kK, kK, kK, kK}, kTooLarge}));

TEST(LineInSpaceRows, EachDirectionRowShowsItsSignOrHides)
{
    const Outcome out = RunCase(AnalyticCase{kLine, {"1", "2", "3", "1", "5", "1"}, {}, ""});
    const auto state = FinalLayout(out);
    EXPECT_EQ(state.at("lblSuoraAvaruudessaVastaus(1)").visible, false);
    EXPECT_EQ(state.at("txtSuoraAvaruudessaVastaus(1)").visible, false);
    EXPECT_EQ(state.at("lblSuoraAvaruudessaVastaus(3)").caption, "+ r");
    EXPECT_EQ(state.at("txtSuoraAvaruudessaVastaus(3)").visible, true);
    EXPECT_EQ(state.at("lblSuoraAvaruudessaVastaus(5)").caption, "- r");
    EXPECT_EQ(state.at("lblSuoraAvaruudessaVastaus(5)").visible, true);
    EXPECT_FALSE(state.count("lblSuoraAvaruudessaVastaus(0)")); // "x =" never changes

    // A failed press leaves the rows as they were.
    EXPECT_TRUE(RunCase(AnalyticCase{kLine, {"1", "2", "3", "1", "2", "3"}, {}, ""}).layout.empty());
}

// Inputs A, B, C as x, y, z each; answers a, b, c, d.
INSTANTIATE_TEST_SUITE_P(
    Plane, Space,
    ::testing::Values(
        AnalyticCase{kPlane,
                     {"1", "0", "0", "0", "1", "0", "0", "0", "1"},
                     {"1", "1", "1", "-1"},
                     "",
                     "1 x + 1 y + 1 z + -1 = 0"},
        AnalyticCase{kPlane, {"0", "0", "5", "1", "0", "5", "0", "1", "5"}, {"0", "0", "1", "-5"}, ""}, // z = 5
        AnalyticCase{kPlane, {"0", "0", "0", "1", "1", "1", "2", "2", "2"}, {kK, kK, kK, kK}, kCollinear},
        AnalyticCase{kPlane,
                     {"0", "0", "0", "0,1", "0,2", "0,3", "0,3", "0,6", "0,9"},
                     {kK, kK, kK, kK},
                     kCollinear,
                     std::nullopt,
                     0,
                     ","},
        AnalyticCase{kPlane, {"1", "2", "3", "1", "2", "3", "0", "0", "1"}, {kK, kK, kK, kK}, kCoincident},
        AnalyticCase{kPlane, {"1", "2", "3", "4", "5", "6", "7", "8", ""}, {kK, kK, kK, kK}, kMissing},
        AnalyticCase{kPlane, {"0", "0", "0", "1E200", "0", "0", "0", "1E200", "0"}, {kK, kK, kK, kK}, kTooLarge}));

// Inputs X, Y, Z, a, b, c, d.
INSTANTIATE_TEST_SUITE_P(
    PointPlaneDistance, Space,
    ::testing::Values(AnalyticCase{kDistance, {"0", "0", "0", "2", "3", "6", "-7"}, {"1"}, "", "1"},
                      AnalyticCase{kDistance, {"1", "1", "1", "2", "3", "6", "-7"}, {"0.5714285714"}, ""},
                      AnalyticCase{kDistance, {"1", "1", "1", "0", "0", "0", "-7"}, {kK}, kMissing},
                      // The plane's d is read before the point.
                      AnalyticCase{kDistance, {"x", "0", "0", "1", "0", "0", "1E400"}, {kK}, kTooLarge},
                      AnalyticCase{kDistance, {"1E400", "0", "0", "1", "0", "0", "x"}, {kK}, kMissing}));

// Inputs plane 1 a, b, c, d and plane 2 a, b, c, d.
INSTANTIATE_TEST_SUITE_P(
    AngleBetweenPlanes, Space,
    ::testing::Values(AnalyticCase{kAngle, {"1", "0", "0", "", "0", "1", "0", ""}, {"90"}, "", "90"}, // d never read
                      AnalyticCase{kAngle,
                                   {"1", "0", "0", "", "0", "1", "0", ""},
                                   {"1,5707963268"},
                                   "",
                                   std::nullopt,
                                   0,
                                   ",",
                                   AngleUnit::Radians},
                      AnalyticCase{kAngle, {"1", "0", "0", "0", "-1", "1", "0", "0"}, {"45"}, ""},
                      AnalyticCase{kAngle, {"0", "1", "1", "0", "0", "2", "2", "9"}, {"0"}, ""},
                      AnalyticCase{kAngle, {"0", "1", "1", "0", "1", "1", "1", "0"}, {"35.2643896828"}, ""},
                      AnalyticCase{kAngle, {"1", "0", "0", "0", "-2", "0", "0", "0"}, {"0"}, ""}, // opposite normals
                      AnalyticCase{kAngle, {"0", "0", "0", "1", "1", "0", "0", "0"}, {kK}, kMissing},
                      AnalyticCase{kAngle, {"1", "0", "0", "0", "0", "0", "0", "1"}, {kK}, kMissing},
                      AnalyticCase{kAngle, {"1E-300", "1", "0", "0", "1E300", "1", "0", "0"}, {kK}, kTooLarge}));

} // namespace
} // namespace kolvanti::analytic_tests
