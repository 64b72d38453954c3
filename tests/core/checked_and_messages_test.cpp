/*
 * Checks Real's checked arithmetic, the angle conversions and arc functions with their range
 * limits, and the error texts each window shows. FaultOf runs a lambda and turns a thrown
 * RuntimeError into its ErrorCode, so each case table pairs an operation with the code it must
 * raise or with ErrorCode::None. Angle and arc results carry either a value or a rejection, read
 * through accepted() and rejection. The message tests pin each wording's text for a numeric code,
 * and the title and icon that every reporter message shares.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "core/angles.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/real.h"

namespace kolvanti {
namespace {

// Returns the code of the RuntimeError that f throws, or ErrorCode::None when f returns normally;
// any other exception escapes and fails the test.
ErrorCode FaultOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const RuntimeError& e) {
        return e.code;
    }
    return ErrorCode::None;
}

TEST(Real, FaultsBecomeTheirErrorNumbers)
{
    // big times big is 1e400, past the largest double (about 1.8e308), so the product case must
    // raise Overflow instead of giving infinity.
    const Real big = 1e200;
    struct Case {
        const char* name;
        std::function<void()> f;
        ErrorCode expected;
    } const cases[] = {
        {"x / 0", [] { (void)(Real(1) / Real(0)); }, ErrorCode::DivisionByZero},
        {"0 / 0", [] { (void)(Real(0) / Real(0)); }, ErrorCode::DivisionByZero},
        {"overflow *", [&] { (void)(big * big); }, ErrorCode::Overflow},
        {"overflow +", [] { (void)(Real(1.7e308) + Real(1.7e308)); }, ErrorCode::Overflow},
        {"overflow /", [] { (void)(Real(1e300) / Real(1e-300)); }, ErrorCode::Overflow},
        {"sqrt(-1)", [] { (void)Sqrt(-1); }, ErrorCode::InvalidArgument},
        {"(-8)^0.5", [] { (void)Pow(-8, 0.5); }, ErrorCode::InvalidArgument},
        {"0^-1", [] { (void)Pow(0, -1); }, ErrorCode::DivisionByZero},
        {"nan from outside", [] { (void)Real::Computed(std::numeric_limits<double>::quiet_NaN(), 0); },
         ErrorCode::InvalidArgument},
        {"intermediate beyond the range", [] { (void)((Real(1e300) * Real(1e300)) / Real(1e300)); },
         ErrorCode::Overflow},
        {"divisor that counts as zero", [] { (void)(Real(1) / Sin(kPi)); }, ErrorCode::DivisionByZero},
        {"divisor underflowed to 0", [] { (void)(Real(1) / (Real(1e-200) * Real(1e-200))); },
         ErrorCode::DivisionByZero},
        {"sqrt of a tiny negative that counts as zero", [] { (void)Sqrt(Sin(kPi) * -1); }, ErrorCode::None},
        {"sqrt(0)", [] { (void)Sqrt(0); }, ErrorCode::None},
        {"(-2)^3", [] { (void)Pow(-2, 3); }, ErrorCode::None},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FaultOf(c.f), c.expected) << c.name;
    }
    // A negative base is allowed with a whole exponent, and the result is exactly -8, unlike
    // (-8)^0.5 above.
    EXPECT_EQ(Pow(-2, 3).value(), -8);
}

TEST(AngleToRadians, UpperBoundsAreInclusivePerUnitAndTypedAnglesStayExact)
{
    // Each unit's upper bound is inclusive: 360 degrees maps exactly onto kTwoPi, while even
    // 360.000001 is rejected.
    EXPECT_EQ(AngleToRadians(360, AngleUnit::Degrees).value, kTwoPi);
    EXPECT_EQ(AngleToRadians(180, AngleUnit::Degrees).value, kPi);
    EXPECT_TRUE(AngleToRadians(90, AngleUnit::Degrees).value.isExact());
    EXPECT_EQ(AngleToRadians(360.000001, AngleUnit::Degrees).rejection->text, "Kulman oltava 0° ... 360°");
    // These are the digits of kTwoPi itself, so the radian bound accepts them and returns the
    // constant unchanged.
    EXPECT_EQ(AngleToRadians(6.28318530717958, AngleUnit::Radians).value, kTwoPi);
    const auto rejected = AngleToRadians(6.3, AngleUnit::Radians);
    ASSERT_FALSE(rejected.accepted());
    EXPECT_EQ(*rejected.rejection, ErrorMessage("Kulman oltava 0 ... 2 pii"));
}

TEST(RadiansToAngleUnit, RightAngleIsExactlyNinety)
{
    // A quarter of kPi comes back as exactly 90, not as a neighbouring double.
    EXPECT_EQ(RadiansToAngleUnit(kPi / 2, AngleUnit::Degrees), 90);
    EXPECT_EQ(RadiansToAngleUnit(1.25, AngleUnit::Radians), 1.25);
}

TEST(ArcFunctions, EndsByTheZeroRuleAndEverythingBeyondRejected)
{
    EXPECT_EQ(ArcCos(1).value, 0);
    EXPECT_EQ(ArcCos(-1).value, kPi);
    // The expected pi/2 is this exact double expression, so ArcCos(0) must reproduce it bit for
    // bit.
    EXPECT_EQ(ArcCos(0).value.value(), std::atan(-0.0) + 2 * std::atan(1.0));
    // A cosine computed from roots that is 1 within its error bound.
    EXPECT_EQ(ArcCos(Sqrt(2) * Sqrt(2) / 2).value, 0);
    // Each value is past ±1 by more than the zero rule tolerates, even the excess of 4e-14, so
    // both ArcCos and ArcSin reject it with the code 5 text.
    for (const Real beyond : {Real(1.00000000000004), Real(-1.000000000001), Real(1.5)}) {
        const auto bad = ArcCos(beyond);
        ASSERT_FALSE(bad.accepted()) << beyond.value();
        EXPECT_EQ(bad.rejection->text, "5 Lähtöarvot virheellisiä");
        EXPECT_FALSE(ArcSin(beyond).accepted());
    }
    EXPECT_EQ(ArcSin(-1).value, -kPi / 2);
    EXPECT_NEAR(ArcSin(0.5).value.value(), 0.5235987755982988, 1e-15);
}

TEST(Messages, ReportersWordEachErrorByTheirWindow)
{
    struct Case {
        const ErrorWording& wording;
        int code;
        const char* text;
    } const cases[] = {
        {BadInputsWording(), 5, "5 Lähtöarvot virheellisiä"},
        {BadInputsWording(), 6, "6  Lähtöarvo on liian suuri"},
        {BadInputsWording(), 11, "11 Jako nollalla"},
        {BadInputsWording(), 13, "13  Osa lähtöarvoista puuttuu tai ne ovat virheellisiä"},
        {BadInputsWording(), 7, "7 Tuntematon virhe"},
        {CirclesWording(), 11, "11 Lähtöarvot virheellisiä"},
        {CirclesWording(), 6, "6  Lähtöarvo on liian suuri"},
        {DescriptionWording(), 5, "5 Virheellinen argumentti"},
        {DescriptionWording(), 11, "11 Jako nollalla"},
        {DescriptionWording(), 13, "13  Osa lähtöarvoista puuttuu tai ne ovat virheellisiä"},
    };
    // One code can get a different text under each wording: code 11 under CirclesWording differs
    // from code 11 under the other two. The double space after 6 and 13 is part of the pinned
    // text.
    for (const auto& c : cases) {
        const Message m = ReporterMessage(c.wording, c.code);
        EXPECT_EQ(m.text, c.text);
        EXPECT_EQ(m.title, "Virhe!");
        EXPECT_EQ(m.icon, MessageIcon::Critical);
    }
}

TEST(Messages, SharedProceduresAndFixedTexts)
{
    // Code 0 yields no message at all.
    EXPECT_FALSE(RuntimeErrorMessage(0));
    EXPECT_EQ(RuntimeErrorMessage(11)->text, "11 Lähtöarvot virheellisiä");
    EXPECT_EQ(RuntimeErrorMessage(6)->text, "6 Ylivuoto");
    EXPECT_EQ(RuntimeErrorMessage(13)->text, "13 Tyyppivirhe");
    EXPECT_EQ(NonPositiveInputMessage().text, "Mikään lähtöarvoista ei voi olla <= 0");
    EXPECT_EQ(ImpossibleBodyMessage().text, "Kappaletta, jonka tiedot annoit, ei ole olemassa!");
    EXPECT_EQ(ClipboardText("5", true), "5");
    // ClipboardText gives the text only when its flag is set; otherwise it gives nothing.
    EXPECT_FALSE(ClipboardText("5", false));
}

}  // namespace
}  // namespace kolvanti
