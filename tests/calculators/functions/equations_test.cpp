// The quadratic, the cubic and the pair of linear equations.
#include "calculators/functions/functions.h"
#include "function_runs.h"

namespace kolvanti::function_tests {
namespace {

class Equations : public ::testing::TestWithParam<FunctionCase> {};

TEST_P(Equations, AnswersOrMessage) { ExpectCase(GetParam()); }

const std::string kQuadratic = "cmdToisenAsteenYhtalo";
const std::string kCubic = "cmdKolmannenAsteenYhtalo";
const std::string kPair = "cmdYhtalopari";

const std::string kNoRoot1 = "Ei ratkaisua, koska";
const std::string kNoRoot2 = "paraabeli ei leikkaa x-akselia.";

INSTANTIATE_TEST_SUITE_P(
    Quadratic, Equations,
    ::testing::Values(
        FunctionCase({.button = kQuadratic, .inputs = {"1", "-3", "2"}, .answers = {"2", "1"}, .clipboard = "2 ja 1"}),
        FunctionCase(
            {.button = kQuadratic, .inputs = {"2", "3", "-2"}, .answers = {"0,5", "-2"}, .clipboard = "0,5 ja -2"}),
        FunctionCase({.button = kQuadratic, .inputs = {"1", "2", "1"}, .answers = {"-1", "-1"}, .clipboard = "-1"}),
        FunctionCase({.button = kQuadratic,
                      .inputs = {"1", "0", "1"},
                      .answers = {kNoRoot1, kNoRoot2},
                      .clipboard = kNoRoot1 + " " + kNoRoot2}),
        // Rounding noise in D (-5,6E-17) must not hide the double root.
        FunctionCase(
            {.button = kQuadratic, .inputs = {"0,1", "0,6", "0,9"}, .answers = {"-3", "-3"}, .clipboard = "-3"}),
        // A small D that is really there still gives two roots.
        FunctionCase({.button = kQuadratic,
                      .inputs = {"1", "2", "0,9999999999"},
                      .answers = {"-0,99999", "-1,00001"},
                      .clipboard = "-0,99999 ja -1,00001"}),
        FunctionCase({.button = kQuadratic,
                      .inputs = {"1.5", "0", "-1.5"},
                      .answers = {"1", "-1"},
                      .clipboard = "1 ja -1",
                      .message = {},
                      .decimalSign = "."}),
        FunctionCase({.button = kQuadratic,
                      .inputs = {"0,0", "x", "1"},
                      .answers = {},
                      .message = Error("Kerroin a ei voi olla 0")}),
        FunctionCase({.button = kQuadratic, .inputs = {"1", "", "1"}, .answers = {}, .message = Error(kMissing)}),
        FunctionCase(
            {.button = kQuadratic, .inputs = {"1", "1E200", "1"}, .answers = {}, .message = Error(kTooLarge)})));

INSTANTIATE_TEST_SUITE_P(
    Cubic, Equations,
    ::testing::Values(
        FunctionCase({.button = kCubic,
                      .inputs = {"1", "-6", "11", "-6"},
                      .answers = {"1", "3", "2"},
                      .clipboard = "1 ja 3 ja 2"}),
        FunctionCase({.button = kCubic,
                      .inputs = {"2", "-4", "-22", "24"},
                      .answers = {"-3", "4", "1"},
                      .clipboard = "-3 ja 4 ja 1"}),
        FunctionCase(
            {.button = kCubic, .inputs = {"1", "0", "-3", "2"}, .answers = {"-2", "1"}, .clipboard = "-2 ja 1"}),
        FunctionCase({.button = kCubic, .inputs = {"1", "-3", "3", "-1"}, .answers = {"1"}, .clipboard = "1"}),
        FunctionCase({.button = kCubic,
                      .inputs = {"1", "0", "1", "1"},
                      .answers = {"-0,6823278038"},
                      .clipboard = "-0,6823278038"}),
        FunctionCase({.button = kCubic, .inputs = {"1", "0", "0", "-8"}, .answers = {"2"}, .clipboard = "2"}),
        FunctionCase({.button = kCubic, .inputs = {"1", "0", "0", "8"}, .answers = {"-2"}, .clipboard = "-2"}),
        // Decimal coefficients: noise in the discriminant, in p and in q must not
        // lose the double root or move the triple one.
        FunctionCase(
            {.button = kCubic, .inputs = {"3", "-15", "-75", "375"}, .answers = {"-5", "5"}, .clipboard = "-5 ja 5"}),
        FunctionCase(
            {.button = kCubic, .inputs = {"1", "-0,3", "0,03", "-0,001"}, .answers = {"0,1"}, .clipboard = "0,1"}),
        FunctionCase(
            {.button = kCubic, .inputs = {"3", "-9,9", "10,89", "-3,993"}, .answers = {"1,1"}, .clipboard = "1,1"}),
        FunctionCase({.button = kCubic,
                      .inputs = {"0", "x", "", "y"},
                      .answers = {},
                      .message = Error("3. asteen yhtälössä a ei voi olla 0.")}),
        FunctionCase({.button = kCubic, .inputs = {"1", "0", "", "1"}, .answers = {}, .message = Error(kMissing)}),
        FunctionCase(
            {.button = kCubic, .inputs = {"1", "1E200", "0", "0"}, .answers = {}, .message = Error(kTooLarge)})));

INSTANTIATE_TEST_SUITE_P(
    LinearPair, Equations,
    ::testing::Values(
        FunctionCase(
            {.button = kPair, .inputs = {"1", "1", "3", "1", "-1", "1"}, .answers = {"2", "1"}, .clipboard = "2, 1"}),
        FunctionCase({.button = kPair,
                      .inputs = {"1", "1", "1", "1", "-2", "0"},
                      .answers = {"0,6666666667", "0,3333333333"},
                      .clipboard = "0,6666666667, 0,3333333333"}),
        FunctionCase({.button = kPair,
                      .inputs = {"2", "2", "4", "1", "1", "2"},
                      .answers = {"Kaikki suoran 2x + 2y = 4", "pisteet toteuttavat yhtälöparin."},
                      .clipboard = "Kaikki suoran 2x + 2y = 4 pisteet toteuttavat yhtälöparin."}),
        FunctionCase({.button = kPair,
                      .inputs = {"1", "1", "1", "1", "1", "2"},
                      .answers = {"Suorat ovat yhdensuuntaiset,", "yhtälöparilla ei ole ratkaisua."},
                      .clipboard = "Suorat ovat yhdensuuntaiset, yhtälöparilla ei ole ratkaisua."}),
        // Decimal coefficients of parallel and of coincident lines.
        FunctionCase({.button = kPair,
                      .inputs = {"1,1", "0,3", "1", "3,3", "0,9", "4"},
                      .answers = {"Suorat ovat yhdensuuntaiset,", "yhtälöparilla ei ole ratkaisua."},
                      .clipboard = "Suorat ovat yhdensuuntaiset, yhtälöparilla ei ole ratkaisua."}),
        FunctionCase({.button = kPair,
                      .inputs = {"1,1", " 0,3", "1", "3,3", "0,9", "3"},
                      .answers = {"Kaikki suoran 1,1x +  0,3y = 1", "pisteet toteuttavat yhtälöparin."},
                      .clipboard = "Kaikki suoran 1,1x +  0,3y = 1 pisteet toteuttavat yhtälöparin."}),
        FunctionCase(
            {.button = kPair, .inputs = {"1", "x", "3", "1", "-1", "1"}, .answers = {}, .message = Error(kMissing)}),
        FunctionCase(
            {.button = kPair, .inputs = {"1", "1", "", "1", "-1", "1"}, .answers = {}, .message = Error(kMissing)}),
        FunctionCase({.button = kPair,
                      .inputs = {"1E200", "1E200", "1", "1E200", "-1E200", "1"},
                      .answers = {},
                      .message = Error(kTooLarge)})));

// Rows 2 and 3 of the cubic show as many roots as it has; a failure leaves them.
TEST(CubicRows, FollowTheNumberOfRoots)
{
    auto rows = [](bool second, bool third) {
        return std::vector<LayoutChange>{{"lblKolmannenAsteenYhtaloVastaus2", second, std::nullopt},
                                         {"txtKolmannenAsteenYhtaloVastaus2", second, std::nullopt},
                                         {"lblKolmannenAsteenYhtaloVastaus3", third, std::nullopt},
                                         {"txtKolmannenAsteenYhtaloVastaus3", third, std::nullopt}};
    };
    EXPECT_EQ(RunCase(FunctionCase({.button = kCubic, .inputs = {"1", "-6", "11", "-6"}})).layout, rows(true, true));
    EXPECT_EQ(RunCase(FunctionCase({.button = kCubic, .inputs = {"1", "0", "-3", "2"}})).layout, rows(true, false));
    EXPECT_EQ(RunCase(FunctionCase({.button = kCubic, .inputs = {"1", "-3", "3", "-1"}})).layout, rows(false, false));
    EXPECT_EQ(RunCase(FunctionCase({.button = kCubic, .inputs = {"1", "0", "1", "1"}})).layout, rows(false, false));
    EXPECT_TRUE(RunCase(FunctionCase({.button = kCubic, .inputs = {"0", "1", "1", "1"}})).layout.empty());
}

TEST(CubeRoot, IsRealForNegativeRadicands)
{
    EXPECT_EQ(functions::CubeRoot(-8).value(), -2.0);
    EXPECT_EQ(functions::CubeRoot(27).value(), 3.0);
    EXPECT_EQ(functions::CubeRoot(0).value(), 0.0);
}

} // namespace
} // namespace kolvanti::function_tests
