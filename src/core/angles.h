#pragma once

#include <optional>

#include "core/messages.h"
#include "core/real.h"

namespace kolvanti {

enum class AngleUnit { Degrees, Radians };

// The outcome of a checked angle or arc function: a value, or the message that
// rejected the input (the caller ends its calculation with it).
struct AngleResult {
    Real value;
    std::optional<Message> rejection;
    bool accepted() const { return !rejection; }
};

// An input angle (already known to be > 0) to radians; above 360 degrees or
// 2 pi it is rejected with the unit's range message. A typed angle stays
// exact: 180 degrees is exactly pi.
AngleResult AngleToRadians(const Real& angle, AngleUnit unit);

Real RadiansToAngleUnit(const Real& radians, AngleUnit unit);

// Arc functions whose ends are decided by the zero rule: a cosine that counts
// as equal to 1 or -1 gives exactly 0 or pi. Beyond -1...1 by any amount they
// are rejected with the error-5 message of RuntimeErrorMessage.
AngleResult ArcCos(const Real& x);
AngleResult ArcSin(const Real& x);

}  // namespace kolvanti
