// Lines and planes in space.
#include "analytic_runs.h"
#include "calculators/run.h"

namespace kolvanti::analytic_tests {
namespace {

// Parameterized fixture shared by the four space suites below; each AnalyticCase names the button
// to press, the input texts in field order, and either the expected answers with an optional
// clipboard text or one expected message.
class Space : public ::testing::TestWithParam<AnalyticCase> {};

// ExpectFinalTexts judges every instance by the field texts and message left after the press, so a
// row of kK answers always comes paired with a message.
TEST_P(Space, AnswersOrMessage) { ExpectFinalTexts(GetParam()); }

// Line through A and B: for A(1,2,3) and B(1,5,1) the direction B−A is (0,3,−2), so the answers
// read x0 = 1, |sx| = 0, y0 = 2, |sy| = 3, z0 = 3, |sz| = 2, and the sign of −2 appears only in
// the clipboard line z = 3 + r -2. Equal points give kMissing, and with −1E308 and 1E308 the x
// difference of 2E308 must give kTooLarge.
const std::string kLine = "cmdSuoraAvaruudessa";
// Plane through A, B, C: for (1,0,0), (0,1,0), (0,0,1) the edges AB = (−1,1,0) and AC = (−1,0,1)
// cross to the normal (1,1,1), and d = −(1·1 + 1·0 + 1·0) = −1. Three points on one line give
// kCollinear, two equal points give kCoincident, and edges of 1E200 make the cross product 1E400,
// which must give kTooLarge.
const std::string kPlane = "cmdTaso";
// Distance |aX + bY + cZ + d| / √(a² + b² + c²): the origin against 2, 3, 6, −7 gives 7/7 = 1, and
// (1,1,1) gives |2 + 3 + 6 − 7| / 7 = 4/7 = 0.5714285714. A zero normal gives kMissing. The last
// two cases swap the unreadable and the overflowing field, and the message follows d, since d is
// read before the point.
const std::string kDistance = "cmdPisteTaso";
// Angle between the normals, folded into 0…90°: (1,0,0) with (−1,1,0) gives 45, not 135, and
// opposite normals give 0. For (0,1,1) and (1,1,1) the cosine is 2 / (√2·√3) ≈ 0.8165, so
// 35.2643896828°. In the overflow case the dot product is only 2, but the squared length of
// (1E300,1,0) reaches 1E600.
const std::string kAngle = "cmdTasoKulma";
// Short name for kKept, written for every answer of a case that expects a message.
const std::string kK = kKept;

// Inputs A(x, y, z), B(x, y, z); answers x0, |sx|, y0, |sy|, z0, |sz|.
INSTANTIATE_TEST_SUITE_P(LineInSpace, Space,
                         ::testing::Values(AnalyticCase({.button = kLine,
                                                         .inputs = {"1", "2", "3", "1", "5", "1"},
                                                         .answers = {"1", "0", "2", "3", "3", "2"},
                                                         .clipboard = "x = 1 + r 0\r\ny = 2 + r 3\r\nz = 3 + r -2"}),
                                           AnalyticCase({.button = kLine,
                                                         .inputs = {"0,1", "0", "0", "0,3", "-1", "0"},
                                                         .answers = {"0,1", "0,2", "0", "1", "0", "0"},
                                                         .clipboard = "x = 0,1 + r 0,2\r\ny = 0 + r -1\r\nz = 0 + r 0",
                                                         .decimalSign = ","}),
                                           AnalyticCase({.button = kLine,
                                                         .inputs = {"1", "2", "3", "1", "2", "3"},
                                                         .answers = {kK, kK, kK, kK, kK, kK},
                                                         .message = kMissing}),
                                           AnalyticCase({.button = kLine,
                                                         .inputs = {"1", "2", "3", "1", "", "3"},
                                                         .answers = {kK, kK, kK, kK, kK, kK},
                                                         .message = kMissing}),
                                           AnalyticCase({.button = kLine,
                                                         .inputs = {"-1E308", "0", "0", "1E308", "0", "0"},
                                                         .answers = {kK, kK, kK, kK, kK, kK},
                                                         .message = kTooLarge})));

// The direction components are shown unsigned in the answer fields, and each sign moves into the
// label before its field; a zero component hides its row.
TEST(LineInSpaceRows, EachDirectionRowShowsItsSignOrHides)
{
    // Empty answers: the first LineInSpace case is run again only to read the layout it leaves,
    // direction (0,3,−2).
    const Outcome out =
        RunCase(AnalyticCase({.button = kLine, .inputs = {"1", "2", "3", "1", "5", "1"}, .answers = {}}));
    // Layout map keyed by control name, holding the last visibility and caption set for each
    // control.
    const auto state = FinalLayout(out);
    // sx = 0, so both the x direction label and its field are hidden rather than showing + r 0.
    EXPECT_EQ(state.at("lblSuoraAvaruudessaVastaus(1)").visible, false);
    EXPECT_EQ(state.at("txtSuoraAvaruudessaVastaus(1)").visible, false);
    // sy = 3 is positive, so its label reads + r and its field stays shown.
    EXPECT_EQ(state.at("lblSuoraAvaruudessaVastaus(3)").caption, "+ r");
    EXPECT_EQ(state.at("txtSuoraAvaruudessaVastaus(3)").visible, true);
    // sz = −2 puts the minus in the label while the field shows |sz| = 2.
    EXPECT_EQ(state.at("lblSuoraAvaruudessaVastaus(5)").caption, "- r");
    EXPECT_EQ(state.at("lblSuoraAvaruudessaVastaus(5)").visible, true);
    // A count of zero means no layout change for that control was recorded at all, not merely that
    // it stayed visible.
    EXPECT_FALSE(state.count("lblSuoraAvaruudessaVastaus(0)")); // "x =" never changes

    // A failed press leaves the rows as they were.
    EXPECT_TRUE(RunCase(AnalyticCase({.button = kLine, .inputs = {"1", "2", "3", "1", "2", "3"}, .answers = {}}))
                    .layout.empty());
}

// Inputs A, B, C as x, y, z each; answers a, b, c, d.
INSTANTIATE_TEST_SUITE_P(
    Plane, Space,
    ::testing::Values(AnalyticCase({.button = kPlane,
                                    .inputs = {"1", "0", "0", "0", "1", "0", "0", "0", "1"},
                                    .answers = {"1", "1", "1", "-1"},
                                    .clipboard = "1 x + 1 y + 1 z + -1 = 0"}),
                      AnalyticCase({.button = kPlane,
                                    .inputs = {"0", "0", "5", "1", "0", "5", "0", "1", "5"},
                                    .answers = {"0", "0", "1", "-5"}}), // z = 5
                      AnalyticCase({.button = kPlane,
                                    .inputs = {"0", "0", "0", "1", "1", "1", "2", "2", "2"},
                                    .answers = {kK, kK, kK, kK},
                                    .message = kCollinear}),
                      AnalyticCase({.button = kPlane,
                                    .inputs = {"0", "0", "0", "0,1", "0,2", "0,3", "0,3", "0,6", "0,9"},
                                    .answers = {kK, kK, kK, kK},
                                    .message = kCollinear,
                                    .decimalSign = ","}),
                      AnalyticCase({.button = kPlane,
                                    .inputs = {"1", "2", "3", "1", "2", "3", "0", "0", "1"},
                                    .answers = {kK, kK, kK, kK},
                                    .message = kCoincident}),
                      AnalyticCase({.button = kPlane,
                                    .inputs = {"1", "2", "3", "4", "5", "6", "7", "8", ""},
                                    .answers = {kK, kK, kK, kK},
                                    .message = kMissing}),
                      AnalyticCase({.button = kPlane,
                                    .inputs = {"0", "0", "0", "1E200", "0", "0", "0", "1E200", "0"},
                                    .answers = {kK, kK, kK, kK},
                                    .message = kTooLarge})));

// Inputs X, Y, Z, a, b, c, d.
INSTANTIATE_TEST_SUITE_P(PointPlaneDistance, Space,
                         ::testing::Values(AnalyticCase({.button = kDistance,
                                                         .inputs = {"0", "0", "0", "2", "3", "6", "-7"},
                                                         .answers = {"1"},
                                                         .clipboard = "1"}),
                                           AnalyticCase({.button = kDistance,
                                                         .inputs = {"1", "1", "1", "2", "3", "6", "-7"},
                                                         .answers = {"0.5714285714"}}),
                                           AnalyticCase({.button = kDistance,
                                                         .inputs = {"1", "1", "1", "0", "0", "0", "-7"},
                                                         .answers = {kK},
                                                         .message = kMissing}),
                                           // The plane's d is read before the point.
                                           AnalyticCase({.button = kDistance,
                                                         .inputs = {"x", "0", "0", "1", "0", "0", "1E400"},
                                                         .answers = {kK},
                                                         .message = kTooLarge}),
                                           AnalyticCase({.button = kDistance,
                                                         .inputs = {"1E400", "0", "0", "1", "0", "0", "x"},
                                                         .answers = {kK},
                                                         .message = kMissing})));

// Inputs plane 1 a, b, c, d and plane 2 a, b, c, d.
INSTANTIATE_TEST_SUITE_P(
    AngleBetweenPlanes, Space,
    ::testing::Values(
        AnalyticCase({.button = kAngle,
                      .inputs = {"1", "0", "0", "", "0", "1", "0", ""},
                      .answers = {"90"},
                      .clipboard = "90"}), // d never read
        AnalyticCase({.button = kAngle,
                      .inputs = {"1", "0", "0", "", "0", "1", "0", ""},
                      .answers = {"1,5707963268"},
                      .decimalSign = ",",
                      .unit = AngleUnit::Radians}),
        AnalyticCase({.button = kAngle, .inputs = {"1", "0", "0", "0", "-1", "1", "0", "0"}, .answers = {"45"}}),
        AnalyticCase({.button = kAngle, .inputs = {"0", "1", "1", "0", "0", "2", "2", "9"}, .answers = {"0"}}),
        AnalyticCase(
            {.button = kAngle, .inputs = {"0", "1", "1", "0", "1", "1", "1", "0"}, .answers = {"35.2643896828"}}),
        AnalyticCase({.button = kAngle,
                      .inputs = {"1", "0", "0", "0", "-2", "0", "0", "0"},
                      .answers = {"0"}}), // opposite normals
        AnalyticCase({.button = kAngle,
                      .inputs = {"0", "0", "0", "1", "1", "0", "0", "0"},
                      .answers = {kK},
                      .message = kMissing}),
        AnalyticCase({.button = kAngle,
                      .inputs = {"1", "0", "0", "0", "0", "0", "0", "1"},
                      .answers = {kK},
                      .message = kMissing}),
        AnalyticCase({.button = kAngle,
                      .inputs = {"1E-300", "1", "0", "0", "1E300", "1", "0", "0"},
                      .answers = {kK},
                      .message = kTooLarge})));

} // namespace
} // namespace kolvanti::analytic_tests
