// Formulas of the circle pages. Where two faults are possible in one formula
// the parts are separate statements, so the first fault in evaluation order wins.
#include <utility>

#include "calculators/answers.h"
#include "calculators/circles/circles.h"
#include "calculators/polygons/polygons.h"

namespace kolvanti::circles {

namespace {

// Reads the size and the vertex count of a regular polygon page and returns the
// half interior angle ß in radians, after the checks both pages share.
std::pair<Real, Real> SizeAndHalfAngle(Run& r, const char* sizeField, const char* countField)
{
    const auto [size, n] = r.readPositive(sizeField, countField);
    polygons::RequireVertexCount(r, n);
    const Real turn = (n - 2) * kPi;
    const Real beta = turn / (n + n);
    return {size, beta};
}

}  // namespace

void BasicCircle(Run& r)
{
    const auto [x] = r.readPositive("txtPeruslaskutYlin");
    const char* first = "txtPeruslaskutVastaus1";
    const char* second = "txtPeruslaskutVastaus2";

    switch (r.mode()) {
    case 0: {  // x is the radius
        const Real area = Sq(x) * kPi;
        const Real perimeter = x * kTwoPi;
        const Real shownArea = r.answer(first, area);
        const Real shownPerimeter = r.answer(second, perimeter);
        CopyCaptioned(r, {{"Pinta-ala: ", shownArea}, {"Piiri: ", shownPerimeter}});
        return;
    }
    case 1: {  // x is the area; the perimeter comes from the unrounded radius
        const Real radius = Sqrt(x / kPi);
        r.note("r", radius);
        const Real perimeter = radius * kTwoPi;
        const Real shownRadius = r.answer(first, radius);
        const Real shownPerimeter = r.answer(second, perimeter);
        CopyCaptioned(r, {{"Säde: ", shownRadius}, {"Piiri: ", shownPerimeter}});
        return;
    }
    default: {  // x is the perimeter
        const Real radius = x / kTwoPi;
        r.note("r", radius);
        const Real area = Sq(radius) * kPi;
        const Real shownArea = r.answer(first, area);
        const Real shownRadius = r.answer(second, radius);
        CopyCaptioned(r, {{"Pinta-ala: ", shownArea}, {"Säde: ", shownRadius}});
        return;
    }
    }
}

void SectorAndSegment(Run& r)
{
    const auto [radius, angle] = r.readPositive("txtSektoriYlin", "txtSektoriAlin");

    const Real circumference = radius * kTwoPi;
    const Real fullTurn = r.angleUnit() == AngleUnit::Degrees ? Real(360) : Real(kTwoPi);
    const Real arc = (angle / fullTurn) * circumference;
    const Real sector = (radius * arc) / 2;
    r.note("sektori", sector);

    // The arc and the sector come first: their overflow wins over the angle's range message.
    const Real phi = r.angleToRadians(angle);

    // The angle as typed decides; in radians every accepted angle is below 180.
    Real segment;
    if (angle < 180) {
        r.note("α < 180°", angle);
        const Real half = Sq(radius) * 0.5;
        const Real triangle = half * Sin(phi);
        segment = sector - triangle;
    } else if (angle == 180) {
        r.note("α = 180°", angle);
        segment = (Sq(radius) * kPi) / 2;
    } else {
        const Real half = Sq(radius) * 0.5;
        const Real triangle = half * Sin(kTwoPi - phi);
        segment = triangle + sector;
    }

    const Real shownArc = r.answer("txtSektoriVastaus1", arc);
    const Real shownSector = r.answer("txtSektoriVastaus2", sector);
    const Real shownSegment = r.answer("txtSektoriVastaus3", segment);
    CopyCaptioned(r, {{"Kaaren pituus: ", shownArc},
                      {"Sektorin pinta-ala: ", shownSector},
                      {"Segmentin pinta-ala: ", shownSegment}});
}

void SegmentByHeight(Run& r)
{
    const auto [h, radius] = r.readPositive("txtSegmentinKorkeus", "txtSegmentinKorkeusSade");
    // Higher than the diameter: reported as error 11, which this window words as invalid input.
    if (radius + radius < h) Raise(ErrorCode::DivisionByZero);

    Real area;
    if (h > radius) {  // the segment holds the centre: the circle less the small segment
        const Real d = h - radius;
        r.note("d", d);
        r.note("h > r", d);
        Real cosine = d / radius;
        const Real alpha = r.arcCos(cosine);
        const Real whole = Sq(radius) * (kPi - alpha);
        const Real triangle = Sq(d) * Tan(alpha);
        area = whole + triangle;
    } else {  // at h = r the tangent of a right angle meets d = 0
        const Real d = radius - h;
        r.note("d", d);
        Real cosine = d / radius;
        const Real beta = r.arcCos(cosine);
        const Real sector = Sq(radius) * beta;
        const Real triangle = Sq(d) * Tan(beta);
        area = sector - triangle;
    }
    AnswerAndCopy(r, "txtSegmentinKorkeusVastaus", area);
}

void EllipseArea(Run& r)
{
    const auto [a, b] = r.readPositive("txtEllipsi1", "txtEllipsi2");
    AnswerAndCopy(r, "txtEllipsiVastaus", (b * a) * kPi);
}

void TriangleCircles(Run& r)
{
    const auto [a, b, c] = r.readPositive("txtKolmionSisaanPiirrettyYmpyra1", "txtKolmionSisaanPiirrettyYmpyra2",
                                          "txtKolmionSisaanPiirrettyYmpyra3");

    // No triangle test of its own: impossible sides take the root of a negative
    // number (error 5), a flat triangle has no area to divide by (error 11).
    const Real perimeter = (a + b) + c;
    const Real s = perimeter / 2;
    const Real sa = s - a;
    const Real sb = s - b;
    const Real sc = s - c;
    const Real product = ((sa * s) * sb) * sc;
    r.note("s", s);
    r.note("s − a", sa);
    r.note("s − b", sb);
    r.note("s − c", sc);
    r.note("s(s − a)(s − b)(s − c)", product);
    if (product < 0) r.note("ei kolmiota", product);
    const Real area = Sqrt(product);

    r.note("A", area);
    const Real inradius = (area + area) / perimeter;
    const Real numerator = (b * a) * c;
    const Real denominator = area * 4;
    const Real circumradius = numerator / denominator;

    const Real shownIn = r.answer("txtKolmionSisaanPiirrettyYmpyraVastaus1", inradius);
    const Real shownAround = r.answer("txtKolmionSisaanPiirrettyYmpyraVastaus2", circumradius);
    CopyCaptioned(r, {{"Sisään piirretty ympyrä: ", shownIn}, {"Ympäri piirretty ympyrä: ", shownAround}});
}

void PolygonsOfCircle(Run& r)
{
    const auto [radius, beta] = SizeAndHalfAngle(r, "txtYmpyraMonikulmiotSade", "txtYmpyraMonikulmiotKulmat");
    const Real diameter = radius + radius;
    const Real inscribed = diameter * Cos(beta);
    const Real circumscribed = diameter / Tan(beta);

    const Real shownIn = r.answer("txtYmpyraMonikulmiotVastaus(0)", inscribed);
    const Real shownAround = r.answer("txtYmpyraMonikulmiotVastaus(1)", circumscribed);
    CopyCaptioned(r, {{"Sivu a: ", shownIn}, {"Sivu A: ", shownAround}});
}

void CirclesOfPolygon(Run& r)
{
    const auto [side, beta] = SizeAndHalfAngle(r, "txtMonikulmioYmpyratSivu", "txtMonikulmioYmpyratKulmat");
    const Real inradius = (side * Tan(beta)) / 2;
    const Real cosine = Cos(beta);
    const Real circumradius = side / (cosine + cosine);

    const Real shownIn = r.answer("txtMonikulmioYmpyratVastaus(0)", inradius);
    const Real shownAround = r.answer("txtMonikulmioYmpyratVastaus(1)", circumradius);
    CopyCaptioned(r, {{"Säde r: ", shownIn}, {"Säde R: ", shownAround}});
}

}  // namespace kolvanti::circles
