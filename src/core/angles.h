#pragma once

#include <optional>

#include "core/messages.h"

namespace kolvanti {

// The program's pi and its multiples are these literals, not the full-precision values.
inline constexpr double kPi = 3.14159265358979;
inline constexpr double kTwoPi = 6.28318530717958;
inline constexpr double kFourPi = 12.56637061435916;

enum class AngleUnit { Degrees, Radians };

// The outcome of a checked angle or arc function: a value, or the message that
// rejected the input (the caller ends its calculation with it).
struct AngleResult {
    double value = 0.0;
    std::optional<Message> rejection;
    bool accepted() const { return !rejection; }
};

// An input angle (already known to be > 0) to radians; above 360 degrees or
// 2 pi it is rejected with the unit's range message.
AngleResult AngleToRadians(double angle, AngleUnit unit);

double RadiansToAngleUnit(double radians, AngleUnit unit);

// Arc functions that forgive rounding noise at the ends of the domain: x is
// first rounded to 12 decimals (written back through `x`). Outside -1...1 they
// are rejected with the error-5 message of ReportRuntimeError.
AngleResult ArcCos(double& x);
AngleResult ArcSin(double& x);

}  // namespace kolvanti
