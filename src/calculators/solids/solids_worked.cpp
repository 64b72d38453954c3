// Worked solutions of the solid pages. The answers' unrounded values are noted
// under their fields' names.
#include "calculators/worked_tables.h"

namespace kolvanti {

// Builds the worked solutions of the solid window as a table keyed by window and button name, with
// one entry for each calculate button whose formula is in solids_compute.cpp. An entry holds line
// sets, and a set that gives .mode belongs to the r.mode() branch with the same number in the
// compute function. In the lines, a bracketed field name stands for an input, and a bracket
// starting with = names a value that the compute function passes to r.note. Each such name must be
// spelled exactly as the compute code spells it, or the line has no value to show.
WorkedTable SolidWorked()
{
    // The .verdict sets hold the text for a body that cannot exist. Cone's set quotes the three
    // sums that Cone notes before it calls impossibleBody. The sphere part sets use [?h > 2r], a
    // note that SphericalSegment and SphericalSector make only when h exceeds 2r. Field order
    // follows the compute code: in the frustum's mode 0, R is the lowest field and r the middle
    // one, matching r2 and r1. For the ellipsoid, mode 0 squares the lower field b and multiplies
    // by a, and mode 1 does the reverse. For a cube with s = 2 the lines give a = 2√2 ≈ 2.83, d =
    // 2√3 ≈ 3.46, A = 24 and V = 8.
    return {
        {"frmAvaruus.cmdKuutio",
         {{.lines = {"a = s\\sqrt{2} = [txtKuutio] · \\sqrt{2} [=txtKuutioVastaus1]",
                     "d = s\\sqrt{3} = [txtKuutio] · \\sqrt{3} [=txtKuutioVastaus2]",
                     "A = 6s² = 6 · [txtKuutio]² [=txtKuutioVastaus3]", "V = s³ = [txtKuutio]³ [=txtKuutioVastaus4]"}}}},
        {"frmAvaruus.cmdSuorakulmainenSarmio",
         {{.lines = {"d = \\sqrt{a² + b² + c²} = \\sqrt{[txtSuorakulmainenSarmioYlin]² + [txtSuorakulmainenSarmioKeskimmainen]² + "
                     "[txtSuorakulmainenSarmioAlin]²} [=txtSuorakulmainenSarmioVastaus1]",
                     "A = 2(ab + ac + bc) = 2 · ([txtSuorakulmainenSarmioYlin] · [txtSuorakulmainenSarmioKeskimmainen] + "
                     "[txtSuorakulmainenSarmioYlin] · [txtSuorakulmainenSarmioAlin] + [txtSuorakulmainenSarmioKeskimmainen] · "
                     "[txtSuorakulmainenSarmioAlin]) [=txtSuorakulmainenSarmioVastaus2]",
                     "V = abc = [txtSuorakulmainenSarmioYlin] · [txtSuorakulmainenSarmioKeskimmainen] · "
                     "[txtSuorakulmainenSarmioAlin] [=txtSuorakulmainenSarmioVastaus3]"}}}},
        {"frmAvaruus.cmdLierio",
         {{.mode = 0,
           .lines = {"A_{vaippa} = 2πrh = 2π · [txtLierioYlin] · [txtLierioAlin] [=txtLierioVastaus1]",
                     "A_{kok} = 2πr(r + h) = 2π · [txtLierioYlin] · ([txtLierioYlin] + [txtLierioAlin]) [=txtLierioVastaus2]",
                     "V = πr²h = π · [txtLierioYlin]² · [txtLierioAlin] [=txtLierioVastaus3]"}},
          {.mode = 1, .lines = {"V = Ah = [txtLierioYlin] · [txtLierioAlin] [=txtLierioVastaus1]"}}}},
        {"frmAvaruus.cmdKartio",
         {{.mode = 0,
           .lines = {"A_{vaippa} = πrs = π · [txtKartioKeskimmainen] · [txtKartioAlin] [=txtKartioVastaus1]",
                     "V = \\frac{1}{3}πr²h = \\frac{1}{3} · π · [txtKartioKeskimmainen]² · [txtKartioYlin] [=txtKartioVastaus2]"}},
          {.mode = 0,
           .verdict = true,
           .lines = {"r + s [=r + s], s + h [=s + h], r + h [=r + h]",
                     "Kahden mitan summa ei ole suurempi kuin kolmas: kartiota ei ole"}},
          {.mode = 1,
           .lines = {"V = \\frac{1}{3}Ah = \\frac{1}{3} · [txtKartioKeskimmainen] · [txtKartioYlin] [=txtKartioVastaus1]"}}}},
        {"frmAvaruus.cmdKatkaistuKartio",
         {{.mode = 0,
           .lines = {"V = \\frac{πh}{3}(R² + Rr + r²) = \\frac{π · [txtKatkaistuKartioYlin]}{3} · ([txtKatkaistuKartioAlin]² + "
                     "[txtKatkaistuKartioAlin] · [txtKatkaistuKartioKeskimmainen] + [txtKatkaistuKartioKeskimmainen]²) "
                     "[=txtKatkaistuKartioVastaus]"}},
          {.mode = 1,
           .lines = {"V = \\frac{h}{3}(A_{1} + A_{2} + \\sqrt{A_{1}A_{2}}) = \\frac{[txtKatkaistuKartioYlin]}{3} · "
                     "([txtKatkaistuKartioKeskimmainen] + [txtKatkaistuKartioAlin] + \\sqrt{[txtKatkaistuKartioKeskimmainen] · "
                     "[txtKatkaistuKartioAlin]}) [=txtKatkaistuKartioVastaus]"}}}},
        {"frmAvaruus.cmdPallo",
         {{.lines = {"A = 4πr² = 4π · [txtPallo]² [=txtPalloVastaus1]",
                     "V = \\frac{4}{3}πr³ = \\frac{4}{3} · π · [txtPallo]³ [=txtPalloVastaus2]"}}}},
        {"frmAvaruus.cmdPallosegmentti",
         {{.lines = {"A = 2πrh = 2π · [txtPallosegmenttiYlin] · [txtPallosegmenttiAlin] [=txtPallosegmenttiVastaus1]",
                     "V = πh²(r − \\frac{h}{3}) = π · [txtPallosegmenttiAlin]² · ([txtPallosegmenttiYlin] − "
                     "\\frac{[txtPallosegmenttiAlin]}{3}) [=txtPallosegmenttiVastaus2]"}},
          {.verdict = true,
           .lines = {"h = [txtPallosegmenttiAlin] > 2r = 2 · [txtPallosegmenttiYlin]: kappaletta ei ole[?h > 2r]"}}}},
        {"frmAvaruus.cmdPallosektori",
         {{.lines = {"V = \\frac{2}{3}πr²h = \\frac{2}{3} · π · [txtPallosektoriYlin]² · [txtPallosektoriAlin] "
                     "[=txtPallosektoriVastaus]"}},
          {.verdict = true,
           .lines = {"h = [txtPallosektoriAlin] > 2r = 2 · [txtPallosektoriYlin]: kappaletta ei ole[?h > 2r]"}}}},
        {"frmAvaruus.cmdPyorahdysellipsoidi",
         {{.mode = 0,
           .lines = {"V = \\frac{4}{3}πb²a = \\frac{4}{3} · π · [txtPyorahdysellipsoidiAlin]² · [txtPyorahdysellipsoidiYlin] "
                     "[=txtPyorahdysellipsoidiVastaus]"}},
          {.mode = 1,
           .lines = {"V = \\frac{4}{3}πa²b = \\frac{4}{3} · π · [txtPyorahdysellipsoidiYlin]² · [txtPyorahdysellipsoidiAlin] "
                     "[=txtPyorahdysellipsoidiVastaus]"}}}},
        {"frmAvaruus.cmdPyorahdysparaboloidi",
         {{.lines = {"V = \\frac{1}{2}πr²h = \\frac{1}{2} · π · [txtPyorahdysparaboloidiYlin]² · [txtPyorahdysparaboloidiAlin] "
                     "[=txtPyorahdysparaboloidiVastaus]"}}}},
    };
}

}  // namespace kolvanti
