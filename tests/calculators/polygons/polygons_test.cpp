// The polygons window: its four calculators, the parallelogram's mode switch
// and the pages as the window builds them.
#include <set>

#include "calculators/polygons/polygons.h"
#include "page_runs.h"

namespace kolvanti::polygon_tests {
namespace {

using namespace kolvanti::testing;

constexpr char kWindow[] = "frmMonikulmiot";

const std::string kParallelogram = "cmdSuunnikas";
const std::string kTrapezoid = "cmdPuolisuunnikas";
const std::string kQuadrilateral = "cmdNelikulmio";
const std::string kRegular = "cmdSaannollinenMonikulmio";

// One calculation: inputs in the page's field order, then either the answer
// texts in answer order or the one message it must show. A single answer is copied as shown.
using PolygonCase = UnitCase<kWindow>;

class PolygonCalculations : public ::testing::TestWithParam<PolygonCase> {};

TEST_P(PolygonCalculations, AnswersOrMessage) { ExpectCase(GetParam()); }

// Inputs: side a, side b (height h in mode 1), angle.
INSTANTIATE_TEST_SUITE_P(
    Parallelogram, PolygonCalculations,
    ::testing::Values(
        PolygonCase({.button = kParallelogram, .inputs = {"2", "3", "30"}, .answers = {"3"}}),
        PolygonCase(
            {.button = kParallelogram, .unit = kRad, .inputs = {"2", "3", "0.5235987755982988"}, .answers = {"3"}}),
        PolygonCase({.button = kParallelogram, .inputs = {"2,5", "2", "90"}, .answers = {"5"}, .decimalSign = ","}),
        PolygonCase({.button = kParallelogram, .inputs = {"2", "3", "180"}, .answers = {"0"}}),
        PolygonCase(
            {.button = kParallelogram, .unit = kRad, .inputs = {"2", "3", "3.14159265358979"}, .answers = {"0"}}),
        // Past a straight angle the area would come out negative; 360 passes the range test first.
        PolygonCase(
            {.button = kParallelogram, .inputs = {"2", "3", "180.0000001"}, .answers = {}, .message = kImpossible}),
        PolygonCase({.button = kParallelogram, .inputs = {"2", "3", "360"}, .answers = {}, .message = kImpossible}),
        PolygonCase({.button = kParallelogram,
                     .unit = kRad,
                     .inputs = {"2", "3", "3.1415926535898"},
                     .answers = {},
                     .message = kImpossible}),
        PolygonCase({.button = kParallelogram,
                     .unit = kRad,
                     .inputs = {"2", "3", "6.28318530717958"},
                     .answers = {},
                     .message = kImpossible}),
        PolygonCase({.button = kParallelogram, .inputs = {"2", "3", "361"}, .answers = {}, .message = kDegreeRange}),
        PolygonCase({.button = kParallelogram,
                     .unit = kRad,
                     .inputs = {"2", "3", "6.3"},
                     .answers = {},
                     .message = kRadianRange}),
        // Height mode: the hidden angle is only tested for a positive number.
        PolygonCase({.button = kParallelogram, .mode = 1, .inputs = {"4", "3", "18101984"}, .answers = {"12"}}),
        PolygonCase({.button = kParallelogram, .mode = 1, .inputs = {"4", "3", "400"}, .answers = {"12"}}),
        PolygonCase(
            {.button = kParallelogram, .mode = 1, .inputs = {"4", "3", "0"}, .answers = {}, .message = kNonPositive}),
        PolygonCase(
            {.button = kParallelogram, .mode = 1, .inputs = {"4", "3", "abc"}, .answers = {}, .message = kMissing}),
        // Fields are read a, b, angle before any is tested.
        PolygonCase({.button = kParallelogram, .inputs = {"-1", "x", "30"}, .answers = {}, .message = kMissing}),
        PolygonCase({.button = kParallelogram, .inputs = {"x", "3", "1E400"}, .answers = {}, .message = kMissing}),
        PolygonCase({.button = kParallelogram, .inputs = {"1E400", "3", "x"}, .answers = {}, .message = kTooLarge}),
        PolygonCase({.button = kParallelogram,
                     .mode = 1,
                     .inputs = {"1E200", "1E200", "1"},
                     .answers = {},
                     .message = kTooLarge})));

INSTANTIATE_TEST_SUITE_P(
    Trapezoid, PolygonCalculations,
    ::testing::Values(
        PolygonCase({.button = kTrapezoid, .inputs = {"2", "4", "3"}, .answers = {"9"}}),
        PolygonCase({.button = kTrapezoid, .inputs = {"1", "2", "0,5"}, .answers = {"0,75"}, .decimalSign = ","}),
        PolygonCase({.button = kTrapezoid, .inputs = {"0.1", "0.2", "1"}, .answers = {"0.15"}}),
        PolygonCase({.button = kTrapezoid, .inputs = {"2", "4", "0"}, .answers = {}, .message = kNonPositive}),
        PolygonCase({.button = kTrapezoid, .inputs = {"2", "", "3"}, .answers = {}, .message = kMissing}),
        PolygonCase({.button = kTrapezoid, .inputs = {"1E308", "1E308", "1"}, .answers = {}, .message = kTooLarge})));

// Inputs: angle, d1, d2.
INSTANTIATE_TEST_SUITE_P(
    Quadrilateral, PolygonCalculations,
    ::testing::Values(
        PolygonCase({.button = kQuadrilateral, .inputs = {"90", "4", "3"}, .answers = {"6"}}),
        PolygonCase({.button = kQuadrilateral, .inputs = {"30", "4", "3"}, .answers = {"3"}}),
        PolygonCase(
            {.button = kQuadrilateral, .unit = kRad, .inputs = {"1.5707963267949", "4", "3"}, .answers = {"6"}}),
        PolygonCase({.button = kQuadrilateral, .inputs = {"180", "4", "3"}, .answers = {"0"}}),
        PolygonCase({.button = kQuadrilateral, .inputs = {"181", "4", "3"}, .answers = {}, .message = kImpossible}),
        PolygonCase({.button = kQuadrilateral, .inputs = {"360", "4", "3"}, .answers = {}, .message = kImpossible}),
        PolygonCase(
            {.button = kQuadrilateral, .unit = kRad, .inputs = {"4", "4", "3"}, .answers = {}, .message = kImpossible}),
        PolygonCase(
            {.button = kQuadrilateral, .inputs = {"360.000001", "4", "3"}, .answers = {}, .message = kDegreeRange}),
        PolygonCase({.button = kQuadrilateral,
                     .unit = kRad,
                     .inputs = {"6.3", "4", "3"},
                     .answers = {},
                     .message = kRadianRange}),
        PolygonCase({.button = kQuadrilateral, .inputs = {"90", "0", "3"}, .answers = {}, .message = kNonPositive}),
        PolygonCase({.button = kQuadrilateral, .inputs = {"-90", "4", "three"}, .answers = {}, .message = kMissing}),
        PolygonCase(
            {.button = kQuadrilateral, .inputs = {"90", "1E200", "1E200"}, .answers = {}, .message = kTooLarge})));

// Inputs: count n, side a. Answers: perimeter, area, angle, diagonal.
INSTANTIATE_TEST_SUITE_P(
    RegularPolygon, PolygonCalculations,
    ::testing::Values(
        PolygonCase(
            {.button = kRegular, .inputs = {"3", "1"}, .answers = {"3", "0.4330127019", "60", "Ei lävistäjää"}}),
        PolygonCase({.button = kRegular,
                     .unit = kRad,
                     .inputs = {"3", "1"},
                     .answers = {"3", "0.4330127019", "1.0471975512", "Ei lävistäjää"}}),
        // A side with more decimals than the rounded diagonal is still a triangle's.
        PolygonCase({.button = kRegular,
                     .inputs = {"3", "1.00000000000001"},
                     .answers = {"3", "0.4330127019", "60", "Ei lävistäjää"}}),
        PolygonCase({.button = kRegular, .inputs = {"4", "1"}, .answers = {"4", "1", "90", "1.4142135624"}}),
        PolygonCase(
            {.button = kRegular, .inputs = {"5", "1"}, .answers = {"5", "1.7204774006", "108", "1.6180339887"}}),
        PolygonCase({.button = kRegular, .inputs = {"6", "2"}, .answers = {"12", "10.3923048454", "120", "4"}}),
        PolygonCase({.button = kRegular,
                     .inputs = {"7", "1"},
                     .answers = {"7", "3.633912444", "128.5714285714", "2.2469796037"}}),
        PolygonCase({.button = kRegular,
                     .inputs = {"4,0", "0,5"},
                     .answers = {"2", "0,25", "90", "0,7071067812"},
                     .decimalSign = ","}),
        PolygonCase({.button = kRegular, .inputs = {"2", "1"}, .answers = {}, .message = kFewSides}),
        PolygonCase({.button = kRegular, .inputs = {"4.5", "1"}, .answers = {}, .message = kNotWhole}),
        PolygonCase(
            {.button = kRegular, .inputs = {"4,5", "1"}, .answers = {}, .message = kNotWhole, .decimalSign = ","}),
        PolygonCase({.button = kRegular, .inputs = {"0", "1"}, .answers = {}, .message = kNonPositive}),
        PolygonCase({.button = kRegular,
                     .inputs = {"2", "0"},
                     .answers = {},
                     .message = kNonPositive}), // the positivity test comes first
        PolygonCase({.button = kRegular, .inputs = {"1E400", "x"}, .answers = {}, .message = kMissing}), // the side is
                                                                                                         // read first
        PolygonCase({.button = kRegular, .inputs = {"x", "0"}, .answers = {}, .message = kMissing}),
        PolygonCase({.button = kRegular, .inputs = {"4", "1E200"}, .answers = {}, .message = kTooLarge}),
        PolygonCase({.button = kRegular, .inputs = {"3", "1E300"}, .answers = {}, .message = kTooLarge}),
        PolygonCase({.button = kRegular,
                     .inputs = {"4", "1E308"},
                     .answers = {},
                     .message = kTooLarge}))); // the diagonal overflows

TEST(RegularPolygonClipboard, TheTriangleCopiesNoDiagonal)
{
    EXPECT_EQ(RunCase(PolygonCase({.button = kRegular, .inputs = {"3", "1"}, .answers = {}})).clipboard,
              "Piiri: 3\r\nPinta-ala: 0.4330127019\r\nKulman suuruus: 60");
    EXPECT_EQ(
        RunCase(PolygonCase({.button = kRegular, .inputs = {"4", "0,5"}, .answers = {}, .decimalSign = ","})).clipboard,
        "Piiri: 2\r\nPinta-ala: 0,25\r\nKulman suuruus: 90\r\nLävistäjän pituus: 0,7071067812");
}

TEST(ParallelogramMode, HeightHidesTheAngleRowBehindThePlaceholder)
{
    const Calculator& p = CalculatorOf(kWindow, kParallelogram);
    const NumberFormat comma{","};

    const Outcome height = SwitchMode(p, 1, Fields{{"txtSuunnikasAlin", ""}}, comma);
    EXPECT_EQ(height.writes, (std::vector<FieldWrite>{{"txtSuunnikasAlin", "18101984"}}));
    EXPECT_EQ(VisibilityIn(height.layout, "txtSuunnikasAlin"), false);
    EXPECT_EQ(VisibilityIn(height.layout, "lblSuunnikasAlin"), false);
    EXPECT_EQ(CaptionIn(height.layout, "lblSuunnikasKeskimmainen"), "&Korkeus h:");

    const Outcome angle = SwitchMode(p, 0, Fields{{"txtSuunnikasAlin", "18101984,0"}}, comma);
    EXPECT_EQ(angle.writes, (std::vector<FieldWrite>{{"txtSuunnikasAlin", ""}}));
    EXPECT_EQ(VisibilityIn(angle.layout, "txtSuunnikasAlin"), true);
    EXPECT_EQ(VisibilityIn(angle.layout, "lblSuunnikasAlin"), true);
    EXPECT_EQ(CaptionIn(angle.layout, "lblSuunnikasAlin"), "&Kulma ß:");
    EXPECT_EQ(CaptionIn(angle.layout, "lblSuunnikasKeskimmainen"), "Sivu &b:");

    // A typed angle survives both switches.
    for (int mode : {1, 0})
        EXPECT_TRUE(SwitchMode(p, mode, Fields{{"txtSuunnikasAlin", "30"}}, comma).writes.empty());
}

TEST(PolygonPages, FramesOfTheirTabAndPolygonFigures)
{
    const std::vector<Calculator> pages = PolygonCalculators();
    for (size_t i = 0; i < pages.size(); ++i) {
        const Calculator& p = pages[i];
        SCOPED_TRACE(p.button);
        EXPECT_EQ(p.formulaFrame, static_cast<int>(i));
        EXPECT_EQ(p.explanationFrame, static_cast<int>(i));
        EXPECT_EQ(p.formulaCaption, i == 1 || i == 2 ? "Kaava" : "Kaavat");
        EXPECT_EQ(p.optionArray.empty(), i != 0);
        EXPECT_EQ(p.figure.rfind("polygon_", 0), 0u);
    }
}

} // namespace
} // namespace kolvanti::polygon_tests
