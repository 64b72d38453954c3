// The collinearity test shared by the vectors and analytic geometry windows.
#include <gtest/gtest.h>

#include <ostream>

#include "calculators/vectors/collinearity.h"

namespace kolvanti {
namespace {

struct CollinearityCase {
    Point3 a, b, c;
    Collinearity expected;
};

std::ostream& operator<<(std::ostream& os, const Point3& p)
{
    return os << '(' << p.x.value() << ", " << p.y.value() << ", " << p.z.value() << ')';
}

std::ostream& operator<<(std::ostream& os, const CollinearityCase& c) { return os << c.a << ' ' << c.b << ' ' << c.c; }

class CollinearityTest : public ::testing::TestWithParam<CollinearityCase> {};

TEST_P(CollinearityTest, Answers)
{
    const CollinearityCase& c = GetParam();
    EXPECT_EQ(CollinearityOf(c.a, c.b, c.c), c.expected);
}

constexpr auto kOn = Collinearity::OnOneLine;
constexpr auto kOff = Collinearity::NotOnOneLine;
constexpr auto kSame = Collinearity::Coincident;

INSTANTIATE_TEST_SUITE_P(
    Points, CollinearityTest,
    ::testing::Values(
        CollinearityCase{{0, 0, 0}, {1, 1, 1}, {2, 2, 2}, kOn},
        CollinearityCase{{1, 1, 1}, {2, 3, 4}, {3, 5, 7}, kOn},
        CollinearityCase{{0, 0, 0}, {1, 2, 3}, {-2, -4, -6}, kOn},  // C on the far side of A
        CollinearityCase{{0, 0, 0}, {1, 2, 3}, {2, 4, 7}, kOff},
        CollinearityCase{{0, 0, 0}, {1, 1, 1}, {0, 2, 2}, kOff},    // AC has no x, AB has
        CollinearityCase{{1, 5, 0}, {1, 5, 2}, {1, 5, 9}, kOn},     // x and y fixed: nothing computed
        CollinearityCase{{2, 0, 7}, {2, 3, 7}, {2, -1, 7}, kOn},    // x and z fixed
        CollinearityCase{{0, 3, 0}, {1, 3, 2}, {2, 3, 4}, kOn},     // y fixed, a zero component of both
        CollinearityCase{{0, 3, 0}, {1, 3, 2}, {2, 3, 5}, kOff},
        // Decimal inputs whose ratios differ only in rounding noise.
        CollinearityCase{{0, 0, 0}, {0.1, 0.2, 0.3}, {0.3, 0.6, 0.9}, kOn},
        CollinearityCase{{-8801.1, -480.6, 0.7}, {-8798.3, -468, 0.9}, {-8795.5, -455.4, 1.1}, kOn},
        // ... and the same points moved off the line by 1e-6.
        CollinearityCase{{0, 0, 0}, {0.1, 0.2, 0.3}, {0.3, 0.6, 0.900001}, kOff},
        CollinearityCase{{-8801.1, -480.6, 0.7}, {-8798.3, -468, 0.9}, {-8795.5, -455.4, 1.100001}, kOff},
        // Coincident points are told apart from points off the line; exact.
        CollinearityCase{{1, 2, 3}, {1, 2, 3}, {4, 5, 6}, kSame},
        CollinearityCase{{1, 2, 3}, {4, 5, 6}, {1, 2, 3}, kSame},
        CollinearityCase{{4, 5, 6}, {1, 2, 3}, {1, 2, 3}, kSame},
        CollinearityCase{{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, kSame},
        CollinearityCase{{0.3, 0, 0}, {0.1 + 0.2, 0, 0}, {1, 0, 0}, kOn}));  // 0,3 and 0,1 + 0,2 differ

TEST(CollinearityFaults, OverflowRaisesTheRunTimeError)
{
    try {
        CollinearityOf({-1e308, 0, 0}, {1e308, 1, 0}, {0, 2, 1});
        FAIL() << "no error";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.code, ErrorCode::Overflow);
    }
}

TEST(CollinearityMessage, TwoLinesUnderTheErrorTitle)
{
    EXPECT_EQ(CoincidentPointsMessage(),
              (Message{"Virhe!", MessageIcon::Critical, "Ainakin kaksi pisteistä yhtyy.\r\nAnna uudet koordinaatit."}));
}

}  // namespace
}  // namespace kolvanti
