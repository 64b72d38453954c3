// Formulas of the vector pages. Fields are read in the order the formulas use
// them, so that of two bad fields the first one read is reported.
#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "calculators/answers.h"
#include "calculators/vectors/collinearity.h"
#include "calculators/vectors/vectors.h"

namespace kolvanti::vectors {

namespace {

// Mode 0 is space; every other mode is taken as the plane, where z coordinates and k components
// are never read and stay 0.
bool ThreeDimensional(const Run& r) { return r.mode() == 0; }

// Braces evaluate left to right: x, y, z.
Point3 ReadPoint(const Run& r, const char* x, const char* y, const char* z)
{
    return Point3{r.read(x), r.read(y), r.read(z)};
}

// Two points coincide: both point-set answers are emptied before the message,
// whichever page ran.
[[noreturn]] void CoincidentPoints(Run& r)
{
    // Both fields are emptied first, because the call to fail is the last step of a [[noreturn]]
    // function and nothing after it would run.
    r.write("txtSuoraVastaus", "");
    r.write("txtTasoVastaus", "");
    r.fail(CoincidentPointsMessage());
}

// The two products cancel: p - q is 0.
bool CancelsOut(const Real& p, const Real& q) { return p - q == 0; }

} // namespace

// With both bad, a y field is reported before an x field, and z is read only in space. Example: A
// = (1, 2, 3), B = (4, 6, 3) give dx 9, dy 16, dz 0 and the answer √25 = 5.
void Length(Run& r)
{
    const Real y1 = r.read("txtPituusY1");
    const Real y2 = r.read("txtPituusY2");
    const Real x1 = r.read("txtPituusX1");
    const Real x2 = r.read("txtPituusX2");
    const bool space = ThreeDimensional(r);
    const Real z1 = space ? r.read("txtPituusZ1") : Real(0);
    const Real z2 = space ? r.read("txtPituusZ2") : Real(0);
    const Real dx = Sq(x1 - x2);
    const Real dy = Sq(y1 - y2);
    const Real dz = Sq(z1 - z2);
    const Real sum = dx + dy;
    AnswerAndCopy(r, "txtPituusVastaus", Sqrt(sum + dz));
}

void Angle(Run& r)
{
    const size_t used = ThreeDimensional(r) ? 3 : 2;
    const std::array<const char*, 3> aNames{"txtKulmaAI", "txtKulmaAJ", "txtKulmaAK"};
    const std::array<const char*, 3> bNames{"txtKulmaBI", "txtKulmaBJ", "txtKulmaBK"};

    // Vectors typed identically are refused by their texts, before any reading;
    // so are all-empty fields.
    bool sameText = true;
    // Compares raw texts pair by pair, so "1" and "1.0" differ here and go on to be read.
    for (size_t i = 0; i < used; ++i) sameText = sameText && r.text(aNames[i]) == r.text(bNames[i]);
    if (sameText) Raise(ErrorCode::InvalidArgument);

    std::array<Real, 3> a{0, 0, 0};
    std::array<Real, 3> b{0, 0, 0};
    for (size_t i = 0; i < used; ++i) a[i] = r.read(aNames[i]);
    for (size_t i = 0; i < used; ++i) b[i] = r.read(bNames[i]);
    const auto zero = [&](const std::array<Real, 3>& v) {
        return std::all_of(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(used), [](const Real& c) { return c == 0; });
    };
    // A zero vector has length 0 and no direction, so it is refused before the division below.
    if (zero(a) || zero(b)) Raise(ErrorCode::InvalidArgument);

    // In the plane the k components are 0 and add nothing.
    const Real aSquares = Sq(a[0]) + Sq(a[1]);
    const Real lengthA = Sqrt(aSquares + Sq(a[2]));
    const Real bSquares = Sq(b[0]) + Sq(b[1]);
    const Real lengthB = Sqrt(bSquares + Sq(b[2]));
    const Real ij = b[0] * a[0] + b[1] * a[1];
    const Real dot = b[2] * a[2] + ij;
    const Real lengths = lengthB * lengthA;
    // Example: a = (1, 0), b = (0, 1) give dot 0 and lengths 1, so cos ß is 0 and ß is π/2, which
    // is 90 in degrees.
    Real cosine = dot / lengths;
    r.note("cos ß", cosine);
    const Real phi = r.arcCos(cosine);
    AnswerAndCopy(r, "txtKulmaVastaus", r.radiansToAngleUnit(phi));
}

void PointInPlane(Run& r)
{
    // A, B and C are read and classified before D, so a bad D field is reported only for points
    // that define a plane.
    const Point3 a = ReadPoint(r, "txtTasoAX", "txtTasoAY", "txtTasoAZ");
    const Point3 b = ReadPoint(r, "txtTasoBX", "txtTasoBY", "txtTasoBZ");
    const Point3 c = ReadPoint(r, "txtTasoCX", "txtTasoCY", "txtTasoCZ");
    const Collinearity where = CollinearityOf(a, b, c);
    // Noted before the switch, so the values exist even when the run ends in a failure message.
    NoteCollinearity(r, a, b, c, where);
    switch (where) {
    case Collinearity::Coincident:
        CoincidentPoints(r);
    case Collinearity::OnOneLine: r.fail(CollinearPointsMessage());
    case Collinearity::NotOnOneLine:
        break;
    }

    // AB = B − A; e.g. A = (0, 0, 0) and B = (1, 0, 0) give u = (1, 0, 0).
    const Point3 u{-a.x + b.x, -a.y + b.y, -a.z + b.z};
    const Point3 v{-a.x + c.x, -a.y + c.y, -a.z + c.z};
    const Point3 d = ReadPoint(r, "txtTasoDX", "txtTasoDY", "txtTasoDZ");
    const Point3 w{-a.x + d.x, -a.y + d.y, -a.z + d.z};
    for (const auto& [name, p] : {std::pair{"AB", u}, std::pair{"AC", v}, std::pair{"AD", w}}) {
        r.note(std::string(name) + "x", p.x);
        r.note(std::string(name) + "y", p.y);
        r.note(std::string(name) + "z", p.z);
    }

    bool onPlane = false;
    // Nonzero means AB and AC are independent in x and y, so r and s follow by Cramer's rule.
    // Example: A = 0, B = (1, 0, 0), C = (0, 1, 0), D = (2, 3, 5) give denominators −1, r = 2, s =
    // 3, and rABz + sACz = 0, not 5, so D is off the plane.
    if (!CancelsOut(v.x * u.y, v.y * u.x)) {
        // D = A + r AB + s AC solved in x and y, then checked in z.
        const Real rNumerator = -v.y * w.x + w.y * v.x;
        const Real rDenominator = v.x * u.y - v.y * u.x;
        const Real rr = rNumerator / rDenominator;
        const Real sNumerator = -u.x * w.y + w.x * u.y;
        const Real sDenominator = -u.x * v.y + v.x * u.y;
        const Real s = sNumerator / sDenominator;
        const Real z = s * v.z + rr * u.z;
        r.note("r", rr);
        r.note("s", s);
        r.note("rABz + sACz", z);
        onPlane = z == w.z;
    } else {
        // AB and AC are parallel seen from above: the plane is vertical.
        const bool wxy1 = CancelsOut(w.y * v.x, w.x * v.y);
        const bool wxy2 = CancelsOut(w.x * u.y, w.y * u.x);
        if (!(wxy1 && wxy2)) {
            onPlane = false;
        } else if (!CancelsOut(v.x * u.z, v.z * u.x)) {
            onPlane = true;
        } else {
            // Otherwise the same test is repeated in x and z.
            const bool wxz1 = CancelsOut(w.z * v.x, w.x * v.z);
            const bool wxz2 = CancelsOut(w.x * u.z, w.z * u.x);
            onPlane = wxz1 && wxz2;
        }
    }
    const std::string answer = onPlane ? "Piste D on tasossa ABC." : "Piste D ei ole tasossa ABC.";
    r.write("txtTasoVastaus", answer);
    r.copy(answer);
}

void PointsOnLine(Run& r)
{
    Point3 a;
    Point3 b;
    Point3 c;
    if (ThreeDimensional(r)) {
        a = ReadPoint(r, "txtSuoraAX", "txtSuoraAY", "txtSuoraAZ");
        b = ReadPoint(r, "txtSuoraBX", "txtSuoraBY", "txtSuoraBZ");
        c = ReadPoint(r, "txtSuoraCX", "txtSuoraCY", "txtSuoraCZ");
    } else {
        a = Point3{r.read("txtSuoraAX"), r.read("txtSuoraAY"), 0};
        b = Point3{r.read("txtSuoraBX"), r.read("txtSuoraBY"), 0};
        c = Point3{r.read("txtSuoraCX"), r.read("txtSuoraCY"), 0};
    }
    const Collinearity where = CollinearityOf(a, b, c);
    NoteCollinearity(r, a, b, c, where);
    // Only coincident points fail with a message here; collinear or not, the verdict is written as
    // an answer, unlike PointInPlane, which fails on collinear points.
    if (where == Collinearity::Coincident) CoincidentPoints(r);
    const std::string answer =
        where == Collinearity::OnOneLine ? "Pisteet ovat samalla suoralla." : "Pisteet eivät ole samalla suoralla.";
    r.write("txtSuoraVastaus", answer);
    r.copy(answer);
}

} // namespace kolvanti::vectors
