// Formulas of the polygon pages. Where two faults are possible in one formula
// the parts are separate statements, so the first fault in evaluation order wins.
#include "calculators/answers.h"
#include "calculators/polygons/polygons.h"

namespace kolvanti::polygons {

namespace {

// Past a straight angle the sine turns negative and so would the area. The
// typed angle is compared, so a straight angle itself never trips on the
// rounding of its conversion.
void RequireAtMostStraight(Run& r, Real typedAngle)
{
    const Real straight = r.angleUnit() == AngleUnit::Degrees ? Real(180) : Real(kPi);
    if (typedAngle > straight) r.note("ß > 180°", typedAngle);
    if (typedAngle > straight) r.impossibleBody();
}

} // namespace

void RequireVertexCount(Run& r, Real n)
{
    if (n <= 2) r.fail(ErrorMessage("Monikulmiolla on vähintään 3 sivua."));
    if (!n.isWhole()) r.fail(ErrorMessage("Kulmien lukumäärän tulee olla kokonaisluku."));
}

void Parallelogram(Run& r)
{
    // The hidden angle field is read and tested in height mode too.
    const auto [a, x, angle] = r.readPositive("txtSuunnikasYlin", "txtSuunnikasKeskimmainen", "txtSuunnikasAlin");

    if (r.mode() == 0) {
        const Real phi = r.angleToRadians(angle);
        RequireAtMostStraight(r, angle);
        const Real b = x;
        AnswerAndCopy(r, "txtSuunnikasVastaus", (b * a) * Sin(phi));
        return;
    }
    const Real h = x;
    AnswerAndCopy(r, "txtSuunnikasVastaus", h * a);
}

void Trapezoid(Run& r)
{
    const auto [a, b, h] = r.readPositive("txtPuolisuunnikasYlin", "txtPuolisuunnikasKeskimmainen",
                                          "txtPuolisuunnikasAlin");
    const Real half = (b + a) * 0.5;
    AnswerAndCopy(r, "txtPuolisuunnikasVastaus", half * h);
}

void Quadrilateral(Run& r)
{
    const auto [angle, d1, d2] = r.readPositive("txtNelikulmioYlin", "txtNelikulmioKeskimmainen", "txtNelikulmioAlin");
    const Real phi = r.angleToRadians(angle);
    RequireAtMostStraight(r, angle);
    const Real half = d1 * 0.5;
    const Real product = d2 * half;
    AnswerAndCopy(r, "txtNelikulmioVastaus", product * Sin(phi));
}

void RegularPolygon(Run& r)
{
    const auto [a, n] = r.readPositive("txtSaannollinenMonikulmioSivu", "txtSaannollinenMonikulmioKulmat");
    RequireVertexCount(r, n);

    const Real k = n / 2;
    const Real x = kPi / n;  // half the central angle

    // The longest diagonal: the circumscribed diameter when n is even.
    Real d;
    if (k.isWhole()) {
        r.note("n parillinen", n);
        d = a / Sin(x);
    } else {
        const Real c = (Cos(x) + 1) / Sin(x);
        const Real halfSide = a / 2;
        d = halfSide * Sqrt(Sq(c) + 1);
    }

    const Real p = a * n;
    const Real beta = ((n - 2) * kPi) / n;
    const Real betaShown = r.radiansToAngleUnit(beta);
    const Real tangent = Tan(beta / 2);
    const Real area = n * ((tangent * Sq(a)) / 4);

    std::vector<CaptionedValue> lines{{"Piiri: ", r.answer("txtSaannollinenMonikulmioVastaus(0)", p)},
                                      {"Pinta-ala: ", r.answer("txtSaannollinenMonikulmioVastaus(1)", area)},
                                      {"Kulman suuruus: ", r.answer("txtSaannollinenMonikulmioVastaus(2)", betaShown)}};
    // A triangle has no diagonal; the count decides, not the rounded length.
    if (n == 3) {
        r.write("txtSaannollinenMonikulmioVastaus(3)", "Ei lävistäjää");
    } else {
        lines.push_back({"Lävistäjän pituus: ", r.answer("txtSaannollinenMonikulmioVastaus(3)", d)});
    }
    CopyCaptioned(r, lines);
}

} // namespace kolvanti::polygons
