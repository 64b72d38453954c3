/*
 * Tests converting between text and numbers. ReadNumber accepts only a whole plain number in the
 * format's separator; it throws TypeMismatch for anything else and Overflow past the double range.
 * ReadNumberLenient takes whatever leading number it can and never throws. RoundDecimals rounds
 * from the 15-digit decimal, and DisplayNumber picks plain or exponent form by magnitude.
 */
#include "core/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/errors.h"

namespace kolvanti {
namespace {

const NumberFormat kComma{","};
const NumberFormat kDot{"."};

struct ReadCase {
    const char* text;
    const NumberFormat* format;
    // Unused by the rejection table, which only checks the thrown code.
    double expected;
};

TEST(ReadNumber, AcceptsPlainNumbersInTheLocaleForm)
{
    const ReadCase cases[] = {
        {"5", &kComma, 5},        {"  -2,5  ", &kComma, -2.5}, {"+3", &kComma, 3},    {",5", &kComma, 0.5},
        {"5,", &kComma, 5},       {"1E3", &kComma, 1000},      {"2,5e-1", &kComma, 0.25}, {"1e+2", &kDot, 100},
        {"0.125", &kDot, 0.125},  {"\t7\t", &kDot, 7},          {"1E-400", &kDot, 0},  {"-0", &kDot, 0},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(ReadNumber(c.text, *c.format).value(), c.expected) << c.text;
    }
}

TEST(ReadNumber, RejectsAnythingElseWithTypeMismatch)
{
    const ReadCase cases[] = {
        {"", &kComma, 0},      {"   ", &kComma, 0},   {"-", &kComma, 0},      {"1e", &kComma, 0},
        {"1,2,3", &kComma, 0}, {"0.5", &kComma, 0},   {"0,5", &kDot, 0},      {"inf", &kDot, 0},
        {"nan", &kDot, 0},     {"0x10", &kDot, 0},    {"1 000", &kDot, 0},    {"1,000.5", &kDot, 0},
        {",", &kComma, 0},     {"5abc", &kDot, 0},    {"--5", &kDot, 0},      {"1e5.5", &kDot, 0},
    };
    for (const auto& c : cases) {
        try {
            ReadNumber(c.text, *c.format);
            ADD_FAILURE() << "accepted: '" << c.text << "'";
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.code, ErrorCode::TypeMismatch) << c.text;
        }
    }
}

TEST(ReadNumber, NumbersBeyondTheDoubleRangeOverflow)
{
    // The exponent decides before any rational is built: a nine-digit one costs nothing.
    for (const char* text : {"1E400", "-1E400", "1e99999", "1.8E308", "1E999999999", "0.0001E999999999"}) {
        try {
            ReadNumber(text, kDot);
            ADD_FAILURE() << text;
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.code, ErrorCode::Overflow) << text;
        }
    }
}

TEST(ReadNumberLenient, ReadsTheLeadingNumberAndNeverFails)
{
    const ReadCase cases[] = {
        {"0,5", &kComma, 0.5},   {"0.5", &kComma, 0.5},   {"1 2 3", &kDot, 123},   {"12abc", &kDot, 12},
        {"abc", &kDot, 0},       {"", &kDot, 0},          {"-", &kDot, 0},         {"1e", &kDot, 1},
        {"1.2.3", &kDot, 1.2},   {" - 4 . 5", &kDot, -4.5}, {"2E3x", &kDot, 2000}, {"1,5", &kDot, 1},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(ReadNumberLenient(c.text, *c.format).value(), c.expected) << c.text;
    }
    // Past the range, the lenient reader gives infinity instead of throwing.
    EXPECT_TRUE(std::isinf(ReadNumberLenient("1E400", kDot).value()));
    EXPECT_TRUE(std::isinf(ReadNumberLenient("1E999999999", kDot).value()));
}

TEST(RoundDecimals, RoundsThe15DigitDecimalHalvesAwayFromZero)
{
    struct Case {
        double x;
        int n;
        double expected;
    } const cases[] = {
        {2.675, 2, 2.68},
        {-2.675, 2, -2.68},
        {1.00000000000004, 12, 1},
        {0.1 + 0.2, 10, 0.3},
        {0.00000000004, 10, 0},
        {0.00000000005, 10, 0.0000000001},
        {89.99999999999999, 10, 90},
        {4.21637021355784, 10, 4.2163702136},
        {9.99999999999, 10, 10},  // the carry runs through every digit
        {0.99999999999999, 10, 1},
        {123456789012345678.0, 10, 123456789012346000.0},
        {1e300, 10, 1e300},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RoundDecimals(c.x, c.n), c.expected) << c.x << " to " << c.n;
    }
}

TEST(DisplayNumber, PlainBetweenTenToTheMinusTenAndTenToTheFifteen)
{
    struct Case {
        double x;
        const NumberFormat* format;
        const char* expected;
    } const cases[] = {
        {0, &kComma, "0"},
        {-0.0, &kComma, "0"},
        {5, &kComma, "5"},
        {-2.5, &kComma, "-2,5"},
        {1.5, &kDot, "1.5"},
        {0.3, &kComma, "0,3"},
        {1e-10, &kComma, "0,0000000001"},
        {1234567.25, &kDot, "1234567.25"},
        {999999999999999, &kDot, "999999999999999"},
        {1e15, &kDot, "1E+15"},
        {1.5e-11, &kComma, "1,5E-11"},
        {-1.23e20, &kDot, "-1.23E+20"},
        {1e300, &kDot, "1E+300"},
        {1.0 / 3, &kDot, "0.333333333333333"},
        {100, &kDot, "100"},
    };
    for (const auto& c : cases) {
        // Each double is wrapped with bound |x| so it displays like an exact-sized value. Plain
        // form covers 1e-10 <= |x| < 1e15, exponent form everything else, and -0 shows as "0".
        EXPECT_EQ(DisplayNumber(Real::Computed(c.x, std::fabs(c.x)), *c.format), c.expected) << c.x;
    }
}

}  // namespace
}  // namespace kolvanti
