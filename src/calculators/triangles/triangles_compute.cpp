// Formulas of the triangle pages. Where two faults are possible in one formula
// the parts are separate statements, so the first fault in evaluation order wins.
#include "calculators/triangles/triangles.h"

#include "calculators/answers.h"

namespace kolvanti::triangles {

void Pythagoras(Run& r)
{
    const auto [a, second] = r.readPositive("txtPythagoraanLauseYlin", "txtPythagoraanLauseAlin");

    if (r.mode() == 0) {
        const Real b = second;
        const Real a2 = Sq(a);
        const Real b2 = Sq(b);
        r.note("c²", a2 + b2);
        const Real c = Sqrt(a2 + b2);
        const Real area = b * (a * 0.5);
        const Real shownC = r.answer("txtPythagoraanLauseVastaus1", c);
        const Real shownArea = r.answer("txtPythagoraanLauseVastaus2", area);
        CopyCaptioned(r, {{"Hypotenuusa: ", shownC}, {"Pinta-ala: ", shownArea}});
        return;
    }
    const Real c = second;
    const Real c2 = Sq(c);
    const Real a2 = Sq(a);
    r.note("b²", c2 - a2);
    const Real b = Sqrt(c2 - a2); // c < a: error 5
    const Real area = a * (b * 0.5);
    const Real shownB = r.answer("txtPythagoraanLauseVastaus1", b);
    const Real shownArea = r.answer("txtPythagoraanLauseVastaus2", area);
    CopyCaptioned(r, {{"Kateetti: ", shownB}, {"Pinta-ala: ", shownArea}});
}

void CosineLaw(Run& r)
{
    const auto [top, b, c] = r.readPositive("txtKosinilauseYlin", "txtKosinilauseKeskimmainen", "txtKosinilauseAlin");

    if (r.mode() == 0) {
        const Real beta = r.angleToRadians(top);
        const Real b2 = Sq(b);
        const Real c2 = Sq(c);
        const Real sum = b2 + c2;
        const Real product = c * (2 * b);
        const Real a2 = sum - product * Cos(beta);
        r.note("a²", a2);
        AnswerAndCopy(r, "txtKosinilauseVastaus", Sqrt(a2));
        return;
    }
    const Real a = top;
    const Real a2 = Sq(a);
    const Real b2 = Sq(b);
    const Real c2 = Sq(c);
    const Real numerator = a2 - b2 - c2;
    const Real denominator = c * (-2 * b);
    Real cosBeta = numerator / denominator;
    r.note("cos ß", cosBeta);
    const Real beta = r.arcCos(cosBeta); // not a triangle: error 5
    AnswerAndCopy(r, "txtKosinilauseVastaus", r.radiansToAngleUnit(beta));
}

void SineLaw(Run& r)
{
    const auto [top, middle, bottom] =
        r.readPositive("txtSinilauseYlin", "txtSinilauseKeskimmainen", "txtSinilauseAlin");

    if (r.mode() == 0) {
        const Real beta = r.angleToRadians(top);
        const Real mu = r.angleToRadians(middle);
        const Real b = bottom;
        const Real numerator = b * Sin(mu);
        const Real a = numerator / Sin(beta);
        r.note("a", a);
        // Angles whose sines differ in sign give no triangle; a side is never negative.
        if (a < 0) r.impossibleBody();
        AnswerAndCopy(r, "txtSinilauseVastaus", a);
        return;
    }
    const Real a = top;
    const Real b = middle;
    const Real mu = r.angleToRadians(bottom);
    const Real numerator = b * Sin(mu);
    Real sinBeta = numerator / a;
    r.note("sin ß", sinBeta);
    const Real beta = r.arcSin(sinBeta); // b sin µ > a: error 5
    if (beta < 0) r.impossibleBody();    // µ beyond a straight angle
    AnswerAndCopy(r, "txtSinilauseVastaus", r.radiansToAngleUnit(beta));
}

void TriangleArea(Run& r)
{
    // The hidden angle field comes first, so its fault is the one reported.
    const auto [angle, a, middle] =
        r.readPositive("txtKolmionAlaAlin", "txtKolmionAlaYlin", "txtKolmionAlaKeskimmainen");

    if (r.mode() == 0) {
        const Real beta = r.angleToRadians(angle);
        // Beyond a straight angle the sine turns negative and so would the area.
        if (beta > kPi) r.note("ß > 180°", beta);
        if (beta > kPi) r.impossibleBody();
        const Real b = middle;
        const Real half = b * (a * 0.5);
        AnswerAndCopy(r, "txtKolmionAlaVastaus", half * Sin(beta));
        return;
    }
    const Real h = middle;
    AnswerAndCopy(r, "txtKolmionAlaVastaus", h * (a * 0.5));
}

void EquilateralArea(Run& r)
{
    const auto [a] = r.readPositive("txtTasaSivuisenKolmionAlaSivu");
    // 60 degrees whatever unit the user has chosen.
    const Real sixty = (kPi / 180) * 60;
    const Real half = Sq(a) * 0.5;
    AnswerAndCopy(r, "txtTasasivuisenKolmionAlaVastaus", half * Sin(sixty));
}

void LegOrAngle(Run& r)
{
    const auto [top, b] = r.readPositive("txtKateetinPituusYlin", "txtKateetinPituusAlin");

    if (r.mode() == 0) {
        const Real beta = r.angleToRadians(top);
        // A right triangle has no angle above a right one; the tangent would make the leg negative.
        if (beta > kPi / 2) r.note("ß > 90°", beta);
        if (beta > kPi / 2) r.impossibleBody();
        const Real tangent = Tan(beta);
        AnswerAndCopy(r, "txtKateetinPituusVastaus", b / tangent);
        return;
    }
    const Real a = top;
    const Real beta = Atan(b / a);
    AnswerAndCopy(r, "txtKateetinPituusVastaus", r.radiansToAngleUnit(beta));
}

void BisectorAndMedian(Run& r)
{
    const auto [a, b, c] =
        r.readPositive("txtKulmanPuolittajaYlin", "txtKulmanPuolittajaKeskimmainen", "txtKulmanPuolittajaAlin");

    const Real bc = b + c;
    const Real ac = a + c;
    const Real ab = a + b;
    r.note("b + c", bc);
    r.note("a + c", ac);
    r.note("a + b", ab);
    if (bc <= a || ac <= b || ab <= c) r.impossibleBody();

    const Real factor = 1 / bc;
    const Real bTimesC = b * c;
    const Real longer = bc + a;
    const Real shorter = bc - a;
    const Real w = factor * Sqrt(bTimesC * longer * shorter);

    const Real b2 = Sq(b);
    const Real c2 = Sq(c);
    const Real twice = 2 * (b2 + c2);
    const Real m = Sqrt(twice - Sq(a)) * 0.5;

    const Real shownW = r.answer("txtKulmanPuolittajaVastaus1", w);
    const Real shownM = r.answer("txtKulmanPuolittajaVastaus2", m);
    CopyCaptioned(r, {{"Kulman puolittaja: ", shownW}, {"Keskijana: ", shownM}});
}

} // namespace kolvanti::triangles
