// The number type: which results stay exact, the error scale B of the others,
// the zero rule every decision rests on, and the correctly rounded doubles.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <string>

#include "core/angles.h"
#include "core/exact.h"
#include "core/number_text.h"
#include "core/real.h"

namespace kolvanti {
namespace {

const NumberFormat kDot{"."};
const NumberFormat kComma{","};
constexpr double kInf = std::numeric_limits<double>::infinity();

// Reads strict text with a dot separator, the way a typed entry is read; such readings come back
// as exact rationals.
Real Typed(const char* text) { return ReadNumber(text, kDot); }

// Reduces the parsed fraction, because comparing mpq_class values needs canonical form, and a
// string-built value is not reduced on its own.
mpq_class Q(const char* text)
{
    mpq_class q(text);
    q.canonicalize();
    return q;
}

TEST(ExactNumbers, TypedDecimalsLiteralsAndTheirArithmeticStayExact)
{
    struct Case {
        const char* name;
        std::function<Real()> make;
        // A nullptr here means the result must be inexact.
        const char* exact;  // nullptr: inexact
    } const cases[] = {
        {"typed 0.1", [] { return Typed("0.1"); }, "1/10"},
        {"typed with exponent", [] { return Typed("1E-3"); }, "1/1000"},
        {"typed -0", [] { return Typed("-0"); }, "0"},
        {"typed with comma", [] { return ReadNumber("2,5e-1", kComma); }, "1/4"},
        {"leading-number reading", [] { return ReadNumberLenient(" 0 . 3xyz", kDot); }, "3/10"},
        {"literal pi", [] { return kPi; }, "314159265358979/100000000000000"},
        {"literal 0.5", [] { return Real(0.5); }, "1/2"},
        {"degree factor times 180", [] { return (kPi / 180) * 180; }, "314159265358979/100000000000000"},
        {"0.1 + 0.2 - 0.3", [] { return Typed("0.1") + Typed("0.2") - Typed("0.3"); }, "0"},
        {"quotient", [] { return Typed("0.3") / Typed("0.9"); }, "1/3"},
        {"whole power", [] { return Pow(Typed("0.1"), 3); }, "1/1000"},
        {"negation and abs", [] { return Abs(-Typed("2.5")); }, "5/2"},
        {"floor", [] { return Floor(Typed("-2.5")); }, "-3"},
        {"sqrt", [] { return Sqrt(4); }, nullptr},
        {"sin of a typed angle", [] { return Sin(Typed("0.5")); }, nullptr},
        {"fractional power", [] { return Pow(8, Real(1) / 3); }, nullptr},
        {"exact times inexact", [] { return Typed("2") * Sqrt(2); }, nullptr},
        {"underflow", [] { return Typed("1E-200") * Typed("1E-200"); }, nullptr},
        {"typed far below the least normal", [] { return Typed("1E-400"); }, nullptr},
        {"typed just below the least normal", [] { return Typed("2.2E-308"); }, nullptr},
    };
    for (const auto& c : cases) {
        const Real r = c.make();
        ASSERT_EQ(r.isExact(), c.exact != nullptr) << c.name;
        if (c.exact) {
            EXPECT_EQ(r.exactValue(), Q(c.exact)) << c.name;
            // An exact number's error scale B is its own magnitude, so B must equal |value|.
            EXPECT_EQ(r.bound(), std::fabs(r.value())) << c.name;  // B of an exact number
        }
    }
}

TEST(ExactNumbers, ErrorScaleFollowsEachOperation)
{
    const Real x = Sqrt(2);  // r = 1.4142..., B = 2 / (2r) + r
    const double r = std::sqrt(2.0);
    // The exact input 2 has B = 2, and sqrt's rule is B_arg / (2r) + r. Each rule below likewise
    // adds the propagated error to the result's own magnitude.
    const double bx = 2 / (2 * r) + r;
    struct Case {
        const char* name;
        Real result;
        double value;
        double bound;
    } const cases[] = {
        {"sqrt", x, r, bx},
        {"sum", x + 1, r + 1, bx + 1 + (r + 1)},
        {"product", x * 3, r * 3, bx * 3 + r * 3 + r * 3},
        {"quotient", x / 4, r / 4, (bx + (r / 4) * 4) / 4 + r / 4},
        {"negation", -x, -r, bx},
        {"square by the power row", Pow(x, 2), std::pow(r, 2), 2 * std::pow(r, 1) * bx + std::pow(r, 2)},
        {"sin", Sin(x), std::sin(r), std::fabs(std::cos(r)) * bx + std::fabs(std::sin(r))},
        {"cos", Cos(x), std::cos(r), std::fabs(std::sin(r)) * bx + std::fabs(std::cos(r))},
        {"tan", Tan(x), std::tan(r), (1 + std::tan(r) * std::tan(r)) * bx + std::fabs(std::tan(r))},
        {"atan", Atan(x), std::atan(r), bx / (1 + r * r) + std::atan(r)},
        {"cube root's power", Pow(x, Real(1) / 3), std::pow(r, 1.0 / 3),
         (1.0 / 3) * std::pow(r, 1.0 / 3) * bx / r + std::pow(r, 1.0 / 3)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.result.value(), c.value) << c.name;
        // The bound is compared only to within a few ulps, since the test adds the terms in its
        // own order.
        EXPECT_DOUBLE_EQ(c.result.bound(), c.bound) << c.name;
    }
}

TEST(ExactNumbers, ZeroRuleDecidesEverySign)
{
    struct Case {
        const char* name;
        std::function<Real()> make;
        int sign;
    } const cases[] = {
        {"sin 180 degrees", [] { return Sin(AngleToRadians(180, AngleUnit::Degrees).value); }, 0},
        {"cos 90 degrees", [] { return Cos(AngleToRadians(90, AngleUnit::Degrees).value); }, 0},
        {"sin 360 degrees", [] { return Sin(AngleToRadians(360, AngleUnit::Degrees).value); }, 0},
        {"sin 179.9999 degrees", [] { return Sin(AngleToRadians(Typed("179.9999"), AngleUnit::Degrees).value); }, 1},
        {"root difference that is zero", [] { return Sqrt(2) * Sqrt(2) - 2; }, 0},
        {"root difference that is not", [] { return Sqrt(2) * Sqrt(2) - Typed("2.000000000001"); }, -1},
        {"exact difference of 1e-300", [] { return Typed("1E-300") - 0; }, 1},
        {"typed below the least normal", [] { return Typed("1E-400"); }, 0},
        {"typed subnormal", [] { return Typed("-1E-310"); }, 0},
        {"typed just above the least normal", [] { return Typed("2.3E-308"); }, 1},
        {"tan at its pole never counts as zero", [] { return Real(1) / Tan(kPi / 2); }, 1},
        {"cube root of zero", [] { return Pow(Real(0), Real(1) / 3); }, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.make().sign(), c.sign) << c.name;
    }
}

TEST(ExactNumbers, ComparisonsAreExactOrCertified)
{
    EXPECT_TRUE(Typed("0.1") + Typed("0.2") == Typed("0.3"));
    // Both texts round to the same double, yet as exact rationals they differ.
    EXPECT_FALSE(Typed("0.1") == Typed("0.10000000000000001"));  // the same double, not the same number
    EXPECT_TRUE(Typed("1") == Typed("1.0"));
    EXPECT_TRUE(Sqrt(3) * Sqrt(3) == 3);
    // Sqrt(3)*Sqrt(3) equals 3 under the zero rule, yet it is still certified below 3.0000000001,
    // whose excess is larger than the bound.
    EXPECT_TRUE(Sqrt(3) * Sqrt(3) < Typed("3.0000000001"));
    EXPECT_TRUE(Typed("6.28318530717958") <= kTwoPi);
    EXPECT_TRUE(Typed("2E+15") >= 2E+15);
    // The text rounds to the double 2e15, but its exact value is below it, so >= is false.
    EXPECT_FALSE(Typed("1999999999999999.9") >= 2E+15);
    // A leading-number reading beyond the range compares by its double.
    EXPECT_TRUE(ReadNumberLenient("1E400", kDot) > Typed("1E300"));
    EXPECT_TRUE(ReadNumberLenient("-1E400", kDot) < 0);
}

TEST(ExactNumbers, UnboundedDerivatives)
{
    // A radicand that counts as zero gives an inexact 0 with B = sqrt(B).
    const Real tiny = Sin(kPi) * -1;
    // tiny is negative but counts as zero, so its root is an inexact 0 instead of an
    // InvalidArgument fault.
    const Real root = Sqrt(tiny);
    EXPECT_EQ(root.value(), 0.0);
    EXPECT_EQ(root.bound(), std::sqrt(tiny.bound()));
    EXPECT_TRUE(root.isZero());
    // At the pole tan keeps its double with no bound: dividing by it is no division by zero.
    const Real pole = Tan(kPi / 2);
    EXPECT_EQ(pole.value(), std::tan(1.570796326794895));
    EXPECT_EQ(pole.bound(), kInf);
    // With an infinite bound, even a product with a value that counts as zero is not zero.
    EXPECT_FALSE((pole * Sin(kPi)).isZero());
    const Real leg = Real(1000000) / pole;
    // 1e6 divided by the pole's large double is a tiny finite number, which rounds to ten decimals
    // as 0,0000000016.
    EXPECT_EQ(DisplayNumber(RoundDecimals(leg), kComma), "0,0000000016");
}

TEST(ExactNumbers, CorrectlyRoundedDoubles)
{
    struct Case {
        const char* rational;
        double expected;
    } const cases[] = {
        {"1/10", 0.1},
        {"9007199254740993", 9007199254740992.0},  // 2^53 + 1: a tie, to even
        {"9007199254740995", 9007199254740996.0},  // 2^53 + 3: a tie, to even
        {"3602879701896397/36028797018963968", 0.1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(exact::ToDouble(Q(c.rational)), c.expected) << c.rational;
    }
    EXPECT_EQ(exact::ToDouble(exact::FromDouble(DBL_MAX)), DBL_MAX);
    EXPECT_EQ(exact::ToDouble(mpq_class(1) / exact::FromDouble(DBL_MAX)), 1 / DBL_MAX);  // subnormal
    EXPECT_EQ(exact::ToDouble(exact::FromDouble(DBL_MIN) * mpq_class(3, 4) + mpq_class(0)), DBL_MIN * 0.75);
    // 2^1024 - 2^970 is the first value that rounds beyond the range.
    const mpq_class limit = exact::FromDouble(DBL_MAX) + exact::FromDouble(std::ldexp(1.0, 970));
    EXPECT_EQ(exact::ToDouble(limit), kInf);
    EXPECT_EQ(exact::ToDouble(limit - mpq_class(1)), DBL_MAX);
    // An exact value whose double would be infinite cannot be built and throws instead.
    EXPECT_THROW((void)Real::Exact(limit), RuntimeError);
    // Below the least normal double an exact value becomes inexact with its (subnormal) double.
    const Real below = Real::Exact(exact::FromDouble(DBL_MIN) / 2);
    EXPECT_FALSE(below.isExact());
    EXPECT_EQ(below.value(), DBL_MIN / 2);
    EXPECT_TRUE(Real::Exact(exact::FromDouble(DBL_MIN)).isExact());
    EXPECT_TRUE(Typed("2.3E-308").isExact());
}

TEST(ExactNumbers, RoundingAndDisplayOfExactValues)
{
    struct Case {
        const char* name;
        Real value;
        int decimals;
        const char* shown;
    } const cases[] = {
        {"a half away from zero", Typed("2.675"), 2, "2.68"},
        {"a negative half", Typed("-2.675"), 2, "-2.68"},
        {"the 15th digit first", Typed("0.99999999999999951"), 10, "1"},
        {"sum shown to 15 digits", Typed("500000000000000500000000000"), 10, "5.00000000000001E+26"},
        {"a third", Real(1) / 3, 10, "0.3333333333"},
        {"below the tenth decimal", Typed("0.00000000004999"), 10, "0"},
        {"the tenth decimal", Typed("0.00000000005"), 10, "0.0000000001"},
        {"large", Typed("123456789012345678"), 10, "1.23456789012346E+17"},
    };
    for (const auto& c : cases) {
        const Real rounded = RoundDecimals(c.value, c.decimals);
        EXPECT_TRUE(rounded.isExact()) << c.name;
        EXPECT_EQ(DisplayNumber(rounded, kDot), c.shown) << c.name;
    }
    EXPECT_EQ(DisplayNumber(Typed("500000000000000500000000000"), kComma), "5,00000000000001E+26");
    EXPECT_EQ(DisplayNumber(Sin(kPi), kDot), "0");                      // counts as zero
    // A value that counts as zero, scaled by 1000, still rounds to an exact 0.
    EXPECT_EQ(RoundDecimals(Sin(kPi) * 1000), 0);                       // an exact 0
    EXPECT_FALSE(RoundDecimals(Sqrt(2)).isExact());
    // An inexact value stays inexact but takes the rounded double.
    EXPECT_EQ(RoundDecimals(Sqrt(2)).value(), 1.4142135624);
}

}  // namespace
}  // namespace kolvanti
