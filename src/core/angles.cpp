#include "core/angles.h"

namespace kolvanti {
namespace {

// Formed first, then multiplied, as every formula does.
const Real& Degree()
{
    static const Real degree = kPi / 180;
    return degree;
}

AngleResult Rejected5() { return {Real(), RuntimeErrorMessage(5)}; }

// Which end of -1...1 x stands at or beyond: -2, -1, 0 (inside), 1, 2.
int EndOf(const Real& x)
{
    const int toOne = Compare(x, 1);
    if (toOne >= 0) return toOne == 0 ? 1 : 2;
    const int toMinusOne = Compare(x, -1);
    if (toMinusOne <= 0) return toMinusOne == 0 ? -1 : -2;
    return 0;
}

// sqrt(-x·x + 1), the cosine of the arc sine.
Real Complement(const Real& x)
{
    const Real square = -x * x;
    return Sqrt(square + 1);
}

// A fault inside an arc function is reported by the function itself.
template <typename F>
AngleResult Trapped(F formula)
{
    try {
        return {formula(), std::nullopt};
    } catch (const RuntimeError& e) {
        return {Real(), RuntimeErrorMessage(static_cast<int>(e.code))};
    }
}

}  // namespace

AngleResult AngleToRadians(const Real& angle, AngleUnit unit)
{
    if (unit == AngleUnit::Degrees) {
        if (angle <= 360) return {Degree() * angle, std::nullopt};
        return {Real(), ErrorMessage("Kulman oltava 0° ... 360°")};
    }
    if (angle <= kTwoPi) return {angle, std::nullopt};
    return {Real(), ErrorMessage("Kulman oltava 0 ... 2 pii")};
}

Real RadiansToAngleUnit(const Real& radians, AngleUnit unit)
{
    return unit == AngleUnit::Degrees ? radians / Degree() : radians;
}

AngleResult ArcCos(const Real& x)
{
    switch (EndOf(x)) {
    case 1: return {Real(0), std::nullopt};
    case -1: return {kPi, std::nullopt};
    case 2:
    case -2: return Rejected5();
    default: break;
    }
    return Trapped([&] {
        const Real turn = Atan(-x / Complement(x));
        return turn + 2 * Atan(1);
    });
}

AngleResult ArcSin(const Real& x)
{
    switch (EndOf(x)) {
    case 1: return {kPi / 2, std::nullopt};
    case -1: return {-kPi / 2, std::nullopt};
    case 2:
    case -2: return Rejected5();
    default: break;
    }
    return Trapped([&] { return Atan(x / Complement(x)); });
}

}  // namespace kolvanti
