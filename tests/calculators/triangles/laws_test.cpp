// Pythagoras, the cosine law and the sine law.
#include "calculators/run.h"
#include "triangle_runs.h"

namespace kolvanti::triangle_tests {
namespace {

class TriangleLaws : public ::testing::TestWithParam<TriangleCase> {};

TEST_P(TriangleLaws, AnswersOrMessage) { ExpectCase(GetParam()); }

const std::string kPy = "cmdPythagoraanLause";
const std::string kCos = "cmdKosinilause";
const std::string kSin = "cmdSinilause";

INSTANTIATE_TEST_SUITE_P(
    Pythagoras, TriangleLaws,
    ::testing::Values(
        TriangleCase{kPy, 0, kDeg, {"3", "4"}, {"5", "6"}, ""},
        TriangleCase{kPy, 1, kDeg, {"3", "5"}, {"4", "6"}, ""},
        TriangleCase{kPy, 1, kDeg, {"3", "3"}, {"0", "0"}, ""},  // c = a: a flat triangle, not an error
        TriangleCase{kPy, 1, kDeg, {"5", "3"}, {}, kInvalid},    // hypotenuse shorter than the leg
        TriangleCase{kPy, 0, kDeg, {" 1,5 ", "2"}, {"2,5", "1,5"}, "", ","},
        TriangleCase{kPy, 0, kDeg, {"1.5", "2"}, {}, kMissing, ","},  // "." is no decimal sign there
        TriangleCase{kPy, 0, kDeg, {"0", "4"}, {}, kNonPositive},
        TriangleCase{kPy, 1, kDeg, {"3", "-5"}, {}, kNonPositive},
        TriangleCase{kPy, 0, kDeg, {"-1", "x"}, {}, kMissing},  // a bad text wins over a non-positive one
        TriangleCase{kPy, 0, kDeg, {"", "4"}, {}, kMissing},
        TriangleCase{kPy, 0, kDeg, {"1E200", "1"}, {}, kTooLarge},  // squaring overflows
        TriangleCase{kPy, 0, kDeg, {"1E400", "1"}, {}, kTooLarge}));

INSTANTIATE_TEST_SUITE_P(
    CosineLaw, TriangleLaws,
    ::testing::Values(
        TriangleCase{kCos, 0, kDeg, {"90", "3", "4"}, {"5"}, ""},  // cos 90° is not exactly 0
        TriangleCase{kCos, 0, kDeg, {"360", "3", "4"}, {"1"}, ""},
        TriangleCase{kCos, 0, kRad, {"6.28318530717958", "3", "4"}, {"1"}, ""},
        TriangleCase{kCos, 0, kRad, {"1.570796326794895", "3", "4"}, {"5"}, ""},
        TriangleCase{kCos, 0, kDeg, {"360.000001", "3", "4"}, {}, kDegreeRange},
        TriangleCase{kCos, 0, kRad, {"6.3", "3", "4"}, {}, kRadianRange},
        TriangleCase{kCos, 0, kDeg, {"0", "3", "4"}, {}, kNonPositive},
        TriangleCase{kCos, 1, kDeg, {"5", "3", "4"}, {"90"}, ""},
        TriangleCase{kCos, 1, kDeg, {"7", "3", "4"}, {"180"}, ""},  // a = b + c: cosine rounds to -1
        TriangleCase{kCos, 1, kRad, {"7", "3", "4"}, {"3.1415926536"}, ""},
        TriangleCase{kCos, 1, kDeg, {"8", "3", "4"}, {}, kInvalid},
        TriangleCase{kCos, 1, kDeg, {"3", "", "4"}, {}, kMissing},
        TriangleCase{kCos, 1, kDeg, {"1E200", "3", "4"}, {}, kTooLarge}));

INSTANTIATE_TEST_SUITE_P(
    SineLaw, TriangleLaws,
    ::testing::Values(
        TriangleCase{kSin, 0, kDeg, {"30", "90", "1"}, {"2"}, ""},
        TriangleCase{kSin, 0, kRad, {"0.5235987755982988", "1.570796326794895", "1"}, {"2"}, ""},
        TriangleCase{kSin, 1, kDeg, {"2", "1", "90"}, {"30"}, ""},
        TriangleCase{kSin, 1, kRad, {"2", "1", "1.570796326794895"}, {"0.5235987756"}, ""},
        TriangleCase{kSin, 1, kDeg, {"1", "2", "90"}, {}, kInvalid},  // b sin µ > a
        TriangleCase{kSin, 0, kDeg, {"400", "90", "1"}, {}, kDegreeRange},
        TriangleCase{kSin, 0, kDeg, {"30", "400", "1"}, {}, kDegreeRange},
        TriangleCase{kSin, 1, kRad, {"2", "1", "7"}, {}, kRadianRange},
        // A side or an angle that would come out negative is no triangle.
        TriangleCase{kSin, 0, kDeg, {"30", "200", "1"}, {}, kImpossible},
        TriangleCase{kSin, 0, kDeg, {"200", "30", "1"}, {}, kImpossible},
        TriangleCase{kSin, 1, kDeg, {"2", "1", "270"}, {}, kImpossible},
        TriangleCase{kSin, 0, kDeg, {"30", "90", "-1"}, {}, kNonPositive},
        TriangleCase{kSin, 0, kDeg, {"30", "90", "1E400"}, {}, kTooLarge}));

TEST(TriangleLawsClipboard, TwoAnswersGoAsCaptionedLines)
{
    const Outcome hyp = RunCase(TriangleCase{kPy, 0, kDeg, {"3", "4"}, {}, ""});
    EXPECT_EQ(hyp.clipboard, "Hypotenuusa: 5\r\nPinta-ala: 6");
    const Outcome leg = RunCase(TriangleCase{kPy, 1, kDeg, {"3", "5"}, {}, ""});
    EXPECT_EQ(leg.clipboard, "Kateetti: 4\r\nPinta-ala: 6");
    const Outcome comma = RunCase(TriangleCase{kPy, 0, kDeg, {"1,5", "2"}, {}, "", ","});
    EXPECT_EQ(comma.clipboard, "Hypotenuusa: 2,5\r\nPinta-ala: 1,5");
}

TEST(TriangleLawsErrors, DivisionByZeroShowsTheStandardDescription)
{
    // The squares underflow to 0, so the cosine becomes 0 / 0.
    const Outcome out = RunCase(TriangleCase{kCos, 1, kDeg, {"1E-200", "1E-200", "1E-200"}, {}, ""});
    EXPECT_TRUE(out.writes.empty());
    EXPECT_EQ(out.messages,
              (std::vector<Message>{{kErrorTitle, MessageIcon::Critical, "11 " + StandardErrorDescription(11)}}));
}

}  // namespace
}  // namespace kolvanti::triangle_tests
