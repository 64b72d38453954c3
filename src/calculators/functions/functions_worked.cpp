// Worked solutions of the functions and equations pages.
#include "calculators/worked_tables.h"

namespace kolvanti {

namespace {

// Shared first line of all three quadratic variants: the [D < 0] variant appends " < 0" and a [?D
// < 0] tag, the [D = 0] variant appends [?D = 0], and the two-root variant uses it unchanged.
// Those tag names match the values Quadratic notes only in the matching branch. [=D] names the
// value Quadratic notes as "D", computed as b² − c·4a.
const char* const kQuadraticD = "D = b² − 4ac = [txtToisenAsteenYhtaloB]² − 4 · [txtToisenAsteenYhtaloA] · "
                                "[txtToisenAsteenYhtaloC] [=D]";

// The cubic's depressed form t³ + pt + q = 0 (x = t + s), its discriminant,
// then the lines of the formula its Δ case takes.
std::vector<std::string> Cubic(std::vector<std::string> roots)
{
    // These four lines open every cubic variant. Their [=p], [=q], [=Δ] and [=s] match the names
    // Cubic notes. Cubic computes q as 2(b/a)³/27 + d/a − c(b/3)/a², which is the same value as
    // the written form.
    std::vector<std::string> lines{
        "p = \\frac{c}{a} − \\frac{b²}{3a²} = \\frac{[txtKolmannenAsteenYhtaloC]}{[txtKolmannenAsteenYhtaloA]} − "
        "\\frac{[txtKolmannenAsteenYhtaloB]²}{3 · [txtKolmannenAsteenYhtaloA]²} [=p]",
        "q = \\frac{2b³}{27a³} − \\frac{bc}{3a²} + \\frac{d}{a} = \\frac{2 · [txtKolmannenAsteenYhtaloB]³}"
        "{27 · [txtKolmannenAsteenYhtaloA]³} − \\frac{[txtKolmannenAsteenYhtaloB] · [txtKolmannenAsteenYhtaloC]}"
        "{3 · [txtKolmannenAsteenYhtaloA]²} + \\frac{[txtKolmannenAsteenYhtaloD]}{[txtKolmannenAsteenYhtaloA]} [=q]",
        "Δ = −(\\frac{p³}{27} + \\frac{q²}{4}) = −(\\frac{[p]³}{27} + \\frac{[q]²}{4}) [=Δ]",
        "s = −\\frac{b}{3a} = −\\frac{[txtKolmannenAsteenYhtaloB]}{3 · [txtKolmannenAsteenYhtaloA]} [=s]"};
    // The variant's own lines go after the shared four, so p, q, Δ and s are always shown before
    // any root formula.
    lines.insert(lines.end(), roots.begin(), roots.end());
    return lines;
}

// Used by the two Δ < 0 variants. When the cube root U is zero, Cubic notes "U = 0" and takes x₁ =
// ∛(−q) + s instead of dividing by 3U. That is why one variant adds the [?U = 0] tag and the other
// goes on to V.
const char* const kCubicU = "U = \\sqrt[3]{−\\frac{q}{2} + \\sqrt{−Δ}} = \\sqrt[3]{−\\frac{[q]}{2} + \\sqrt{−[Δ]}} [=U]";

}  // namespace

// Each key joins the form name to a button name, and each key holds one line list per case its
// compute function can reach. The prime variants use [jakaja] and [osamäärä], which PrimeCheck
// notes only for a composite, or [?alkuluku], which it notes only when the smallest factor is the
// number itself. In the linear pair, D = bd − ae matches LinearPair's det, and Dx and Dy are noted
// only when det is 0.
WorkedTable FunctionWorked()
{
    // Range sum example: lower 2, upper 10, step 3 gives span 8, 8/3 ≈ 2.67, floor 2, so n = 3.
    // The sum is then 3·2 + 3·3·2/2 = 15, which is 2 + 5 + 8.
    return {
        {"frmFunktiot.cmdAlkuluku",
         {{.verdict = true, .lines = {"[txtAlkuluku] = [jakaja] · [osamäärä]", "Pienin tekijä > 1 on [jakaja]: luku ei ole alkuluku."}},
          {.verdict = true,
           .lines = {"Luvulla [txtAlkuluku] ei ole tekijää väliltä 2 ... \\sqrt{[txtAlkuluku]}: se on alkuluku.[?alkuluku]"}}}},
        {"frmFunktiot.cmdKolmannenAsteenYhtalo",
         {{.lines = Cubic({"k = \\sqrt{−\\frac{p}{3}} = \\sqrt{−\\frac{[p]}{3}} [=k]",
                           "φ = arccos \\frac{q/2}{\\sqrt{(−p/3)³}} = arccos \\frac{[q]/2}{\\sqrt{(−[p]/3)³}} [=φ] rad",
                           "x_{1} = −2k cos \\frac{φ}{3} + s = −2 · [k] · cos \\frac{[φ]}{3} + [s] "
                           "[=txtKolmannenAsteenYhtaloVastaus1]",
                           "x_{2} = −2k cos(\\frac{φ}{3} + \\frac{2π}{3}) + s = −2 · [k] · cos(\\frac{[φ]}{3} + \\frac{2π}{3}) + [s] "
                           "[=txtKolmannenAsteenYhtaloVastaus2]",
                           "x_{3} = −2k cos(\\frac{φ}{3} + \\frac{4π}{3}) + s = −2 · [k] · cos(\\frac{[φ]}{3} + \\frac{4π}{3}) + [s] "
                           "[=txtKolmannenAsteenYhtaloVastaus3]"})},
          {.lines = Cubic({kCubicU, "V = −\\frac{p}{3U} = −\\frac{[p]}{3 · [U]} [=V]",
                           "x_{1} = U + V + s = [U] + [V] + [s] [=txtKolmannenAsteenYhtaloVastaus1]"})},
          {.lines = Cubic({std::string(kCubicU) + "[?U = 0]",
                           "x_{1} = \\sqrt[3]{−q} + s = \\sqrt[3]{−[q]} + [s] [=txtKolmannenAsteenYhtaloVastaus1]"})},
          {.lines = Cubic({"p = 0: x_{1} = \\sqrt[3]{−q} + s = \\sqrt[3]{−[q]} + [s] [=txtKolmannenAsteenYhtaloVastaus1][?p = 0]"})},
          {.lines = Cubic({"U = \\sqrt[3]{−\\frac{q}{2}} = \\sqrt[3]{−\\frac{[q]}{2}} [=U]",
                           "x_{1} = 2U + s = 2 · [U] + [s] [=txtKolmannenAsteenYhtaloVastaus1]",
                           "x_{2} = −U + s = −[U] + [s] [=txtKolmannenAsteenYhtaloVastaus2]"})}}},
        {"frmFunktiot.cmdYhtalopari",
         {{.lines = {"D = bd − ae = [txtYhtalopariB] · [txtYhtalopariD] − [txtYhtalopariA] · [txtYhtalopariE] [=D]",
                     "x = \\frac{bf − ce}{D} = \\frac{[txtYhtalopariB] · [txtYhtalopariF] − [txtYhtalopariC] · [txtYhtalopariE]}{[D]} [=txtYhtalopariVastausX]",
                     "y = \\frac{cd − af}{D} = \\frac{[txtYhtalopariC] · [txtYhtalopariD] − [txtYhtalopariA] · [txtYhtalopariF]}{[D]} [=txtYhtalopariVastausY]"}},
          {.lines = {"D = bd − ae = [txtYhtalopariB] · [txtYhtalopariD] − [txtYhtalopariA] · [txtYhtalopariE] [=D]",
                     "D_{x} = bf − ce = [txtYhtalopariB] · [txtYhtalopariF] − [txtYhtalopariC] · [txtYhtalopariE] [=Dx], D_{y} = cd − af = "
                     "[txtYhtalopariC] · [txtYhtalopariD] − [txtYhtalopariA] · [txtYhtalopariF] [=Dy]"}}}},
        {"frmFunktiot.cmdLaskeLuvutYhteen",
         {{.lines = {"n = ⌊\\frac{y − x}{h}⌋ + 1 = ⌊\\frac{[txtLaskeLuvutYhteenYlaraja] − [txtLaskeLuvutYhteenAlaraja]}"
                     "{[txtLaskeLuvutYhteenAskel]}⌋ + 1 [=n]",
                     "S = nx + \\frac{hn(n − 1)}{2} = [n] · [txtLaskeLuvutYhteenAlaraja] + \\frac{[txtLaskeLuvutYhteenAskel] · [n] · "
                     "([n] − 1)}{2} [=txtLaskeLuvutYhteenVastaus]"}}}},
        {"frmFunktiot.cmdToisenAsteenYhtalo",
         {{.lines = {std::string(kQuadraticD) + " < 0[?D < 0]", "Yhtälöllä ei ole reaalisia ratkaisuja."}},
          {.lines = {std::string(kQuadraticD) + "[?D = 0]",
                     "x = \\frac{−b}{2a} = \\frac{[−b]}{2 · [txtToisenAsteenYhtaloA]} [=txtToisenAsteenYhtaloVastaus1]"}},
          {.lines = {kQuadraticD,
                     "x = \\frac{−b ± \\sqrt{D}}{2a} = \\frac{[−b] ± \\sqrt{[D]}}{2 · [txtToisenAsteenYhtaloA]}",
                     "x_{1} = \\frac{[−b] + \\sqrt{[D]}}{2 · [txtToisenAsteenYhtaloA]} [=txtToisenAsteenYhtaloVastaus1]",
                     "x_{2} = \\frac{[−b] − \\sqrt{[D]}}{2 · [txtToisenAsteenYhtaloA]} [=txtToisenAsteenYhtaloVastaus2]"}}}},
    };
}

}  // namespace kolvanti
