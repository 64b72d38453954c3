// Worked solutions of the polygons pages.
#include "calculators/worked_tables.h"

namespace kolvanti {

// Returns one entry per page, keyed by the page's "window.button" id. Describe in the registry
// copies an entry's cases into the page whose id() equals that key, so a key that matches no page
// is never used. In each case's lines, the bracketed txt names are the page's fields, and the
// [=...] names are its Vastaus answer fields.
WorkedTable PolygonWorked()
{
    // The parallelogram has two mode-0 cases, the second flagged as a verdict, and one mode-1
    // case. The regular polygon has three cases without a mode: one with the a/sin(π/n) diagonal,
    // one with the general diagonal, and one whose last line is a sentence in place of a diagonal.
    // For n = 4 and a = 1, the lines give p = 4, A = tan(π/4) = 1 and ß = 2·180/4 = 90. The first
    // diagonal is 1/sin(π/4) ≈ 1.414. For n = 5, the general diagonal is ½·√((0.809 + 1)/0.588)² +
    // 1) ≈ 1.618.
    return {
        {"frmMonikulmiot.cmdSuunnikas",
         {{.mode = 0,
           .lines = {"A = ab sin ß = [txtSuunnikasYlin] · [txtSuunnikasKeskimmainen] · sin [txtSuunnikasAlin] "
                     "[=txtSuunnikasVastaus]"}},
          {.mode = 0, .verdict = true, .lines = {"ß = [txtSuunnikasAlin] > [180°]: kappaletta ei ole[?ß > 180°]"}},
          {.mode = 1, .lines = {"A = ah = [txtSuunnikasYlin] · [txtSuunnikasKeskimmainen] [=txtSuunnikasVastaus]"}}}},
        {"frmMonikulmiot.cmdPuolisuunnikas",
         {{.lines = {"A = \\frac{a + b}{2} · h = \\frac{[txtPuolisuunnikasYlin] + [txtPuolisuunnikasKeskimmainen]}{2} · "
                     "[txtPuolisuunnikasAlin] [=txtPuolisuunnikasVastaus]"}}}},
        {"frmMonikulmiot.cmdNelikulmio",
         {{.lines = {"A = \\frac{1}{2}d_{1}d_{2} sin ß = \\frac{1}{2} · [txtNelikulmioKeskimmainen] · [txtNelikulmioAlin] · "
                     "sin [txtNelikulmioYlin] [=txtNelikulmioVastaus]"}},
          {.verdict = true, .lines = {"ß = [txtNelikulmioYlin] > [180°]: kappaletta ei ole[?ß > 180°]"}}}},
        {"frmMonikulmiot.cmdSaannollinenMonikulmio",
         {{.lines = {"p = na = [txtSaannollinenMonikulmioKulmat] · [txtSaannollinenMonikulmioSivu] [=txtSaannollinenMonikulmioVastaus(0)]",
                     "A = \\frac{na²}{4} tan \\frac{(n − 2)π}{2n} = \\frac{[txtSaannollinenMonikulmioKulmat] · [txtSaannollinenMonikulmioSivu]²}{4} · tan \\frac{([txtSaannollinenMonikulmioKulmat] − 2)π}{2 · [txtSaannollinenMonikulmioKulmat]} "
                     "[=txtSaannollinenMonikulmioVastaus(1)]",
                     "ß = \\frac{(n − 2) · [180°]}{n} = \\frac{([txtSaannollinenMonikulmioKulmat] − 2) · [180°]}{[txtSaannollinenMonikulmioKulmat]} [=txtSaannollinenMonikulmioVastaus(2)]",
                     "d = \\frac{a}{sin \\frac{π}{n}} = \\frac{[txtSaannollinenMonikulmioSivu]}{sin \\frac{π}{[txtSaannollinenMonikulmioKulmat]}} [=txtSaannollinenMonikulmioVastaus(3)][?n parillinen]"}},
          {.lines = {"p = na = [txtSaannollinenMonikulmioKulmat] · [txtSaannollinenMonikulmioSivu] [=txtSaannollinenMonikulmioVastaus(0)]",
                     "A = \\frac{na²}{4} tan \\frac{(n − 2)π}{2n} = \\frac{[txtSaannollinenMonikulmioKulmat] · [txtSaannollinenMonikulmioSivu]²}{4} · tan \\frac{([txtSaannollinenMonikulmioKulmat] − 2)π}{2 · [txtSaannollinenMonikulmioKulmat]} "
                     "[=txtSaannollinenMonikulmioVastaus(1)]",
                     "ß = \\frac{(n − 2) · [180°]}{n} = \\frac{([txtSaannollinenMonikulmioKulmat] − 2) · [180°]}{[txtSaannollinenMonikulmioKulmat]} [=txtSaannollinenMonikulmioVastaus(2)]",
                     "d = \\frac{a}{2}\\sqrt{(\\frac{cos \\frac{π}{n} + 1}{sin \\frac{π}{n}})² + 1} = "
                     "\\frac{[txtSaannollinenMonikulmioSivu]}{2} · \\sqrt{(\\frac{cos \\frac{π}{[txtSaannollinenMonikulmioKulmat]} + 1}{sin \\frac{π}{[txtSaannollinenMonikulmioKulmat]}})² + 1} "
                     "[=txtSaannollinenMonikulmioVastaus(3)]"}},
          {.lines = {"p = na = [txtSaannollinenMonikulmioKulmat] · [txtSaannollinenMonikulmioSivu] [=txtSaannollinenMonikulmioVastaus(0)]",
                     "A = \\frac{na²}{4} tan \\frac{(n − 2)π}{2n} = \\frac{[txtSaannollinenMonikulmioKulmat] · [txtSaannollinenMonikulmioSivu]²}{4} · tan \\frac{([txtSaannollinenMonikulmioKulmat] − 2)π}{2 · [txtSaannollinenMonikulmioKulmat]} "
                     "[=txtSaannollinenMonikulmioVastaus(1)]",
                     "ß = \\frac{(n − 2) · [180°]}{n} = \\frac{([txtSaannollinenMonikulmioKulmat] − 2) · [180°]}{[txtSaannollinenMonikulmioKulmat]} [=txtSaannollinenMonikulmioVastaus(2)]", "Kolmiolla ei ole lävistäjää."}}}},
    };
}

}  // namespace kolvanti
