#include "core/angles.h"

#include <cmath>

#include "core/number_text.h"

namespace kolvanti {
namespace {

constexpr double kDegree = kPi / 180;  // formed first, then multiplied, as every formula does

AngleResult Rejected5() { return {0.0, ReportRuntimeError(5)}; }

}  // namespace

AngleResult AngleToRadians(double angle, AngleUnit unit)
{
    if (unit == AngleUnit::Degrees) {
        if (angle <= 360) return {kDegree * angle, std::nullopt};
        return {0.0, ErrorMessage("Kulman oltava 0° ... 360°")};
    }
    if (angle <= kTwoPi) return {angle, std::nullopt};
    return {0.0, ErrorMessage("Kulman oltava 0 ... 2 pii")};
}

double RadiansToAngleUnit(double radians, AngleUnit unit)
{
    return unit == AngleUnit::Degrees ? radians / kDegree : radians;
}

AngleResult ArcCos(double& x)
{
    x = RoundDecimals(x, 12);
    if (x == 1) return {0.0, std::nullopt};
    if (x == -1) return {kPi, std::nullopt};
    if (!(x > -1 && x < 1)) return Rejected5();
    return {std::atan(-x / std::sqrt(-x * x + 1)) + 2 * std::atan(1.0), std::nullopt};
}

AngleResult ArcSin(double& x)
{
    x = RoundDecimals(x, 12);
    if (x == 1) return {kPi / 2, std::nullopt};
    if (x == -1) return {-kPi / 2, std::nullopt};
    if (!(x > -1 && x < 1)) return Rejected5();
    return {std::atan(x / std::sqrt(-x * x + 1)), std::nullopt};
}

}  // namespace kolvanti
