// Triangle area, the equilateral triangle, leg and angle, bisector and median.
#include "calculators/run.h"
#include "triangle_runs.h"

namespace kolvanti::triangle_tests {
namespace {

class TriangleAreas : public ::testing::TestWithParam<TriangleCase> {};

TEST_P(TriangleAreas, AnswersOrMessage) { ExpectCase(GetParam()); }

const std::string kArea = "cmdKolmionAla";
const std::string kEq = "cmdTasasivuisenKolmionAla";
const std::string kLeg = "cmdKateetinPituus";
const std::string kMid = "cmdKulmanPuolittaja";

// Inputs of the area page: a, b (or h), angle.
INSTANTIATE_TEST_SUITE_P(
    TriangleArea, TriangleAreas,
    ::testing::Values(
        TriangleCase{kArea, 0, kDeg, {"2", "3", "30"}, {"1.5"}, ""},
        TriangleCase{kArea, 0, kDeg, {"2", "3", "180"}, {"0"}, ""},
        TriangleCase{kArea, 0, kRad, {"2", "3", "3.14159265358979"}, {"0"}, ""},
        TriangleCase{kArea, 1, kDeg, {"4", "3", "18101984"}, {"6"}, ""},  // hidden angle holds the placeholder
        TriangleCase{kArea, 1, kDeg, {"4", "3", "30"}, {"6"}, ""},
        // Past a straight angle the area would turn negative.
        TriangleCase{kArea, 0, kDeg, {"2", "3", "181"}, {}, kImpossible},
        TriangleCase{kArea, 0, kRad, {"2", "3", "3.2"}, {}, kImpossible},
        TriangleCase{kArea, 0, kDeg, {"2", "3", "361"}, {}, kDegreeRange},
        TriangleCase{kArea, 0, kRad, {"2", "3", "6.5"}, {}, kRadianRange},
        TriangleCase{kArea, 1, kDeg, {"4", "3", "0"}, {}, kNonPositive},  // typed before the switch
        TriangleCase{kArea, 1, kDeg, {"4", "3", "abc"}, {}, kMissing},
        // The angle field is read first, so its fault is the one shown.
        TriangleCase{kArea, 0, kDeg, {"x", "3", "1E400"}, {}, kTooLarge},
        TriangleCase{kArea, 0, kDeg, {"1E400", "3", "x"}, {}, kMissing},
        TriangleCase{kArea, 1, kDeg, {"1E300", "1E300", "1"}, {}, kTooLarge}));

INSTANTIATE_TEST_SUITE_P(
    Equilateral, TriangleAreas,
    ::testing::Values(TriangleCase{kEq, 0, kDeg, {"2"}, {"1.7320508076"}, ""},
                      TriangleCase{kEq, 0, kRad, {"2"}, {"1.7320508076"}, ""},  // always 60 degrees
                      TriangleCase{kEq, 0, kDeg, {"2"}, {"1,7320508076"}, "", ","},
                      TriangleCase{kEq, 0, kDeg, {"0"}, {}, kNonPositive},
                      TriangleCase{kEq, 0, kDeg, {""}, {}, kMissing},
                      TriangleCase{kEq, 0, kDeg, {"1E200"}, {}, kTooLarge}));

// Inputs of the leg page: angle (mode 0) or leg a (mode 1), then leg b.
INSTANTIATE_TEST_SUITE_P(
    LegOrAngle, TriangleAreas,
    ::testing::Values(
        TriangleCase{kLeg, 0, kDeg, {"45", "1"}, {"1"}, ""},
        TriangleCase{kLeg, 0, kDeg, {"90", "1"}, {"0"}, ""},
        TriangleCase{kLeg, 0, kRad, {"0.7853981633974475", "1"}, {"1"}, ""},
        TriangleCase{kLeg, 1, kDeg, {"1", "1"}, {"45"}, ""},
        TriangleCase{kLeg, 1, kRad, {"1", "1"}, {"0.7853981634"}, ""},
        // No right triangle has a larger acute angle; the leg would come out negative.
        TriangleCase{kLeg, 0, kDeg, {"91", "1"}, {}, kImpossible},
        TriangleCase{kLeg, 0, kRad, {"1.6", "1"}, {}, kImpossible},
        TriangleCase{kLeg, 0, kDeg, {"400", "1"}, {}, kDegreeRange},
        TriangleCase{kLeg, 1, kDeg, {"1", "0"}, {}, kNonPositive},
        TriangleCase{kLeg, 1, kDeg, {"1E-300", "1E300"}, {}, kTooLarge},
        TriangleCase{kLeg, 0, kDeg, {"45", ""}, {}, kMissing}));

INSTANTIATE_TEST_SUITE_P(
    BisectorAndMedian, TriangleAreas,
    ::testing::Values(
        TriangleCase{kMid, 0, kDeg, {"3", "4", "5"}, {"4.2163702136", "4.2720018727"}, ""},
        TriangleCase{kMid, 0, kDeg, {"5", "5", "6"}, {"4.8786937691", "4.9244289009"}, ""},
        TriangleCase{kMid, 0, kDeg, {"5", "5", "6"}, {"4,8786937691", "4,9244289009"}, "", ","},
        // Each side's test on its own, degenerate triangles included.
        TriangleCase{kMid, 0, kDeg, {"3", "1", "2"}, {}, kImpossible},
        TriangleCase{kMid, 0, kDeg, {"1", "3", "1"}, {}, kImpossible},
        TriangleCase{kMid, 0, kDeg, {"1", "2", "3"}, {}, kImpossible},
        TriangleCase{kMid, 0, kDeg, {"3", "0", "5"}, {}, kNonPositive},
        TriangleCase{kMid, 0, kDeg, {"3", "4", "five"}, {}, kMissing},
        TriangleCase{kMid, 0, kDeg, {"1E308", "1E308", "1E308"}, {}, kTooLarge}));

TEST(TriangleAreasClipboard, BisectorAndMedianGoAsCaptionedLines)
{
    const Outcome out = RunCase(TriangleCase{kMid, 0, kDeg, {"3", "4", "5"}, {}, ""});
    EXPECT_EQ(out.clipboard, "Kulman puolittaja: 4.2163702136\r\nKeskijana: 4.2720018727");
}

}  // namespace
}  // namespace kolvanti::triangle_tests
