#include "calculators/vectors/collinearity.h"

#include <algorithm>
#include <array>

namespace kolvanti {

namespace {

bool Same(const Point3& p, const Point3& q) { return p.x == q.x && p.y == q.y && p.z == q.z; }

// b - a as the formula writes it, -a + b.
Real Difference(const Real& a, const Real& b) { return -a + b; }

} // namespace

Collinearity CollinearityOf(const Point3& a, const Point3& b, const Point3& c)
{
    if (Same(a, b) || Same(a, c) || Same(b, c)) return Collinearity::Coincident;

    const bool xSame = a.x == b.x && a.x == c.x;
    const bool ySame = a.y == b.y && a.y == c.y;
    const bool zSame = a.z == b.z && a.z == c.z;
    if ((xSame && ySame) || (xSame && zSame) || (ySame && zSame)) return Collinearity::OnOneLine;

    const std::array<Real, 3> ab{Difference(a.x, b.x), Difference(a.y, b.y), Difference(a.z, b.z)};
    const std::array<Real, 3> ac{Difference(a.x, c.x), Difference(a.y, c.y), Difference(a.z, c.z)};

    // The first component along which AC moves gives the reference ratio.
    Real r = 1;
    for (size_t i = 0; i < 3; ++i) {
        if (ac[i] != 0) {
            r = ab[i] / ac[i];
            break;
        }
    }
    std::array<Real, 3> ratio{r, r, r};
    for (size_t i = 0; i < 3; ++i) {
        if (ac[i] != 0) {
            ratio[i] = ab[i] / ac[i];
        } else if (ab[i] != 0) {
            return Collinearity::NotOnOneLine;
        }
    }
    const bool onLine = std::all_of(ratio.begin(), ratio.end(), [&](const Real& q) { return q == r; });
    return onLine ? Collinearity::OnOneLine : Collinearity::NotOnOneLine;
}

Message CoincidentPointsMessage()
{
    return ErrorMessage("Ainakin kaksi pisteistä yhtyy.\r\nAnna uudet koordinaatit.");
}

Message CollinearPointsMessage()
{
    return ErrorMessage("Pisteet ovat samalla suoralla,\r\njoten ne eivät voi määrätä tasoa.");
}

} // namespace kolvanti
