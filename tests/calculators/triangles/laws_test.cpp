// Pythagoras, the cosine law and the sine law.
#include "calculators/run.h"
#include "triangle_runs.h"

namespace kolvanti::triangle_tests {
namespace {

// Each TriangleCase in the instantiations below becomes one test.
class TriangleLaws : public ::testing::TestWithParam<TriangleCase> {};

// ExpectCase runs the case on its page and checks the answers or the message.
TEST_P(TriangleLaws, AnswersOrMessage) { ExpectCase(GetParam()); }

// The buttons name the pages. Each case selects its page through one of these names.
const std::string kPy = "cmdPythagoraanLause";
const std::string kCos = "cmdKosinilause";
const std::string kSin = "cmdSinilause";

// Mode 0 takes the legs: 3, 4 give hypotenuse √(9+16) = 5 and area 3·4/2 = 6. Mode 1 takes a leg
// and the hypotenuse: √(25−9) = 4, and the area is again 6. The "," case shows surrounding blanks
// are accepted: √(2.25+4) = 2.5, with area 1.5. 1E400 already overflows when it is read, while
// 1E200 only overflows once it is squared.
INSTANTIATE_TEST_SUITE_P(
    Pythagoras, TriangleLaws,
    ::testing::Values(
        TriangleCase({.button = kPy, .inputs = {"3", "4"}, .answers = {"5", "6"}}),
        TriangleCase({.button = kPy, .mode = 1, .inputs = {"3", "5"}, .answers = {"4", "6"}}),
        TriangleCase({.button = kPy, .mode = 1, .inputs = {"3", "3"}, .answers = {"0", "0"}}), // c = a: a flat
                                                                                               // triangle, not an error
        TriangleCase({.button = kPy,
                      .mode = 1,
                      .inputs = {"5", "3"},
                      .answers = {},
                      .message = kInvalid}), // hypotenuse shorter than the leg
        TriangleCase({.button = kPy, .inputs = {" 1,5 ", "2"}, .answers = {"2,5", "1,5"}, .decimalSign = ","}),
        TriangleCase({.button = kPy,
                      .inputs = {"1.5", "2"},
                      .answers = {},
                      .message = kMissing,
                      .decimalSign = ","}), // "." is no decimal sign there
        TriangleCase({.button = kPy, .inputs = {"0", "4"}, .answers = {}, .message = kNonPositive}),
        TriangleCase({.button = kPy, .mode = 1, .inputs = {"3", "-5"}, .answers = {}, .message = kNonPositive}),
        TriangleCase({.button = kPy,
                      .inputs = {"-1", "x"},
                      .answers = {},
                      .message = kMissing}), // a bad text wins over a non-positive one
        TriangleCase({.button = kPy, .inputs = {"", "4"}, .answers = {}, .message = kMissing}),
        TriangleCase(
            {.button = kPy, .inputs = {"1E200", "1"}, .answers = {}, .message = kTooLarge}), // squaring overflows
        TriangleCase({.button = kPy, .inputs = {"1E400", "1"}, .answers = {}, .message = kTooLarge})));

// Mode 0 takes the angle, b and c, and gives a = √(b²+c²−2bc·cos α). At 360° this is √(25−24) = 1.
// The angle must be above 0 and at most 360°, or the radian value 6.28318530717958; 360.000001 and
// 6.3 are out of range. Mode 1 takes three sides and gives the angle opposite the first: 5, 3, 4
// gives 90. A side of 8 exceeds 3 + 4 and is rejected as invalid.
INSTANTIATE_TEST_SUITE_P(
    CosineLaw, TriangleLaws,
    ::testing::Values(
        TriangleCase({.button = kCos, .inputs = {"90", "3", "4"}, .answers = {"5"}}), // cos 90° is not exactly 0
        TriangleCase({.button = kCos, .inputs = {"360", "3", "4"}, .answers = {"1"}}),
        TriangleCase({.button = kCos, .unit = kRad, .inputs = {"6.28318530717958", "3", "4"}, .answers = {"1"}}),
        TriangleCase({.button = kCos, .unit = kRad, .inputs = {"1.570796326794895", "3", "4"}, .answers = {"5"}}),
        TriangleCase({.button = kCos, .inputs = {"360.000001", "3", "4"}, .answers = {}, .message = kDegreeRange}),
        TriangleCase(
            {.button = kCos, .unit = kRad, .inputs = {"6.3", "3", "4"}, .answers = {}, .message = kRadianRange}),
        TriangleCase({.button = kCos, .inputs = {"0", "3", "4"}, .answers = {}, .message = kNonPositive}),
        TriangleCase({.button = kCos, .mode = 1, .inputs = {"5", "3", "4"}, .answers = {"90"}}),
        TriangleCase({.button = kCos, .mode = 1, .inputs = {"7", "3", "4"}, .answers = {"180"}}), // a = b + c: cosine
                                                                                                  // rounds to -1
        TriangleCase({.button = kCos, .mode = 1, .unit = kRad, .inputs = {"7", "3", "4"}, .answers = {"3.1415926536"}}),
        TriangleCase({.button = kCos, .mode = 1, .inputs = {"8", "3", "4"}, .answers = {}, .message = kInvalid}),
        TriangleCase({.button = kCos, .mode = 1, .inputs = {"3", "", "4"}, .answers = {}, .message = kMissing}),
        TriangleCase({.button = kCos, .mode = 1, .inputs = {"1E200", "3", "4"}, .answers = {}, .message = kTooLarge})));

// Mode 0 takes two angles and the side opposite the first: b = 1·sin 90°/sin 30° = 2. Mode 1 takes
// that side, the other side and its opposite angle: sin β = 1·sin 90°/2 = 0.5, so β = 30. Angles
// that sum past 180°, or a sine of 270° that turns negative, give kImpossible.
INSTANTIATE_TEST_SUITE_P(
    SineLaw, TriangleLaws,
    ::testing::Values(
        TriangleCase({.button = kSin, .inputs = {"30", "90", "1"}, .answers = {"2"}}),
        TriangleCase({.button = kSin,
                      .unit = kRad,
                      .inputs = {"0.5235987755982988", "1.570796326794895", "1"},
                      .answers = {"2"}}),
        TriangleCase({.button = kSin, .mode = 1, .inputs = {"2", "1", "90"}, .answers = {"30"}}),
        TriangleCase({.button = kSin,
                      .mode = 1,
                      .unit = kRad,
                      .inputs = {"2", "1", "1.570796326794895"},
                      .answers = {"0.5235987756"}}),
        TriangleCase(
            {.button = kSin, .mode = 1, .inputs = {"1", "2", "90"}, .answers = {}, .message = kInvalid}), // b sin µ > a
        TriangleCase({.button = kSin, .inputs = {"400", "90", "1"}, .answers = {}, .message = kDegreeRange}),
        TriangleCase({.button = kSin, .inputs = {"30", "400", "1"}, .answers = {}, .message = kDegreeRange}),
        TriangleCase({.button = kSin,
                      .mode = 1,
                      .unit = kRad,
                      .inputs = {"2", "1", "7"},
                      .answers = {},
                      .message = kRadianRange}),
        // A side or an angle that would come out negative is no triangle.
        TriangleCase({.button = kSin, .inputs = {"30", "200", "1"}, .answers = {}, .message = kImpossible}),
        TriangleCase({.button = kSin, .inputs = {"200", "30", "1"}, .answers = {}, .message = kImpossible}),
        TriangleCase({.button = kSin, .mode = 1, .inputs = {"2", "1", "270"}, .answers = {}, .message = kImpossible}),
        TriangleCase({.button = kSin, .inputs = {"30", "90", "-1"}, .answers = {}, .message = kNonPositive}),
        TriangleCase({.button = kSin, .inputs = {"30", "90", "1E400"}, .answers = {}, .message = kTooLarge})));

// The first caption changes with the mode, "Hypotenuusa" in mode 0 and "Kateetti" in mode 1. The
// copied numbers use the case's decimal sign.
TEST(TriangleLawsClipboard, TwoAnswersGoAsCaptionedLines)
{
    // Only the clipboard of the outcome is checked, so no answers are listed.
    const Outcome hyp = RunCase(TriangleCase({.button = kPy, .inputs = {"3", "4"}, .answers = {}}));
    EXPECT_EQ(hyp.clipboard, "Hypotenuusa: 5\r\nPinta-ala: 6");
    const Outcome leg = RunCase(TriangleCase({.button = kPy, .mode = 1, .inputs = {"3", "5"}, .answers = {}}));
    EXPECT_EQ(leg.clipboard, "Kateetti: 4\r\nPinta-ala: 6");
    const Outcome comma =
        RunCase(TriangleCase({.button = kPy, .inputs = {"1,5", "2"}, .answers = {}, .decimalSign = ","}));
    EXPECT_EQ(comma.clipboard, "Hypotenuusa: 2,5\r\nPinta-ala: 1,5");
}

// The outcome must write nothing and show exactly one message. That message has the error title,
// the critical icon and the text "11 " followed by StandardErrorDescription(11).
TEST(TriangleLawsErrors, DivisionByZeroShowsTheStandardDescription)
{
    // The squares underflow to 0, so the cosine becomes 0 / 0.
    const Outcome out =
        RunCase(TriangleCase({.button = kCos, .mode = 1, .inputs = {"1E-200", "1E-200", "1E-200"}, .answers = {}}));
    // No answer may be written before the failure is reported.
    EXPECT_TRUE(out.writes.empty());
    EXPECT_EQ(out.messages,
              (std::vector<Message>{{kErrorTitle, MessageIcon::Critical, "11 " + StandardErrorDescription(11)}}));
}

} // namespace
} // namespace kolvanti::triangle_tests
