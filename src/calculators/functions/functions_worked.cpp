// Worked solutions of the functions and equations pages.
#include "calculators/worked_tables.h"

namespace kolvanti {

namespace {

const char* const kQuadraticD = "D = b² − 4ac = [txtToisenAsteenYhtaloB]² − 4 · [txtToisenAsteenYhtaloA] · "
                                "[txtToisenAsteenYhtaloC] [=D]";

}  // namespace

WorkedTable FunctionWorked()
{
    return {
        {"frmFunktiot.cmdAlkuluku",
         {{.verdict = true, .lines = {"[txtAlkuluku] = [jakaja] · [osamäärä]", "Pienin tekijä > 1 on [jakaja]: luku ei ole alkuluku."}},
          {.verdict = true,
           .lines = {"Luvulla [txtAlkuluku] ei ole tekijää väliltä 2 ... \\sqrt{[txtAlkuluku]}: se on alkuluku.[?alkuluku]"}}}},
        {"frmFunktiot.cmdKolmannenAsteenYhtalo",
         {{.lines = {"p = \\frac{c}{a} − \\frac{b²}{3a²} [=p], q = \\frac{2b³}{27a³} − \\frac{bc}{3a²} + \\frac{d}{a} [=q]", "Δ = −(\\frac{p³}{27} + \\frac{q²}{4}) = −(\\frac{[p]³}{27} + \\frac{[q]²}{4}) [=Δ]", "x_{1} [=txtKolmannenAsteenYhtaloVastaus1]", "x_{2} [=txtKolmannenAsteenYhtaloVastaus2]", "x_{3} [=txtKolmannenAsteenYhtaloVastaus3]"}},
          {.lines = {"p = \\frac{c}{a} − \\frac{b²}{3a²} [=p], q = \\frac{2b³}{27a³} − \\frac{bc}{3a²} + \\frac{d}{a} [=q]", "Δ = −(\\frac{p³}{27} + \\frac{q²}{4}) = −(\\frac{[p]³}{27} + \\frac{[q]²}{4}) [=Δ]", "x_{1} [=txtKolmannenAsteenYhtaloVastaus1]", "x_{2} [=txtKolmannenAsteenYhtaloVastaus2]"}},
          {.lines = {"p = \\frac{c}{a} − \\frac{b²}{3a²} [=p], q = \\frac{2b³}{27a³} − \\frac{bc}{3a²} + \\frac{d}{a} [=q]", "Δ = −(\\frac{p³}{27} + \\frac{q²}{4}) = −(\\frac{[p]³}{27} + \\frac{[q]²}{4}) [=Δ]", "x_{1} [=txtKolmannenAsteenYhtaloVastaus1]"}}}},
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
