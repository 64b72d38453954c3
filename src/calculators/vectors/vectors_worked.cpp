// Worked solutions of the vector pages.
#include "calculators/worked_tables.h"

namespace kolvanti {

WorkedTable VectorWorked()
{
    return {
        {"frmVektorit.cmdPituus",
         {{.mode = 0,
           .lines = {"|\\vec{AB}| = \\sqrt{(x_{2} − x_{1})² + (y_{2} − y_{1})² + (z_{2} − z_{1})²} = "
                     "\\sqrt{([txtPituusX2] − [txtPituusX1])² + ([txtPituusY2] − [txtPituusY1])² + "
                     "([txtPituusZ2] − [txtPituusZ1])²} [=txtPituusVastaus]"}},
          {.mode = 1,
           .lines = {"|\\vec{AB}| = \\sqrt{(x_{2} − x_{1})² + (y_{2} − y_{1})²} = \\sqrt{([txtPituusX2] − [txtPituusX1])² + "
                     "([txtPituusY2] − [txtPituusY1])²} [=txtPituusVastaus]"}}}},
        {"frmVektorit.cmdKulma",
         {{.mode = 0,
           .lines = {"cos ß = \\frac{\\vec{a} · \\vec{b}}{|\\vec{a}||\\vec{b}|} = \\frac{[txtKulmaAI] · [txtKulmaBI] + "
                     "[txtKulmaAJ] · [txtKulmaBJ] + [txtKulmaAK] · [txtKulmaBK]}{\\sqrt{[txtKulmaAI]² + [txtKulmaAJ]² + "
                     "[txtKulmaAK]²} · \\sqrt{[txtKulmaBI]² + [txtKulmaBJ]² + [txtKulmaBK]²}} [=cos ß]",
                     "ß = arccos [cos ß] [=txtKulmaVastaus]"}},
          {.mode = 1,
           .lines = {"cos ß = \\frac{\\vec{a} · \\vec{b}}{|\\vec{a}||\\vec{b}|} = \\frac{[txtKulmaAI] · [txtKulmaBI] + "
                     "[txtKulmaAJ] · [txtKulmaBJ]}{\\sqrt{[txtKulmaAI]² + [txtKulmaAJ]²} · \\sqrt{[txtKulmaBI]² + "
                     "[txtKulmaBJ]²}} [=cos ß]",
                     "ß = arccos [cos ß] [=txtKulmaVastaus]"}}}},
        {"frmVektorit.cmdTaso",
         {{.lines = {"\\vec{AB} = ([ABx], [ABy], [ABz]), \\vec{AC} = ([ACx], [ACy], [ACz]), \\vec{AD} = ([ADx], [ADy], [ADz])",
                     "\\vec{AD} = r\\vec{AB} + s\\vec{AC} tasossa xy: r [=r], s [=s]",
                     "z: rAB_{z} + sAC_{z} [=rABz + sACz], AD_{z} [=ADz]"}},
          {.lines = {"\\vec{AB} = ([ABx], [ABy], [ABz]), \\vec{AC} = ([ACx], [ACy], [ACz]), \\vec{AD} = ([ADx], [ADy], [ADz])"}}}},
        {"frmVektorit.cmdSuora",
         {{.mode = 0,
           .lines = {"A = ([txtSuoraAX], [txtSuoraAY], [txtSuoraAZ]), B = ([txtSuoraBX], [txtSuoraBY], [txtSuoraBZ]), "
                     "C = ([txtSuoraCX], [txtSuoraCY], [txtSuoraCZ])",
                     "Samalla suoralla, jos \\vec{AB} = t\\vec{AC} jollakin luvulla t"}},
          {.mode = 1,
           .lines = {"A = ([txtSuoraAX], [txtSuoraAY]), B = ([txtSuoraBX], [txtSuoraBY]), C = ([txtSuoraCX], [txtSuoraCY])",
                     "Samalla suoralla, jos \\vec{AB} = t\\vec{AC} jollakin luvulla t"}}}},
    };
}

}  // namespace kolvanti
