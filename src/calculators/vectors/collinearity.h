#pragma once

#include "core/messages.h"
#include "core/messages.h"
#include "core/real.h"

namespace kolvanti {

struct Point3 {
    Real x, y, z;
};

// Where three points stand: on one line, not on one line, or two of them
// coincide (the caller then shows CoincidentPointsMessage() and writes no answer).
enum class Collinearity { OnOneLine, NotOnOneLine, Coincident };

// The vectors window's collinearity test, shared with the analytic geometry
// window. Pure: a floating-point fault raises the usual run-time error.
Collinearity CollinearityOf(const Point3& a, const Point3& b, const Point3& c);

// "Ainakin kaksi pisteistä yhtyy." CR LF "Anna uudet koordinaatit." (title "Virhe!", critical icon).
Message CoincidentPointsMessage();

// Three points on one line, asked for a plane: "Pisteet ovat samalla suoralla," CR LF
// "joten ne eivät voi määrätä tasoa." (title "Virhe!", critical icon).
Message CollinearPointsMessage();

}  // namespace kolvanti
