// Triangle area, the equilateral triangle, leg and angle, bisector and median.
#include "calculators/run.h"
#include "triangle_runs.h"

namespace kolvanti::triangle_tests {
namespace {

// Each TriangleCase in the instantiations below becomes one test.
class TriangleAreas : public ::testing::TestWithParam<TriangleCase> {};

// ExpectCase runs the case on its page and checks the answers or the message against it.
TEST_P(TriangleAreas, AnswersOrMessage) { ExpectCase(GetParam()); }

// The buttons name the pages. Each case selects its page through one of these names.
const std::string kArea = "cmdKolmionAla";
const std::string kEq = "cmdTasasivuisenKolmionAla";
const std::string kLeg = "cmdKateetinPituus";
const std::string kMid = "cmdKulmanPuolittaja";

// Inputs of the area page: a, b (or h), angle.
INSTANTIATE_TEST_SUITE_P(
    TriangleArea, TriangleAreas,
    ::testing::Values(
        TriangleCase({.button = kArea, .inputs = {"2", "3", "30"}, .answers = {"1.5"}}),
        TriangleCase({.button = kArea, .inputs = {"2", "3", "180"}, .answers = {"0"}}),
        TriangleCase({.button = kArea, .unit = kRad, .inputs = {"2", "3", "3.14159265358979"}, .answers = {"0"}}),
        TriangleCase({.button = kArea,
                      .mode = 1,
                      .inputs = {"4", "3", "18101984"},
                      .answers = {"6"}}), // hidden angle holds the placeholder
        TriangleCase({.button = kArea, .mode = 1, .inputs = {"4", "3", "30"}, .answers = {"6"}}),
        // Past a straight angle the area would turn negative.
        TriangleCase({.button = kArea, .inputs = {"2", "3", "181"}, .answers = {}, .message = kImpossible}),
        TriangleCase(
            {.button = kArea, .unit = kRad, .inputs = {"2", "3", "3.2"}, .answers = {}, .message = kImpossible}),
        TriangleCase({.button = kArea, .inputs = {"2", "3", "361"}, .answers = {}, .message = kDegreeRange}),
        TriangleCase(
            {.button = kArea, .unit = kRad, .inputs = {"2", "3", "6.5"}, .answers = {}, .message = kRadianRange}),
        TriangleCase({.button = kArea,
                      .mode = 1,
                      .inputs = {"4", "3", "0"},
                      .answers = {},
                      .message = kNonPositive}), // typed before the switch
        TriangleCase({.button = kArea, .mode = 1, .inputs = {"4", "3", "abc"}, .answers = {}, .message = kMissing}),
        // The angle field is read first, so its fault is the one shown.
        TriangleCase({.button = kArea, .inputs = {"x", "3", "1E400"}, .answers = {}, .message = kTooLarge}),
        TriangleCase({.button = kArea, .inputs = {"1E400", "3", "x"}, .answers = {}, .message = kMissing}),
        TriangleCase(
            {.button = kArea, .mode = 1, .inputs = {"1E300", "1E300", "1"}, .answers = {}, .message = kTooLarge})));

// The area is √3/4·a², so a = 2 gives √3 ≈ 1.7320508076. Cases that leave decimalSign unset read
// and write "."; the "," case sets it. Edge 1E200 fails because a² would be 1E400, past a double's
// range. Zero is rejected as non-positive, and empty text as missing.
INSTANTIATE_TEST_SUITE_P(
    Equilateral, TriangleAreas,
    ::testing::Values(
        TriangleCase({.button = kEq, .inputs = {"2"}, .answers = {"1.7320508076"}}),
        TriangleCase({.button = kEq, .unit = kRad, .inputs = {"2"}, .answers = {"1.7320508076"}}), // always 60 degrees
        TriangleCase({.button = kEq, .inputs = {"2"}, .answers = {"1,7320508076"}, .decimalSign = ","}),
        TriangleCase({.button = kEq, .inputs = {"0"}, .answers = {}, .message = kNonPositive}),
        TriangleCase({.button = kEq, .inputs = {""}, .answers = {}, .message = kMissing}),
        TriangleCase({.button = kEq, .inputs = {"1E200"}, .answers = {}, .message = kTooLarge})));

// Inputs of the leg page: angle (mode 0) or leg a (mode 1), then leg b.
INSTANTIATE_TEST_SUITE_P(
    LegOrAngle, TriangleAreas,
    ::testing::Values(
        TriangleCase({.button = kLeg, .inputs = {"45", "1"}, .answers = {"1"}}),
        TriangleCase({.button = kLeg, .inputs = {"90", "1"}, .answers = {"0"}}),
        TriangleCase({.button = kLeg, .unit = kRad, .inputs = {"0.7853981633974475", "1"}, .answers = {"1"}}),
        TriangleCase({.button = kLeg, .mode = 1, .inputs = {"1", "1"}, .answers = {"45"}}),
        TriangleCase({.button = kLeg, .mode = 1, .unit = kRad, .inputs = {"1", "1"}, .answers = {"0.7853981634"}}),
        // No right triangle has a larger acute angle; the leg would come out negative.
        TriangleCase({.button = kLeg, .inputs = {"91", "1"}, .answers = {}, .message = kImpossible}),
        TriangleCase({.button = kLeg, .unit = kRad, .inputs = {"1.6", "1"}, .answers = {}, .message = kImpossible}),
        TriangleCase({.button = kLeg, .inputs = {"400", "1"}, .answers = {}, .message = kDegreeRange}),
        TriangleCase({.button = kLeg, .mode = 1, .inputs = {"1", "0"}, .answers = {}, .message = kNonPositive}),
        TriangleCase({.button = kLeg, .mode = 1, .inputs = {"1E-300", "1E300"}, .answers = {}, .message = kTooLarge}),
        TriangleCase({.button = kLeg, .inputs = {"45", ""}, .answers = {}, .message = kMissing})));

// Both answers belong to the first side's opposite vertex. Bisector: √(bc((b+c)²−a²))/(b+c); for
// 3, 4, 5 this is √(20·72)/9 ≈ 4.2163702136. Median: ½√(2b²+2c²−a²) = ½√73 ≈ 4.2720018727. For 5,
// 5, 6: √(30·96)/11 and ½√97. The three impossible cases each break the triangle inequality for a
// different side.
INSTANTIATE_TEST_SUITE_P(
    BisectorAndMedian, TriangleAreas,
    ::testing::Values(
        TriangleCase({.button = kMid, .inputs = {"3", "4", "5"}, .answers = {"4.2163702136", "4.2720018727"}}),
        TriangleCase({.button = kMid, .inputs = {"5", "5", "6"}, .answers = {"4.8786937691", "4.9244289009"}}),
        TriangleCase({.button = kMid,
                      .inputs = {"5", "5", "6"},
                      .answers = {"4,8786937691", "4,9244289009"},
                      .decimalSign = ","}),
        // Each side's test on its own, degenerate triangles included.
        TriangleCase({.button = kMid, .inputs = {"3", "1", "2"}, .answers = {}, .message = kImpossible}),
        TriangleCase({.button = kMid, .inputs = {"1", "3", "1"}, .answers = {}, .message = kImpossible}),
        TriangleCase({.button = kMid, .inputs = {"1", "2", "3"}, .answers = {}, .message = kImpossible}),
        TriangleCase({.button = kMid, .inputs = {"3", "0", "5"}, .answers = {}, .message = kNonPositive}),
        TriangleCase({.button = kMid, .inputs = {"3", "4", "five"}, .answers = {}, .message = kMissing}),
        TriangleCase({.button = kMid, .inputs = {"1E308", "1E308", "1E308"}, .answers = {}, .message = kTooLarge})));

// Two answers are copied as captioned lines joined by "\r\n", using the case's "." sign.
TEST(TriangleAreasClipboard, BisectorAndMedianGoAsCaptionedLines)
{
    // No answers are listed, because only the returned outcome's clipboard is checked.
    const Outcome out = RunCase(TriangleCase({.button = kMid, .inputs = {"3", "4", "5"}, .answers = {}}));
    EXPECT_EQ(out.clipboard, "Kulman puolittaja: 4.2163702136\r\nKeskijana: 4.2720018727");
}

} // namespace
} // namespace kolvanti::triangle_tests
