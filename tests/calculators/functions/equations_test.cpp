// The quadratic, the cubic and the pair of linear equations.
#include "calculators/functions/functions.h"
#include "function_runs.h"

namespace kolvanti::function_tests {
namespace {

// A parameterised fixture with no state of its own. Each instantiation below supplies
// `FunctionCase` values, and every value runs once through `AnswersOrMessage`.
class Equations : public ::testing::TestWithParam<FunctionCase> {};

// `ExpectCase` runs the case and compares every answer field, the joined answer text and any
// error.
TEST_P(Equations, AnswersOrMessage) { ExpectCase(GetParam()); }

const std::string kQuadratic = "cmdToisenAsteenYhtalo";
const std::string kCubic = "cmdKolmannenAsteenYhtalo";
const std::string kPair = "cmdYhtalopari";

// The message for no real roots fills two answer fields. The joined text puts one space between
// the two parts.
const std::string kNoRoot1 = "Ei ratkaisua, koska";
const std::string kNoRoot2 = "paraabeli ei leikkaa x-akselia.";

// The larger-square-root root comes first. For 2x² + 3x − 2, D = 25, giving (−3 + 5)/4 = 0,5 and
// then (−3 − 5)/4 = −2. A double root fills both fields but appears once in the text. With a =
// "0,0", the zero-a error wins over the unreadable "x". The one case typed with points carries "."
// as its last argument.
INSTANTIATE_TEST_SUITE_P(
    Quadratic, Equations,
    ::testing::Values(FunctionCase{kQuadratic, {"1", "-3", "2"}, {"2", "1"}, "2 ja 1"},
                      FunctionCase{kQuadratic, {"2", "3", "-2"}, {"0,5", "-2"}, "0,5 ja -2"},
                      FunctionCase{kQuadratic, {"1", "2", "1"}, {"-1", "-1"}, "-1"},
                      FunctionCase{kQuadratic, {"1", "0", "1"}, {kNoRoot1, kNoRoot2}, kNoRoot1 + " " + kNoRoot2},
                      // Rounding noise in D (-5,6E-17) must not hide the double root.
                      FunctionCase{kQuadratic, {"0,1", "0,6", "0,9"}, {"-3", "-3"}, "-3"},
                      // A small D that is really there still gives two roots.
                      FunctionCase{
                          kQuadratic, {"1", "2", "0,9999999999"}, {"-0,99999", "-1,00001"}, "-0,99999 ja -1,00001"},
                      FunctionCase{kQuadratic, {"1.5", "0", "-1.5"}, {"1", "-1"}, "1 ja -1", {}, "."},
                      FunctionCase{kQuadratic, {"0,0", "x", "1"}, {}, "", Error("Kerroin a ei voi olla 0")},
                      FunctionCase{kQuadratic, {"1", "", "1"}, {}, "", Error(kMissing)},
                      FunctionCase{kQuadratic, {"1", "1E200", "1"}, {}, "", Error(kTooLarge)}));

// x³ − 6x² + 11x − 6 = (x−1)(x−2)(x−3) shows its roots as 1, 3, 2. A double root such as in
// (x−1)²(x+2) is listed once. The decimal cases are 3(x−5)²(x+5), (x−0,1)³ and 3(x−1,1)³, whose
// exact roots rounding noise must not move.
INSTANTIATE_TEST_SUITE_P(
    Cubic, Equations,
    ::testing::Values(FunctionCase{kCubic, {"1", "-6", "11", "-6"}, {"1", "3", "2"}, "1 ja 3 ja 2"},
                      FunctionCase{kCubic, {"2", "-4", "-22", "24"}, {"-3", "4", "1"}, "-3 ja 4 ja 1"},
                      FunctionCase{kCubic, {"1", "0", "-3", "2"}, {"-2", "1"}, "-2 ja 1"},
                      FunctionCase{kCubic, {"1", "-3", "3", "-1"}, {"1"}, "1"},
                      FunctionCase{kCubic, {"1", "0", "1", "1"}, {"-0,6823278038"}, "-0,6823278038"},
                      FunctionCase{kCubic, {"1", "0", "0", "-8"}, {"2"}, "2"},
                      FunctionCase{kCubic, {"1", "0", "0", "8"}, {"-2"}, "-2"},
                      // Decimal coefficients: noise in the discriminant, in p and in q must not
                      // lose the double root or move the triple one.
                      FunctionCase{kCubic, {"3", "-15", "-75", "375"}, {"-5", "5"}, "-5 ja 5"},
                      FunctionCase{kCubic, {"1", "-0,3", "0,03", "-0,001"}, {"0,1"}, "0,1"},
                      FunctionCase{kCubic, {"3", "-9,9", "10,89", "-3,993"}, {"1,1"}, "1,1"},
                      FunctionCase{kCubic, {"0", "x", "", "y"}, {}, "", Error("3. asteen yhtälössä a ei voi olla 0.")},
                      FunctionCase{kCubic, {"1", "0", "", "1"}, {}, "", Error(kMissing)},
                      FunctionCase{kCubic, {"1", "1E200", "0", "0"}, {}, "", Error(kTooLarge)}));

// Each equation reads as A·x + B·y = C and D·x + E·y = F. For x + y = 1 and x − 2y = 0, the
// solution is 2/3 and 1/3, shown to ten decimals. The coincident message quotes the first equation
// as typed, so " 0,3" leaves a double space. An unreadable "x" gives the missing-value error.
INSTANTIATE_TEST_SUITE_P(
    LinearPair, Equations,
    ::testing::Values(FunctionCase{kPair, {"1", "1", "3", "1", "-1", "1"}, {"2", "1"}, "2, 1"},
                      FunctionCase{kPair,
                                   {"1", "1", "1", "1", "-2", "0"},
                                   {"0,6666666667", "0,3333333333"},
                                   "0,6666666667, 0,3333333333"},
                      FunctionCase{kPair,
                                   {"2", "2", "4", "1", "1", "2"},
                                   {"Kaikki suoran 2x + 2y = 4", "pisteet toteuttavat yhtälöparin."},
                                   "Kaikki suoran 2x + 2y = 4 pisteet toteuttavat yhtälöparin."},
                      FunctionCase{kPair,
                                   {"1", "1", "1", "1", "1", "2"},
                                   {"Suorat ovat yhdensuuntaiset,", "yhtälöparilla ei ole ratkaisua."},
                                   "Suorat ovat yhdensuuntaiset, yhtälöparilla ei ole ratkaisua."},
                      // Decimal coefficients of parallel and of coincident lines.
                      FunctionCase{kPair,
                                   {"1,1", "0,3", "1", "3,3", "0,9", "4"},
                                   {"Suorat ovat yhdensuuntaiset,", "yhtälöparilla ei ole ratkaisua."},
                                   "Suorat ovat yhdensuuntaiset, yhtälöparilla ei ole ratkaisua."},
                      FunctionCase{kPair,
                                   {"1,1", " 0,3", "1", "3,3", "0,9", "3"},
                                   {"Kaikki suoran 1,1x +  0,3y = 1", "pisteet toteuttavat yhtälöparin."},
                                   "Kaikki suoran 1,1x +  0,3y = 1 pisteet toteuttavat yhtälöparin."},
                      FunctionCase{kPair, {"1", "x", "3", "1", "-1", "1"}, {}, "", Error(kMissing)},
                      FunctionCase{kPair, {"1", "1", "", "1", "-1", "1"}, {}, "", Error(kMissing)},
                      FunctionCase{kPair, {"1E200", "1E200", "1", "1E200", "-1E200", "1"}, {}, "", Error(kTooLarge)}));

// Rows 2 and 3 of the cubic show as many roots as it has; a failure leaves them.
TEST(CubicRows, FollowTheNumberOfRoots)
{
    // Expected layout changes: the label and the text box of rows 2 and 3, each with the given
    // flag, listed in this order.
    auto rows = [](bool second, bool third) {
        return std::vector<LayoutChange>{{"lblKolmannenAsteenYhtaloVastaus2", second, std::nullopt},
                                         {"txtKolmannenAsteenYhtaloVastaus2", second, std::nullopt},
                                         {"lblKolmannenAsteenYhtaloVastaus3", third, std::nullopt},
                                         {"txtKolmannenAsteenYhtaloVastaus3", third, std::nullopt}};
    };
    // Three distinct roots show both rows. The double-root cubic shows only row 2.
    EXPECT_EQ(RunCase(FunctionCase{kCubic, {"1", "-6", "11", "-6"}}).layout, rows(true, true));
    EXPECT_EQ(RunCase(FunctionCase{kCubic, {"1", "0", "-3", "2"}}).layout, rows(true, false));
    // A triple root and a single real root both hide rows 2 and 3.
    EXPECT_EQ(RunCase(FunctionCase{kCubic, {"1", "-3", "3", "-1"}}).layout, rows(false, false));
    EXPECT_EQ(RunCase(FunctionCase{kCubic, {"1", "0", "1", "1"}}).layout, rows(false, false));
    // With a = 0 the run fails, and no layout change is made.
    EXPECT_TRUE(RunCase(FunctionCase{kCubic, {"0", "1", "1", "1"}}).layout.empty());
}

// A negative radicand gives the negative real root. The results are compared exactly, so −8 must
// give −2.0 with no rounding.
TEST(CubeRoot, IsRealForNegativeRadicands)
{
    EXPECT_EQ(functions::CubeRoot(-8).value(), -2.0);
    EXPECT_EQ(functions::CubeRoot(27).value(), 3.0);
    EXPECT_EQ(functions::CubeRoot(0).value(), 0.0);
}

} // namespace
} // namespace kolvanti::function_tests
