// Formulas of the solid pages. Every page reads all its fields before testing any,
// and computes and rounds every result before it writes the first answer, so a
// fault anywhere leaves all answers as they were.
#include <algorithm>
#include <string>
#include <vector>

#include "calculators/answers.h"
#include "calculators/solids/solids.h"

namespace kolvanti::solids {

namespace {

struct Result {
    const char* field;
    const char* caption;  // its line on the clipboard
    Real value;
};

// Rounds every result first (rounding may overflow too), then writes them; one
// result goes to the clipboard as the bare number, several as captioned lines.
void Answer(Run& r, std::initializer_list<Result> results)
{
    std::vector<CaptionedValue> lines;
    for (const Result& result : results)
        lines.push_back({result.caption, RoundDecimals(result.value)});
    for (size_t i = 0; i < lines.size(); ++i)
        r.write(results.begin()[i].field, r.shown(lines[i].value));
    for (const Result& result : results) r.note(result.field, result.value);  // for the worked solution
    if (lines.size() == 1) {
        r.copy(lines.front().value);
    } else {
        CopyCaptioned(r, lines);
    }
}

}  // namespace

void Cube(Run& r)
{
    const auto [s] = r.readPositive("txtKuutio");
    const Real a = s * Sqrt(2);
    const Real d = s * Sqrt(3);
    const Real area = Sq(s) * 6;
    const Real volume = Pow(s, 3);
    Answer(r, {{"txtKuutioVastaus1", "Lävistäjä a: ", a},
               {"txtKuutioVastaus2", "Lävistäjä d: ", d},
               {"txtKuutioVastaus3", "Pinta-ala: ", area},
               {"txtKuutioVastaus4", "Tilavuus: ", volume}});
}

void Cuboid(Run& r)
{
    const auto [a, b, c] = r.readPositive("txtSuorakulmainenSarmioYlin", "txtSuorakulmainenSarmioKeskimmainen",
                                          "txtSuorakulmainenSarmioAlin");
    const Real a2 = Sq(a);
    const Real b2 = Sq(b);
    const Real c2 = Sq(c);
    const Real d = Sqrt((a2 + b2) + c2);
    const Real ac = a * c;
    const Real ab = a * b;
    const Real bc = b * c;
    const Real half = (ac + ab) + bc;
    const Real area = half + half;
    const Real volume = c * (b * a);
    Answer(r, {{"txtSuorakulmainenSarmioVastaus1", "Lävistäjä: ", d},
               {"txtSuorakulmainenSarmioVastaus2", "Pinta-ala: ", area},
               {"txtSuorakulmainenSarmioVastaus3", "Tilavuus: ", volume}});
}

void Cylinder(Run& r)
{
    const auto [top, h] = r.readPositive("txtLierioYlin", "txtLierioAlin");
    if (r.mode() == 1) {
        const Real base = top;
        Answer(r, {{"txtLierioVastaus1", "", base * h}});
        return;
    }
    const Real radius = top;
    const Real rim = radius * kTwoPi;
    const Real lateral = h * rim;
    const Real total = rim * (h + radius);
    const Real volume = h * (Sq(radius) * kPi);
    Answer(r, {{"txtLierioVastaus1", "Pinta-ala (vaippa): ", lateral},
               {"txtLierioVastaus2", "Pinta-ala (kok): ", total},
               {"txtLierioVastaus3", "Tilavuus: ", volume}});
}

void Cone(Run& r)
{
    const auto [top, middle, bottom] = r.readPositive("txtKartioYlin", "txtKartioKeskimmainen", "txtKartioAlin");
    const Real third = Real(1) / 3;
    if (r.mode() == 1) {
        const Real h = top;
        const Real base = middle;
        Answer(r, {{"txtKartioVastaus1", "", base * (h * third)}});
        return;
    }
    const Real h = top;
    const Real radius = middle;
    const Real s = bottom;
    // No side of the axial triangle may reach the sum of the other two. Each sum
    // is formed, so an overflow in any of them is reported.
    const Real rs = radius + s;
    const Real sh = s + h;
    const Real rh = radius + h;
    const bool flat[] = {rs <= h, sh <= radius, rh <= s};
    r.note("r + s", rs);
    r.note("s + h", sh);
    r.note("r + h", rh);
    if (std::any_of(std::begin(flat), std::end(flat), [](bool f) { return f; })) r.impossibleBody();

    const Real lateral = s * (radius * kPi);
    const Real volume = h * (Sq(radius) * (third * kPi));
    Answer(r, {{"txtKartioVastaus1", "Pinta-ala: ", lateral}, {"txtKartioVastaus2", "Tilavuus: ", volume}});
}

void Frustum(Run& r)
{
    const auto [h, p, q] =
        r.readPositive("txtKatkaistuKartioYlin", "txtKatkaistuKartioKeskimmainen", "txtKatkaistuKartioAlin");
    if (r.mode() == 1) {
        const Real a1 = p;
        const Real a2 = q;
        const Real factor = h / 3;
        const Real mean = Sqrt(a2 * a1);
        Answer(r, {{"txtKatkaistuKartioVastaus", "", factor * (a2 + (a1 + mean))}});
        return;
    }
    const Real r1 = p;
    const Real r2 = q;
    const Real factor = (h * kPi) / 3;
    const Real r2Squared = Sq(r2);
    const Real product = r2 * r1;
    const Real r1Squared = Sq(r1);
    Answer(r, {{"txtKatkaistuKartioVastaus", "", factor * (r2Squared + (product + r1Squared))}});
}

void Sphere(Run& r)
{
    const auto [radius] = r.readPositive("txtPallo");
    const Real area = Sq(radius) * kFourPi;
    const Real volume = Pow(radius, 3) * ((Real(4) / 3) * kPi);
    Answer(r, {{"txtPalloVastaus1", "Pinta-ala: ", area}, {"txtPalloVastaus2", "Tilavuus: ", volume}});
}

void SphericalSegment(Run& r)
{
    const auto [radius, h] = r.readPositive("txtPallosegmenttiYlin", "txtPallosegmenttiAlin");
    // A height equal to the diameter is the whole sphere.
    if (h > radius + radius) r.note("h > 2r", h);
    if (h > radius + radius) r.impossibleBody();
    const Real area = h * (radius * kTwoPi);
    const Real depth = radius - h / 3;
    const Real volume = depth * (Sq(h) * kPi);
    Answer(r, {{"txtPallosegmenttiVastaus1", "Pinta-ala: ", area}, {"txtPallosegmenttiVastaus2", "Tilavuus: ", volume}});
}

void SphericalSector(Run& r)
{
    const auto [radius, h] = r.readPositive("txtPallosektoriYlin", "txtPallosektoriAlin");
    if (h > radius + radius) r.note("h > 2r", h);
    if (h > radius + radius) r.impossibleBody();
    const Real twoThirds = Real(2) / 3;
    Answer(r, {{"txtPallosektoriVastaus", "", h * (Sq(radius) * (twoThirds * kPi))}});
}

void Ellipsoid(Run& r)
{
    const auto [a, b] = r.readPositive("txtPyorahdysellipsoidiYlin", "txtPyorahdysellipsoidiAlin");
    const Real fourThirds = Real(4) / 3;
    // About the axis along a, the other semi-axis b sweeps the circle.
    const Real axis = r.mode() == 1 ? b : a;
    const Real swept = r.mode() == 1 ? a : b;
    Answer(r, {{"txtPyorahdysellipsoidiVastaus", "", axis * (Sq(swept) * (fourThirds * kPi))}});
}

void Paraboloid(Run& r)
{
    const auto [radius, h] = r.readPositive("txtPyorahdysparaboloidiYlin", "txtPyorahdysparaboloidiAlin");
    Answer(r, {{"txtPyorahdysparaboloidiVastaus", "", h * (Sq(radius) * (kPi / 2))}});
}

}  // namespace kolvanti::solids
