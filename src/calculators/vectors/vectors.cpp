// The pages of the vectors window as data; the formulas are in vectors_compute.cpp.
#include "calculators/vectors/vectors.h"

#include <string>

#include "calculators/declared_messages.h"
#include "calculators/page_builder.h"
#include "calculators/vectors/collinearity.h"

namespace kolvanti {

namespace {

const char* const kWindow = "frmVektorit";
const char* const kWhichSystem = "&Millainen koordinaatisto?";
const char* const kSpace = "xyz-koordinaatisto";
const char* const kPlane = "xy-koordinaatisto";

FieldInfo CellOf(std::string field, std::string label, std::string caption, int row, int column)
{
    return Cell({std::move(field), std::move(label), std::move(caption)}, row, column);
}

// Rows of "x:", "y:", "z:" cells under a heading per point ("Pisteen A koordinaatit:").
void PointRows(Calculator& page, const std::string& stem, const std::string& points)
{
    int letter = 0;
    for (size_t p = 0; p < points.size(); ++p) {
        const int row = static_cast<int>(2 * p);
        const std::string point(1, points[p]);
        page.headings.push_back(
            {Indexed("lbl" + stem, static_cast<int>(p)), "Pisteen " + point + " koordinaatit:", row, 0, 3});
        for (const char axis : {'X', 'Y', 'Z'}) {
            const std::string caption = std::string("&") + static_cast<char>(axis - 'X' + 'x') + ":";
            page.inputs.push_back(CellOf("txt" + stem + point + axis, Indexed("lbl" + stem + "Kirjain", letter),
                                         caption, row + 1, letter % 3));
            ++letter;
        }
    }
}

Calculator LengthPage()
{
    Calculator s = Page(kWindow, 0, "Vektorin pituus", "cmdPituus", "Laske vektorin pituus");
    // Point A on the left, B on the right; one row per axis.
    s.inputs = {CellOf("txtPituusX1", "lblPituus(0)", "&x₁:", 0, 0), CellOf("txtPituusX2", "lblPituus(1)", "&x₂:", 0, 1),
                CellOf("txtPituusY1", "lblPituus(2)", "&y₁:", 1, 0), CellOf("txtPituusY2", "lblPituus(3)", "&y₂:", 1, 1),
                CellOf("txtPituusZ1", "lblPituus(4)", "&z₁:", 2, 0), CellOf("txtPituusZ2", "lblPituus(5)", "&z₂:", 2, 1)};
    s.answers = {Field("PituusVastaus", "Vektorin pituus:")};
    SetFormula(s, 0, "Kaava", {"AB = \\sqrt{(x_{2} - x_{1})² + (y_{2} - y_{1})² + (z_{2} - z_{1})²}"}, "vector_pituus");
    SetExplanation(s, 0, {"Ohjelma laskee vektorin pituuden, kun sen alku- ja loppupisteiden koordinaatit tunnetaan."});
    SetModes(s, "optPituus", 0, kWhichSystem,
             {{kSpace, {}, {}},
              {kPlane,
               {},
               {"txtPituusZ1", "txtPituusZ2"},
               {},
               {"AB = \\sqrt{(x_{2} - x_{1})² + (y_{2} - y_{1})²}"},
               "vector_pituus_xy"}});
    s.clearNonNumbersOnShow = true;
    s.messages = ReadingFaults(s);
    s.compute = vectors::Length;
    return s;
}

Calculator AnglePage()
{
    Calculator s = Page(kWindow, 1, "Vektorien välinen kulma", "cmdKulma", "Laske kulman suuruus");
    s.headings = {{"lblKulmaOtsikko(0)", "Vektori a:", 0, 0}, {"lblKulmaOtsikko(1)", "Vektori b:", 0, 1}};
    s.inputs = {CellOf("txtKulmaAI", "lblKulma(0)", "&i:", 1, 0), CellOf("txtKulmaBI", "lblKulma(3)", "&i:", 1, 1),
                CellOf("txtKulmaAJ", "lblKulma(1)", "&j:", 2, 0), CellOf("txtKulmaBJ", "lblKulma(4)", "&j:", 2, 1),
                CellOf("txtKulmaAK", "lblKulma(2)", "&k:", 3, 0), CellOf("txtKulmaBK", "lblKulma(5)", "&k:", 3, 1)};
    s.answers = {Field("KulmaVastaus", "Kulma ß:")};
    SetFormula(s, 1, "Kaava",
               {"Pistetulo eli skalaaritulo:",
                "Vektorien \\vec{a} \\neq \\vec{0} ja \\vec{b} \\neq \\vec{0} pistetulo on",
                "\\vec{a} · \\vec{b} = ab cos ß",
                "a = vektorin \\vec{a} pituus",
                "b = vektorin \\vec{b} pituus",
                "ß = vektorien \\vec{a} ja \\vec{b} välinen kulma"},
               "vector_kulma");
    SetExplanation(s, 1, {"Ohjelma laskee vektorien välisen kulman, kun paikkavektorit tunnetaan."});
    SetModes(s, "optKulma", 1, kWhichSystem,
             {{.caption = kSpace, .angles = {"txtKulmaVastaus"}},
              {.caption = kPlane, .hidden = {"txtKulmaAK", "txtKulmaBK"}, .angles = {"txtKulmaVastaus"}}});
    s.clearNonNumbersOnShow = true;
    // Vectors typed alike, all fields empty included, or a zero vector: error 5.
    auto vectors = [](const char* a, const char* b) {
        return Witness{.fields = {{"txtKulmaAI", a}, {"txtKulmaAJ", "1"}, {"txtKulmaAK", "1"},
                                  {"txtKulmaBI", b}, {"txtKulmaBJ", "2"}, {"txtKulmaBK", "3"}}};
    };
    s.messages = Messages(Fault(ErrorCode::TypeMismatch, vectors("x", "1")), Fault(ErrorCode::Overflow, vectors("1E400", "1")),
                          Fault(ErrorCode::InvalidArgument));
    s.compute = vectors::Angle;
    return s;
}

Calculator PlanePage()
{
    Calculator s = Page(kWindow, 2, "Onko piste D tasolla ABC", "cmdTaso", "Laske vastaus");
    PointRows(s, "Taso", "ABCD");
    s.answers = {Field("TasoVastaus", "Vastaus:")};
    s.siblingFields = {"txtSuoraVastaus"};  // two coinciding points empty both verdicts
    SetFormula(s, 2, "Määritelmä",
               {"Piste D on tasossa ABC täsmälleen silloin,", "kun on olemassa reaaliluvut r ja s, siten että",
                "\\vec{AD} = r \\vec{AB} + s \\vec{AC}"},
               "vector_taso");
    SetExplanation(s, 2, {"Ohjelma tarkistaa onko piste D tasolla ABC."});
    s.messages = Messages(ReadingFaults(s), Says(CoincidentPointsMessage(), Typed(s, "0")),
                          Says(CollinearPointsMessage(),
                               {.fields = {{"txtTasoAX", "0"}, {"txtTasoAY", "0"}, {"txtTasoAZ", "0"},
                                           {"txtTasoBX", "1"}, {"txtTasoBY", "1"}, {"txtTasoBZ", "1"},
                                           {"txtTasoCX", "2"}, {"txtTasoCY", "2"}, {"txtTasoCZ", "2"}}}));
    s.compute = vectors::PointInPlane;
    return s;
}

Calculator LinePage()
{
    Calculator s = Page(kWindow, 3, "Ovatko pisteet A, B ja C samalla suoralla", "cmdSuora", "Laske vastaus");
    PointRows(s, "Suora", "ABC");
    s.answers = {Field("SuoraVastaus", "Vastaus:")};
    s.siblingFields = {"txtTasoVastaus"};
    SetFormula(s, 3, "Määritelmä",
               {"Pisteet A, B ja C sijaitsevat samalla suoralla täsmälleen silloin,",
                "kun on olemassa reaaliluku r, siten että", "\\vec{AB} = r \\vec{AC}"},
               "vector_suora");
    SetExplanation(s, 3, {"Ohjelma tutkii ovatko A, B ja C samalla suoralla."});
    // Rows that lose their z cell move into the middle of the shortened row.
    s.centreInputs = true;
    SetModes(s, "optSuora", 2, kWhichSystem,
             {{kSpace, {}, {}, {"txtSuoraVastaus"}},
              {kPlane, {}, {"txtSuoraAZ", "txtSuoraBZ", "txtSuoraCZ"}, {"txtSuoraVastaus"}}});
    s.clearNonNumbersOnShow = true;
    s.messages = Messages(ReadingFaults(s), Says(CoincidentPointsMessage(), Typed(s, "0")));
    s.compute = vectors::PointsOnLine;
    return s;
}

} // namespace

std::vector<Calculator> VectorCalculators() { return {LengthPage(), AnglePage(), PlanePage(), LinePage()}; }

} // namespace kolvanti
