// Lines and planes in space.
#include <array>
#include <string>
#include <vector>

#include "calculators/analytic_geometry/analytic_geometry.h"
#include "calculators/answers.h"
#include "calculators/page_builder.h"

namespace kolvanti::analytic {

// Writes the line through A and B as A + r·(B − A), one row per coordinate. For A = (1, 2, 3) and
// B = (4, 2, 1) the direction is (3, 0, −2): the x row shows 1, "+ r" and 3, the y row hides its r
// label and field, and the z row shows 3, "- r" and 2.
void LineInSpace(Run& r)
{
    const Real ax = r.read("txtSuoraAvaruudessaAX");
    const Real ay = r.read("txtSuoraAvaruudessaAY");
    const Real az = r.read("txtSuoraAvaruudessaAZ");
    const Real bx = r.read("txtSuoraAvaruudessaBX");
    const Real by = r.read("txtSuoraAvaruudessaBY");
    const Real bz = r.read("txtSuoraAvaruudessaBZ");
    // Equal points give no direction vector, so TypeMismatch is raised before anything is written.
    if (ax == bx && ay == by && az == bz) Raise(ErrorCode::TypeMismatch);

    // Each component is rounded before the zero and sign tests below, so a difference that rounds
    // to 0 hides its row instead of showing a tiny term.
    const Real sx = RoundDecimals(bx - ax);
    const Real sy = RoundDecimals(by - ay);
    const Real sz = RoundDecimals(bz - az);
    r.note("sx", sx);
    r.note("sy", sy);
    r.note("sz", sz);
    const std::array<Real, 3> start{RoundDecimals(ax), RoundDecimals(ay), RoundDecimals(az)};
    const std::array<Real, 3> direction{sx, sy, sz};
    const char* const names[] = {"x = ", "y = ", "z = "};

    std::vector<std::string> lines;
    for (size_t i = 0; i < 3; ++i) {
        const int row = static_cast<int>(i);
        // Fields 0, 2 and 4 hold the start coordinates and fields 1, 3 and 5 the direction's
        // magnitudes; the sign lives in the odd-numbered label's caption.
        const std::string label = Indexed("lblSuoraAvaruudessaVastaus", 2 * row + 1);
        const std::string field = Indexed("txtSuoraAvaruudessaVastaus", 2 * row + 1);
        // The row reads "+ r" or "- r" by the sign; a zero component leaves only "x =" and A's x.
        const Real s = direction[i];
        if (s == 0) {
            r.layout({label, false, std::nullopt});
            r.layout({field, false, std::nullopt});
        } else {
            r.layout({label, true, s < 0 ? "- r" : "+ r"});
            r.layout({field, true, std::nullopt});
        }
        r.write(Indexed("txtSuoraAvaruudessaVastaus", 2 * row), r.shown(start[i]));
        r.write(field, r.shown(Abs(s)));
        // The clipboard line keeps the signed component after "+ r" rather than the row's sign
        // caption.
        lines.push_back(names[i] + r.shown(start[i]) + " + r " + r.shown(s));
    }
    CopyLines(r, lines);
}

// Finds the foot F of the perpendicular from P and returns |PF|. Example: plane z − 1 = 0 (a = b =
// 0, c = 1, d = −1) and P = (0, 0, 3) give λ = −2, F = (0, 0, 1) and distance 2.
void PointPlaneDistance(Run& r)
{
    const Real a = r.read("txtPisteTasoA");
    const Real b = r.read("txtPisteTasoB");
    const Real c = r.read("txtPisteTasoC");
    // An all-zero normal describes no plane and raises TypeMismatch before d and the point are
    // read.
    if (a == 0 && b == 0 && c == 0) Raise(ErrorCode::TypeMismatch);
    const Real d = r.read("txtPisteTasoD");
    const Real x = r.read("txtPisteTasoX");
    const Real y = r.read("txtPisteTasoY");
    const Real z = r.read("txtPisteTasoZ");

    // Foot of the perpendicular from P: F = P + lambda (a, b, c).
    const Real yb = y * b;
    const Real xa = x * a;
    const Real zc = z * c;
    const Real numerator = -(yb + xa + zc + d);
    const Real b2 = Sq(b);
    const Real a2 = Sq(a);
    const Real lambda = numerator / (b2 + a2 + Sq(c));
    r.note("λ", lambda);
    const Real fx = x + lambda * a;
    const Real fy = y + lambda * b;
    const Real fz = z + lambda * c;
    const Real dy2 = Sq(fy - y);
    const Real dx2 = Sq(fx - x);
    const Real h = Sqrt(dy2 + dx2 + Sq(fz - z));
    AnswerAndCopy(r, "txtPisteTasoVastaus", h);
}

void AngleBetweenPlanes(Run& r)
{
    // The d fields play no part in the angle.
    const Real a1 = r.read("txtTasoKulma(0)");
    const Real b1 = r.read("txtTasoKulma(1)");
    const Real c1 = r.read("txtTasoKulma(2)");
    const Real a2 = r.read("txtTasoKulma(4)");
    const Real b2 = r.read("txtTasoKulma(5)");
    const Real c2 = r.read("txtTasoKulma(6)");
    const bool zero1 = a1 == 0 && b1 == 0 && c1 == 0;
    const bool zero2 = a2 == 0 && b2 == 0 && c2 == 0;
    if (zero1 || zero2) Raise(ErrorCode::TypeMismatch);

    // Normals that are multiples of each other: parallel planes, angle 0.
    const std::array<Real, 3> n1{a1, b1, c1};
    const std::array<Real, 3> n2{a2, b2, c2};
    // The test above guarantees a nonzero component, so this loop stops inside the array. Example:
    // n1 = (0, 2, 4), n2 = (0, 1, 2) give first = 1, ratio 0.5, and 0.5·0 = 0 and 0.5·4 = 2 both
    // match, so the planes count as parallel.
    size_t first = 0;
    while (n1[first] == 0)
        ++first;
    const Real ratio = n2[first] / n1[first];
    bool parallel = true;
    for (size_t j = 0; j < 3; ++j) {
        if (j == first) continue;
        const Real multiple = ratio * n1[j];
        // The comparison is exact, so components that differ only by rounding make the planes
        // non-parallel.
        if (!(n2[j] == multiple)) parallel = false;
    }

    Real angle = 0;
    if (parallel) r.note("n2 = t n1", ratio);
    if (!parallel) {
        const Real b1s = Sq(b1);
        const Real a1s = Sq(a1);
        const Real length1 = Sqrt(b1s + a1s + Sq(c1));
        const Real b2s = Sq(b2);
        const Real a2s = Sq(a2);
        const Real length2 = Sqrt(b2s + a2s + Sq(c2));
        const Real bb = b1 * b2;
        const Real aa = a1 * a2;
        const Real dot = bb + aa + c1 * c2;
        Real cosine = dot / (length2 * length1);
        r.note("cos α", cosine);
        Real beta = r.arcCos(cosine);
        // Folds to the non-obtuse angle between the planes: 120° becomes 60°.
        if (kPi / 2 < beta) beta = kPi - beta;
        angle = r.radiansToAngleUnit(beta);
    }
    // The parallel case writes 0 unconverted, which reads the same in any angle unit.
    AnswerAndCopy(r, "txtTasoKulmaVastaus", angle);
}

} // namespace kolvanti::analytic
