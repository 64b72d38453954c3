/*
 * Sorts three points in space into three cases: two of them coincide, all lie on one line, or they
 * do not. It also builds the vectors AB, AC and AB × AC that a worked solution shows with that
 * verdict. CollinearityOf reaches its verdict by comparing components exactly and comparing the
 * ratios of AB to AC. CrossProductOf forms the three vectors on its own. NoteCollinearity records
 * them only when the cross product being zero agrees with the verdict. The two message functions
 * give the error texts the vector pages show for coincident and collinear points.
 */
#include "calculators/vectors/collinearity.h"

#include <algorithm>
#include <array>
#include <string>

#include "calculators/run.h"

namespace kolvanti {

namespace {

// Exact comparison, so points that differ only by rounding count as distinct.
bool Same(const Point3& p, const Point3& q) { return p.x == q.x && p.y == q.y && p.z == q.z; }

// b - a as the formula writes it, -a + b.
Real Difference(const Real& a, const Real& b) { return -a + b; }

} // namespace

Collinearity CollinearityOf(const Point3& a, const Point3& b, const Point3& c)
{
    // With no two points equal, AC is never the zero vector, so the search below always finds a
    // nonzero component and the starting r = 1 is replaced.
    if (Same(a, b) || Same(a, c) || Same(b, c)) return Collinearity::Coincident;

    const bool xSame = a.x == b.x && a.x == c.x;
    const bool ySame = a.y == b.y && a.y == c.y;
    const bool zSame = a.z == b.z && a.z == c.z;
    // Two shared coordinates leave all three points on one line parallel to an axis, e.g. (1,2,0),
    // (1,2,5), (1,2,9).
    if ((xSame && ySame) || (xSame && zSame) || (ySame && zSame)) return Collinearity::OnOneLine;

    const std::array<Real, 3> ab{Difference(a.x, b.x), Difference(a.y, b.y), Difference(a.z, b.z)};
    const std::array<Real, 3> ac{Difference(a.x, c.x), Difference(a.y, c.y), Difference(a.z, c.z)};

    // The first component along which AC moves gives the reference ratio.
    Real r = 1;
    // Example: a = (0,0,0), b = (2,4,6), c = (1,2,3) give AB = (2,4,6) and AC = (1,2,3), so r = 2.
    // Every ratio is 2, giving OnOneLine; with c = (1,2,4) the z ratio is 1.5, giving
    // NotOnOneLine.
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
            // AB moves along an axis where AC does not, so AB cannot be a multiple of AC.
            return Collinearity::NotOnOneLine;
        }
    }
    // Ratios are compared exactly, so any rounding in a division can split points that are on one
    // line.
    const bool onLine = std::all_of(ratio.begin(), ratio.end(), [&](const Real& q) { return q == r; });
    return onLine ? Collinearity::OnOneLine : Collinearity::NotOnOneLine;
}

std::optional<CrossProduct> CrossProductOf(const Point3& a, const Point3& b, const Point3& c)
{
    try {
        CrossProduct p;
        p.ab = {Difference(a.x, b.x), Difference(a.y, b.y), Difference(a.z, b.z)};
        p.ac = {Difference(a.x, c.x), Difference(a.y, c.y), Difference(a.z, c.z)};
        const std::array<Real, 3>& u = p.ab;
        const std::array<Real, 3>& v = p.ac;
        // The cross product in components: n = (u₁v₂ − u₂v₁, u₂v₀ − u₀v₂, u₀v₁ − u₁v₀).
        const Real nx = u[1] * v[2];
        const Real ny = u[2] * v[0];
        const Real nz = u[0] * v[1];
        p.n = {nx - u[2] * v[1], ny - u[0] * v[2], nz - u[1] * v[0]};
        return p;
    } catch (const RuntimeError&) {
        return std::nullopt;
    }
}

void NoteCollinearity(Run& r, const Point3& a, const Point3& b, const Point3& c, Collinearity where)
{
    if (where == Collinearity::Coincident) return;
    const std::optional<CrossProduct> p = CrossProductOf(a, b, c);
    if (!p) return;
    // A product below the double range counts as zero and would contradict the
    // verdict: then the cross product is left out rather than shown wrong.
    const bool zero = std::all_of(p->n.begin(), p->n.end(), [](const Real& v) { return v == 0; });
    if (zero != (where == Collinearity::OnOneLine)) return;
    for (size_t i = 0; i < 3; ++i) {
        // The axis letter for the keys, e.g. "ABx" and "AB×ACz".
        const std::string axis(1, "xyz"[i]);
        r.note("AB" + axis, p->ab[i]);
        r.note("AC" + axis, p->ac[i]);
        r.note("AB×AC" + axis, p->n[i]);
    }
    // The verdict marker carries no value of its own, only its key.
    r.note(where == Collinearity::OnOneLine ? "AB × AC = 0" : "AB × AC ≠ 0", 0);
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
