// Lines of the plane. Where two faults are possible in one formula the parts are
// separate statements, so the first fault in evaluation order wins.
#include "calculators/analytic_geometry/analytic_geometry.h"
#include "calculators/answers.h"

namespace kolvanti::analytic {

namespace {

const char* const kNoTriangle = "Ei synny kolmiota.";

} // namespace

void Line(Run& r)
{
    // The zero tests read leniently: an empty coefficient counts as 0 here.
    const Real leniA = r.readLenient("txtSuoraA");
    const Real leniB = r.readLenient("txtSuoraB");
    if (leniA == 0 && leniB == 0) Raise(ErrorCode::TypeMismatch);

    if (r.readLenient("txtSuoraB") == 0) {
        // Vertical: the angle is shown as converted, without rounding.
        r.note("b = 0", Real(0));
        r.readLenient("txtSuoraC");  // where the figure puts the line
        r.write("txtSuoraVastaus(0)", "Ei kulmakerrointa.");
        const std::string angle = r.shown(r.radiansToAngleUnit(Real(kPi) / 2));
        r.write("txtSuoraVastaus(1)", angle);
        r.write("txtSuoraVastaus(2)", kNoTriangle);
        CopyLines(r, {"Kulmakerroin: -", "Suuntakulma: " + angle, "Pinta-ala: -"});
        return;
    }

    Real area;
    if (r.readLenient("txtSuoraA") == 0) {
        r.readLenient("txtSuoraC");  // where the figure puts the line
        r.write("txtSuoraVastaus(2)", kNoTriangle);
        r.note("a = 0", Real(0));
    } else {
        const Real c = r.read("txtSuoraC");
        const Real b = r.read("txtSuoraB");
        const Real y0 = -c / b;
        const Real a = r.read("txtSuoraA");
        const Real x0 = -c / a;
        r.note("x0", x0);
        r.note("y0", y0);
        area = r.answer("txtSuoraVastaus(2)", Abs(x0 * y0 / 2));
    }

    // A written area stays when a strict reading fails here (a empty, b given).
    const Real a = r.read("txtSuoraA");
    const Real b = r.read("txtSuoraB");
    const Real k = -a / b;
    const Real angle = r.radiansToAngleUnit(Atan(k));
    const Real shownK = r.answer("txtSuoraVastaus(0)", k);
    const Real shownAngle = r.answer("txtSuoraVastaus(1)", angle);
    const std::string areaLine =
        r.readLenient("txtSuoraA") == 0 ? std::string("Pinta-ala: -") : "Pinta-ala: " + r.shown(area);
    CopyLines(r, {"Kulmakerroin: " + r.shown(shownK), "Suuntakulma: " + r.shown(shownAngle), areaLine});
}

void AngleBetweenLines(Run& r)
{
    const Real la = r.read("txtSuoraKulmaLA");
    const Real lb = r.read("txtSuoraKulmaLB");
    const Real sa = r.read("txtSuoraKulmaSA");
    const Real sb = r.read("txtSuoraKulmaSB");
    if ((sa == 0 && sb == 0) || (la == 0 && lb == 0)) Raise(ErrorCode::InvalidArgument);

    const Real la2 = Sq(la);
    const Real lengthL = Sqrt(la2 + Sq(lb));
    const Real sa2 = Sq(sa);
    const Real lengthS = Sqrt(sa2 + Sq(sb));
    const Real lasa = la * sa;
    const Real dot = lasa + lb * sb;
    Real cosine = dot / (lengthS * lengthL);
    r.note("cos α", cosine);
    Real beta = r.arcCos(cosine);
    if (kPi / 2 < beta) beta = kPi - beta; // the non-obtuse angle
    AnswerAndCopy(r, "txtSuoraKulmaVastaus", r.radiansToAngleUnit(beta));
    // Where the figure puts the lines; the angle does not depend on them.
    r.readLenient("txtSuoraKulmaLC");
    r.readLenient("txtSuoraKulmaSC");
}

void PointLineDistance(Run& r)
{
    const Real a = r.read("txtPisteSuoraA");
    const Real b = r.read("txtPisteSuoraB");
    if (a == 0 && b == 0) Raise(ErrorCode::TypeMismatch);

    const Real x0 = r.read("txtPisteSuoraX");
    const Real ax = a * x0;
    const Real y0 = r.read("txtPisteSuoraY");
    const Real by = b * y0;
    const Real c = r.read("txtPisteSuoraC");
    const Real numerator = Abs(ax + by + c);
    const Real a2 = Sq(a);
    const Real d = numerator / Sqrt(a2 + Sq(b));
    AnswerAndCopy(r, "txtPisteSuoraVastaus", d);
}

} // namespace kolvanti::analytic
