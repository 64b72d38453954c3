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
