#pragma once

#include <array>
#include <optional>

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

class Run;

// AB, AC and AB × AC, the vectors a reader checks the verdict with: AB × AC is
// the zero vector exactly when the points are on one line. Nothing when a
// product leaves the double range (the test above never forms one).
struct CrossProduct {
    std::array<Real, 3> ab, ac, n;
};
std::optional<CrossProduct> CrossProductOf(const Point3& a, const Point3& b, const Point3& c);

// Records AB, AC and AB × AC for the worked solution ("ABx" ... "ACz",
// "AB×ACx" ... "AB×ACz") with the verdict as a marker: "AB × AC = 0" or
// "AB × AC ≠ 0". Nothing for coincident points.
void NoteCollinearity(Run& r, const Point3& a, const Point3& b, const Point3& c, Collinearity where);

// "Ainakin kaksi pisteistä yhtyy." CR LF "Anna uudet koordinaatit." (title "Virhe!", critical icon).
Message CoincidentPointsMessage();

// Three points on one line, asked for a plane: "Pisteet ovat samalla suoralla," CR LF
// "joten ne eivät voi määrätä tasoa." (title "Virhe!", critical icon).
Message CollinearPointsMessage();

}  // namespace kolvanti
