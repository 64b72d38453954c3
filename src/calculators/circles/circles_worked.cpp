// Worked solutions of the circle pages.
#include "calculators/worked_tables.h"

namespace kolvanti {

// Maps each calculate button of the circle window to its worked-solution entries, which line up
// with the branches and modes of the compute functions in circles_compute.cpp. Bracketed names
// refer to field values or to values those functions record with r.note, such as [sektori], [r],
// [d], [s] and [A], and [=name] closes a line with the value it arrives at.
WorkedTable CircleWorked()
{
    // The [?name] tags name notes recorded on one branch only: SectorAndSegment notes "α < 180°"
    // and "α = 180°" only in those branches, so the untagged third entry is the remaining case;
    // SegmentByHeight notes "h > r" only when the segment holds the centre; TriangleCircles notes
    // "ei kolmiota" only for a negative product, where the verdict entry stops. In mode 2 the
    // radius line ends in answer 2 and the area in answer 1, as BasicCircle writes them, and mode
    // 1's perimeter uses the unrounded [r]. The polygon lines spell out ß = (n − 2)π / 2n as
    // SizeAndHalfAngle computes it.
    return {
        {"frmYmpyrat.cmdSektori",
         {{.lines = {"b = \\frac{α}{[360°]} · 2πr = \\frac{[txtSektoriAlin]}{[360°]} · 2π · [txtSektoriYlin] "
                     "[=txtSektoriVastaus1]",
                     "A = \\frac{α}{[360°]} · πr² = \\frac{[txtSektoriAlin]}{[360°]} · π · [txtSektoriYlin]² "
                     "[=txtSektoriVastaus2]",
                     "A_{s} = A − \\frac{1}{2}r² sin α = [sektori] − \\frac{1}{2} · [txtSektoriYlin]² · "
                     "sin [txtSektoriAlin] [=txtSektoriVastaus3][?α < 180°]"}},
          {.lines = {"b = \\frac{α}{[360°]} · 2πr = \\frac{[txtSektoriAlin]}{[360°]} · 2π · [txtSektoriYlin] "
                     "[=txtSektoriVastaus1]",
                     "A = \\frac{α}{[360°]} · πr² = \\frac{[txtSektoriAlin]}{[360°]} · π · [txtSektoriYlin]² "
                     "[=txtSektoriVastaus2]",
                     "A_{s} = \\frac{1}{2}πr² = \\frac{1}{2} · π · [txtSektoriYlin]² [=txtSektoriVastaus3][?α = 180°]"}},
          {.lines = {"b = \\frac{α}{[360°]} · 2πr = \\frac{[txtSektoriAlin]}{[360°]} · 2π · [txtSektoriYlin] "
                     "[=txtSektoriVastaus1]",
                     "A = \\frac{α}{[360°]} · πr² = \\frac{[txtSektoriAlin]}{[360°]} · π · [txtSektoriYlin]² "
                     "[=txtSektoriVastaus2]",
                     "A_{s} = A + \\frac{1}{2}r² sin([360°] − α) = [sektori] + \\frac{1}{2} · [txtSektoriYlin]² · "
                     "sin([360°] − [txtSektoriAlin]) [=txtSektoriVastaus3]"}}}},
        {"frmYmpyrat.cmdPeruslaskut",
         {{.mode = 0,
           .lines = {"A = πr² = π · [txtPeruslaskutYlin]² [=txtPeruslaskutVastaus1]",
                     "p = 2πr = 2π · [txtPeruslaskutYlin] [=txtPeruslaskutVastaus2]"}},
          {.mode = 1,
           .lines = {"r = \\sqrt{\\frac{A}{π}} = \\sqrt{\\frac{[txtPeruslaskutYlin]}{π}} [=txtPeruslaskutVastaus1]",
                     "p = 2πr = 2π · [r] [=txtPeruslaskutVastaus2]"}},
          {.mode = 2,
           .lines = {"r = \\frac{p}{2π} = \\frac{[txtPeruslaskutYlin]}{2π} [=txtPeruslaskutVastaus2]",
                     "A = πr² = π · [r]² [=txtPeruslaskutVastaus1]"}}}},
        {"frmYmpyrat.cmdSegmentinKorkeus",
         {{.lines = {"d = h − r = [txtSegmentinKorkeus] − [txtSegmentinKorkeusSade] [=d][?h > r]",
                     "A = r²(π − α) + d² tan α, α = arccos \\frac{d}{r}",
                     "A = [txtSegmentinKorkeusSade]² · (π − arccos \\frac{[d]}{[txtSegmentinKorkeusSade]}) + [d]² · "
                     "tan(arccos \\frac{[d]}{[txtSegmentinKorkeusSade]}) [=txtSegmentinKorkeusVastaus]"}},
          {.lines = {"d = r − h = [txtSegmentinKorkeusSade] − [txtSegmentinKorkeus] [=d]",
                     "A = r²α − d² tan α, α = arccos \\frac{d}{r}",
                     "A = [txtSegmentinKorkeusSade]² · arccos \\frac{[d]}{[txtSegmentinKorkeusSade]} − [d]² · "
                     "tan(arccos \\frac{[d]}{[txtSegmentinKorkeusSade]}) [=txtSegmentinKorkeusVastaus]"}}}},
        {"frmYmpyrat.cmdEllipsi",
         {{.lines = {"A = πab = π · [txtEllipsi1] · [txtEllipsi2] [=txtEllipsiVastaus]"}}}},
        {"frmYmpyrat.cmdKolmionSisaanPiirrettyYmpyra",
         {{.lines = {"s = \\frac{a + b + c}{2} = \\frac{[txtKolmionSisaanPiirrettyYmpyra1] + [txtKolmionSisaanPiirrettyYmpyra2] + "
                     "[txtKolmionSisaanPiirrettyYmpyra3]}{2} [=s]",
                     "A = \\sqrt{s(s − a)(s − b)(s − c)} = \\sqrt{[s] · [s − a] · [s − b] · [s − c]} [=A]",
                     "r = \\frac{2A}{a + b + c} = \\frac{2 · [A]}{[txtKolmionSisaanPiirrettyYmpyra1] + "
                     "[txtKolmionSisaanPiirrettyYmpyra2] + [txtKolmionSisaanPiirrettyYmpyra3]} "
                     "[=txtKolmionSisaanPiirrettyYmpyraVastaus1]",
                     "R = \\frac{abc}{4A} = \\frac{[txtKolmionSisaanPiirrettyYmpyra1] · [txtKolmionSisaanPiirrettyYmpyra2] · "
                     "[txtKolmionSisaanPiirrettyYmpyra3]}{4 · [A]} [=txtKolmionSisaanPiirrettyYmpyraVastaus2]"}},
          {.verdict = true,
           .lines = {"s = \\frac{a + b + c}{2} = \\frac{[txtKolmionSisaanPiirrettyYmpyra1] + [txtKolmionSisaanPiirrettyYmpyra2] + "
                     "[txtKolmionSisaanPiirrettyYmpyra3]}{2} [=s]",
                     "s(s − a)(s − b)(s − c) = [s] · [s − a] · [s − b] · [s − c] [=s(s − a)(s − b)(s − c)] < 0: "
                     "kolmiota ei ole[?ei kolmiota]"}}}},
        {"frmYmpyrat.cmdYmpyraMonikulmiot",
         {{.lines = {"a = 2r cos \\frac{(n − 2)π}{2n} = 2 · [txtYmpyraMonikulmiotSade] · cos \\frac{([txtYmpyraMonikulmiotKulmat] − "
                     "2)π}{2 · [txtYmpyraMonikulmiotKulmat]} [=txtYmpyraMonikulmiotVastaus(0)]",
                     "A = \\frac{2r}{tan \\frac{(n − 2)π}{2n}} = \\frac{2 · [txtYmpyraMonikulmiotSade]}{tan "
                     "\\frac{([txtYmpyraMonikulmiotKulmat] − 2)π}{2 · [txtYmpyraMonikulmiotKulmat]}} "
                     "[=txtYmpyraMonikulmiotVastaus(1)]"}}}},
        {"frmYmpyrat.cmdMonikulmioYmpyrat",
         {{.lines = {"r = \\frac{a}{2} tan \\frac{(n − 2)π}{2n} = \\frac{[txtMonikulmioYmpyratSivu]}{2} · tan "
                     "\\frac{([txtMonikulmioYmpyratKulmat] − 2)π}{2 · [txtMonikulmioYmpyratKulmat]} "
                     "[=txtMonikulmioYmpyratVastaus(0)]",
                     "R = \\frac{a}{2 cos \\frac{(n − 2)π}{2n}} = \\frac{[txtMonikulmioYmpyratSivu]}{2 · cos "
                     "\\frac{([txtMonikulmioYmpyratKulmat] − 2)π}{2 · [txtMonikulmioYmpyratKulmat]}} "
                     "[=txtMonikulmioYmpyratVastaus(1)]"}}}},
    };
}

}  // namespace kolvanti
