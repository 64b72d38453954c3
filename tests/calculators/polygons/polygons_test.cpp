// The polygons window: its four calculators, the parallelogram's mode switch
// and the pages as the window builds them.
#include <set>

#include "calculators/polygons/polygons.h"
#include "page_runs.h"

namespace kolvanti::polygon_tests {
namespace {

using namespace kolvanti::testing;

// The pages are looked up as this window name, a dot and the button name. The strip check in
// PolygonPages uses the same name.
constexpr char kWindow[] = "frmMonikulmiot";

// Each button name picks the page a case runs. A name with no page makes CalculatorOf throw.
const std::string kParallelogram = "cmdSuunnikas";
const std::string kTrapezoid = "cmdPuolisuunnikas";
const std::string kQuadrilateral = "cmdNelikulmio";
const std::string kRegular = "cmdSaannollinenMonikulmio";

// One calculation: inputs in the page's field order, then either the answer
// texts in answer order or the one message it must show. A single answer is copied as shown.
using PolygonCase = UnitCase<kWindow>;

// A single parameterised test runs the tables of all four calculators. Each instantiation below
// adds its own name prefix.
class PolygonCalculations : public ::testing::TestWithParam<PolygonCase> {};

// On success, every answer write is compared in order, and the clipboard only when there is a
// single answer. On failure, there must be no writes, one message and no clipboard.
TEST_P(PolygonCalculations, AnswersOrMessage) { ExpectCase(GetParam()); }

// Inputs: side a, side b (height h in mode 1), angle.
INSTANTIATE_TEST_SUITE_P(
    Parallelogram, PolygonCalculations,
    ::testing::Values(
        PolygonCase{kParallelogram, 0, kDeg, {"2", "3", "30"}, {"3"}, ""},
        PolygonCase{kParallelogram, 0, kRad, {"2", "3", "0.5235987755982988"}, {"3"}, ""},
        PolygonCase{kParallelogram, 0, kDeg, {"2,5", "2", "90"}, {"5"}, "", ","},
        PolygonCase{kParallelogram, 0, kDeg, {"2", "3", "180"}, {"0"}, ""},
        PolygonCase{kParallelogram, 0, kRad, {"2", "3", "3.14159265358979"}, {"0"}, ""},
        // Past a straight angle the area would come out negative; 360 passes the range test first.
        PolygonCase{kParallelogram, 0, kDeg, {"2", "3", "180.0000001"}, {}, kImpossible},
        PolygonCase{kParallelogram, 0, kDeg, {"2", "3", "360"}, {}, kImpossible},
        PolygonCase{kParallelogram, 0, kRad, {"2", "3", "3.1415926535898"}, {}, kImpossible},
        PolygonCase{kParallelogram, 0, kRad, {"2", "3", "6.28318530717958"}, {}, kImpossible},
        PolygonCase{kParallelogram, 0, kDeg, {"2", "3", "361"}, {}, kDegreeRange},
        PolygonCase{kParallelogram, 0, kRad, {"2", "3", "6.3"}, {}, kRadianRange},
        // Height mode: the hidden angle is only tested for a positive number.
        PolygonCase{kParallelogram, 1, kDeg, {"4", "3", "18101984"}, {"12"}, ""},
        PolygonCase{kParallelogram, 1, kDeg, {"4", "3", "400"}, {"12"}, ""},
        PolygonCase{kParallelogram, 1, kDeg, {"4", "3", "0"}, {}, kNonPositive},
        PolygonCase{kParallelogram, 1, kDeg, {"4", "3", "abc"}, {}, kMissing},
        // Fields are read a, b, angle before any is tested.
        PolygonCase{kParallelogram, 0, kDeg, {"-1", "x", "30"}, {}, kMissing},
        PolygonCase{kParallelogram, 0, kDeg, {"x", "3", "1E400"}, {}, kMissing},
        PolygonCase{kParallelogram, 0, kDeg, {"1E400", "3", "x"}, {}, kTooLarge},
        PolygonCase{kParallelogram, 1, kDeg, {"1E200", "1E200", "1"}, {}, kTooLarge}));

// The first row is (2 + 4) / 2 × 3 = 9. The 0.1 and 0.2 row must show 0.15 even though neither
// value is exact as a double. The 1E308 row fails because 1E308 + 1E308 is past the largest
// double.
INSTANTIATE_TEST_SUITE_P(
    Trapezoid, PolygonCalculations,
    ::testing::Values(PolygonCase{kTrapezoid, 0, kDeg, {"2", "4", "3"}, {"9"}, ""},
                      PolygonCase{kTrapezoid, 0, kDeg, {"1", "2", "0,5"}, {"0,75"}, "", ","},
                      PolygonCase{kTrapezoid, 0, kDeg, {"0.1", "0.2", "1"}, {"0.15"}, ""},
                      PolygonCase{kTrapezoid, 0, kDeg, {"2", "4", "0"}, {}, kNonPositive},
                      PolygonCase{kTrapezoid, 0, kDeg, {"2", "", "3"}, {}, kMissing},
                      PolygonCase{kTrapezoid, 0, kDeg, {"1E308", "1E308", "1"}, {}, kTooLarge}));

// Inputs: angle, d1, d2.
INSTANTIATE_TEST_SUITE_P(
    Quadrilateral, PolygonCalculations,
    ::testing::Values(PolygonCase{kQuadrilateral, 0, kDeg, {"90", "4", "3"}, {"6"}, ""},
                      PolygonCase{kQuadrilateral, 0, kDeg, {"30", "4", "3"}, {"3"}, ""},
                      PolygonCase{kQuadrilateral, 0, kRad, {"1.5707963267949", "4", "3"}, {"6"}, ""},
                      PolygonCase{kQuadrilateral, 0, kDeg, {"180", "4", "3"}, {"0"}, ""},
                      PolygonCase{kQuadrilateral, 0, kDeg, {"181", "4", "3"}, {}, kImpossible},
                      PolygonCase{kQuadrilateral, 0, kDeg, {"360", "4", "3"}, {}, kImpossible},
                      PolygonCase{kQuadrilateral, 0, kRad, {"4", "4", "3"}, {}, kImpossible},
                      PolygonCase{kQuadrilateral, 0, kDeg, {"360.000001", "4", "3"}, {}, kDegreeRange},
                      PolygonCase{kQuadrilateral, 0, kRad, {"6.3", "4", "3"}, {}, kRadianRange},
                      PolygonCase{kQuadrilateral, 0, kDeg, {"90", "0", "3"}, {}, kNonPositive},
                      PolygonCase{kQuadrilateral, 0, kDeg, {"-90", "4", "three"}, {}, kMissing},
                      PolygonCase{kQuadrilateral, 0, kDeg, {"90", "1E200", "1E200"}, {}, kTooLarge}));

// Inputs: count n, side a. Answers: perimeter, area, angle, diagonal.
INSTANTIATE_TEST_SUITE_P(
    RegularPolygon, PolygonCalculations,
    ::testing::Values(
        PolygonCase{kRegular, 0, kDeg, {"3", "1"}, {"3", "0.4330127019", "60", "Ei lävistäjää"}, ""},
        PolygonCase{kRegular, 0, kRad, {"3", "1"}, {"3", "0.4330127019", "1.0471975512", "Ei lävistäjää"}, ""},
        // A side with more decimals than the rounded diagonal is still a triangle's.
        PolygonCase{kRegular, 0, kDeg, {"3", "1.00000000000001"}, {"3", "0.4330127019", "60", "Ei lävistäjää"}, ""},
        PolygonCase{kRegular, 0, kDeg, {"4", "1"}, {"4", "1", "90", "1.4142135624"}, ""},
        PolygonCase{kRegular, 0, kDeg, {"5", "1"}, {"5", "1.7204774006", "108", "1.6180339887"}, ""},
        PolygonCase{kRegular, 0, kDeg, {"6", "2"}, {"12", "10.3923048454", "120", "4"}, ""},
        PolygonCase{kRegular, 0, kDeg, {"7", "1"}, {"7", "3.633912444", "128.5714285714", "2.2469796037"}, ""},
        PolygonCase{kRegular, 0, kDeg, {"4,0", "0,5"}, {"2", "0,25", "90", "0,7071067812"}, "", ","},
        PolygonCase{kRegular, 0, kDeg, {"2", "1"}, {}, kFewSides},
        PolygonCase{kRegular, 0, kDeg, {"4.5", "1"}, {}, kNotWhole},
        PolygonCase{kRegular, 0, kDeg, {"4,5", "1"}, {}, kNotWhole, ","},
        PolygonCase{kRegular, 0, kDeg, {"0", "1"}, {}, kNonPositive},
        PolygonCase{kRegular, 0, kDeg, {"2", "0"}, {}, kNonPositive},  // the positivity test comes first
        PolygonCase{kRegular, 0, kDeg, {"1E400", "x"}, {}, kMissing},  // the side is read first
        PolygonCase{kRegular, 0, kDeg, {"x", "0"}, {}, kMissing},
        PolygonCase{kRegular, 0, kDeg, {"4", "1E200"}, {}, kTooLarge},
        PolygonCase{kRegular, 0, kDeg, {"3", "1E300"}, {}, kTooLarge},
        PolygonCase{kRegular, 0, kDeg, {"4", "1E308"}, {}, kTooLarge}));  // the diagonal overflows

// The answers are left empty because only the clipboard of the raw outcome is compared. Lines are
// joined by "\r\n", and the numbers use the case's decimal sign. The triangle lists perimeter,
// area and angle only, while the square with side 0,5 adds its diagonal.
TEST(RegularPolygonClipboard, TheTriangleCopiesNoDiagonal)
{
    EXPECT_EQ(RunCase(PolygonCase{kRegular, 0, kDeg, {"3", "1"}, {}, ""}).clipboard,
              "Piiri: 3\r\nPinta-ala: 0.4330127019\r\nKulman suuruus: 60");
    EXPECT_EQ(RunCase(PolygonCase{kRegular, 0, kDeg, {"4", "0,5"}, {}, "", ","}).clipboard,
              "Piiri: 2\r\nPinta-ala: 0,25\r\nKulman suuruus: 90\r\nLävistäjän pituus: 0,7071067812");
}

// Switching to height mode (1) with an empty angle field writes 18101984 into it, hides that row
// and relabels the middle row. Switching back clears the field only when it holds that value, and
// restores the opening captions.
TEST(ParallelogramMode, HeightHidesTheAngleRowBehindThePlaceholder)
{
    const Calculator& p = CalculatorOf(kWindow, kParallelogram);
    // With the comma format, "18101984,0" reads as the same number as 18101984, so it is still
    // cleared when switching back.
    const NumberFormat comma{","};

    // Only the angle field is supplied, since it is the only field the switch reads or writes
    // here.
    const Outcome height = SwitchMode(p, 1, Fields{{"txtSuunnikasAlin", ""}}, comma);
    EXPECT_EQ(height.writes, (std::vector<FieldWrite>{{"txtSuunnikasAlin", "18101984"}}));
    // Comparing with false fails if the value is nullopt, so the layout must hide the field
    // explicitly.
    EXPECT_EQ(VisibilityIn(height.layout, "txtSuunnikasAlin"), false);
    EXPECT_EQ(VisibilityIn(height.layout, "lblSuunnikasAlin"), false);
    EXPECT_EQ(CaptionIn(height.layout, "lblSuunnikasKeskimmainen"), "&Korkeus h:");

    // Mode 0 is checked to show the row again and to restore both captions. This matches the
    // opening captions that ExpectModesNameRealControlsAndModeZeroRestoresTheStart requires. A
    // typed 30 is then left untouched by both switches.
    const Outcome angle = SwitchMode(p, 0, Fields{{"txtSuunnikasAlin", "18101984,0"}}, comma);
    EXPECT_EQ(angle.writes, (std::vector<FieldWrite>{{"txtSuunnikasAlin", ""}}));
    EXPECT_EQ(VisibilityIn(angle.layout, "txtSuunnikasAlin"), true);
    EXPECT_EQ(VisibilityIn(angle.layout, "lblSuunnikasAlin"), true);
    EXPECT_EQ(CaptionIn(angle.layout, "lblSuunnikasAlin"), "&Kulma ß:");
    EXPECT_EQ(CaptionIn(angle.layout, "lblSuunnikasKeskimmainen"), "Sivu &b:");

    // A typed angle survives both switches.
    for (int mode : {1, 0}) EXPECT_TRUE(SwitchMode(p, mode, Fields{{"txtSuunnikasAlin", "30"}}, comma).writes.empty());
}

// Page i must use formula frame i and explanation frame i. Only pages 1 and 2 have the singular
// caption, and only page 0 has option frames.
TEST(PolygonPages, MatchTheWindowStrip)
{
    const std::vector<Calculator> pages = PolygonCalculators();
    ASSERT_NO_FATAL_FAILURE(ExpectPagesMatchTheStrip(pages, kWindow));
    std::set<std::string> figures;
    for (size_t i = 0; i < pages.size(); ++i) {
        const Calculator& p = pages[i];
        SCOPED_TRACE(p.button);
        EXPECT_EQ(p.formulaFrame, static_cast<int>(i));
        EXPECT_EQ(p.explanationFrame, static_cast<int>(i));
        EXPECT_EQ(p.formulaCaption, i == 1 || i == 2 ? "Kaava" : "Kaavat");
        EXPECT_EQ(p.optionArray.empty(), i != 0);
        // rfind with position 0 looks only at the start of the name, so it returns 0 exactly when
        // the figure begins with "polygon_".
        EXPECT_EQ(p.figure.rfind("polygon_", 0), 0u);
        figures.insert(p.figure);
    }
    // The size of the set equals the page count only if no two pages share a figure.
    EXPECT_EQ(figures.size(), pages.size());
}

}  // namespace
}  // namespace kolvanti::polygon_tests
