// The pages of the polygons window as data; the formulas are in polygons_compute.cpp.
#include "calculators/polygons/polygons.h"

#include "calculators/declared_messages.h"
#include "calculators/page_builder.h"

namespace kolvanti {

namespace {

const char* const kWindow = "frmMonikulmiot";

Calculator ParallelogramPage()
{
    Calculator s = Page(kWindow, 0, "Suunnikas", "cmdSuunnikas", "Laske pinta-ala");
    s.inputs = {Field("SuunnikasYlin", "Sivu &a:"), Field("SuunnikasKeskimmainen", "Sivu &b:"),
                Field("SuunnikasAlin", "&Kulma ß:")};
    s.answers = {Field("SuunnikasVastaus", "Pinta-ala:")};
    // The height mode hides the angle row behind the placeholder, as the triangle area page does.
    SetModes(s, "optSuunnikas", -1, "&Minkä avulla lasketaan?",
             {{.caption = "Kulma ß", .angles = {"txtSuunnikasAlin"}},
              {.caption = "Korkeus h",
               .captions = {{"lblSuunnikasKeskimmainen", "&Korkeus h:"}},
               .hidden = {"txtSuunnikasAlin"}}});
    SetFormula(s, 0, "Kaavat", {"A = ah = ab sin ß"}, "polygon_suunnikas");
    SetExplanation(s, 0,
                   {"Ohjelma ratkaisee suunnikkaan pinta-alan, kun joko suunnikkaan kyljet ja niiden välinen "
                    "kulma tai kanta ja korkeus tunnetaan."});
    s.messages = Messages(PositiveReadingFaults(s), AngleRanges(Typed(s, "400")),
                          Impossible({.fields = {{"txtSuunnikasYlin", "1"},
                                                 {"txtSuunnikasKeskimmainen", "1"},
                                                 {"txtSuunnikasAlin", "200"}}}));
    s.compute = polygons::Parallelogram;
    s.sketch = polygons::ParallelogramFigure;
    return s;
}

Calculator TrapezoidPage()
{
    Calculator s = Page(kWindow, 1, "Puolisuunnikas", "cmdPuolisuunnikas", "Laske pinta-ala");
    s.inputs = {{"txtPuolisuunnikasYlin", "lblPuolisuunnikas(0)", "Sivu &a:"},
                {"txtPuolisuunnikasKeskimmainen", "lblPuolisuunnikas(1)", "Sivu &b:"},
                {"txtPuolisuunnikasAlin", "lblPuolisuunnikas(2)", "&Korkeus h:"}};
    s.answers = {{"txtPuolisuunnikasVastaus", "lblPuolisuunnikas(3)", "Pinta-ala:"}};
    SetFormula(s, 1, "Kaava", {"A = \\frac{1}{2}(a + b) h"}, "polygon_puolisuunnikas");
    SetExplanation(s, 1,
                   {"Ohjelma ratkaisee puolisuunnikkaan pinta-alan, kun siitä tunnetaan kaksi yhdensuuntaista "
                    "sivua sekä niiden välinen etäisyys."});
    s.messages = PositiveReadingFaults(s);
    s.compute = polygons::Trapezoid;
    s.sketch = polygons::TrapezoidFigure;
    return s;
}

Calculator QuadrilateralPage()
{
    Calculator s = Page(kWindow, 2, "Nelikulmio", "cmdNelikulmio", "Laske pinta-ala");
    // Captions carry their subscripts as characters, so mnemonics and buddies work as on any label.
    s.inputs = {{"txtNelikulmioYlin", "lblNelikulmio(0)", "&Kulma ß:"},
                {"txtNelikulmioKeskimmainen", "lblNelikulmio(1)", "&Lävistäjä d₁:"},
                {"txtNelikulmioAlin", "lblNelikulmio(2)", "Lävistäjä &d₂:"}};
    s.answers = {{"txtNelikulmioVastaus", "lblNelikulmio(3)", "Pinta-ala:"}};
    SetFormula(s, 2, "Kaava", {"A = \\frac{1}{2}d_{1}d_{2} sin ß"}, "polygon_nelikulmio");
    SetExplanation(s, 2,
                   {"Ohjelma ratkaisee nelikulmion pinta-alan, kun sekä sen lävistäjien pituudet että niiden "
                    "välinen kulma tunnetaan."});
    s.angles = {"txtNelikulmioYlin"};
    s.messages = Messages(PositiveReadingFaults(s), AngleRanges(Typed(s, "400")),
                          Impossible({.fields = {{"txtNelikulmioYlin", "200"},
                                                 {"txtNelikulmioKeskimmainen", "1"},
                                                 {"txtNelikulmioAlin", "1"}}}));
    s.compute = polygons::Quadrilateral;
    s.sketch = polygons::QuadrilateralFigure;
    return s;
}

Calculator RegularPolygonPage()
{
    Calculator s = Page(kWindow, 3, "Säännöllinen monikulmio", "cmdSaannollinenMonikulmio", "Laske vastaukset");
    s.inputs = {{"txtSaannollinenMonikulmioKulmat", "lblSaannollinenMonikulmio(0)", "&Kulmien lkm:"},
                {"txtSaannollinenMonikulmioSivu", "lblSaannollinenMonikulmio(1)", "&Sivu a:"}};
    s.answers = {{"txtSaannollinenMonikulmioVastaus(0)", "lblSaannollinenMonikulmio(2)", "Piiri:"},
                 {"txtSaannollinenMonikulmioVastaus(1)", "lblSaannollinenMonikulmio(3)", "Pinta-ala:"},
                 {"txtSaannollinenMonikulmioVastaus(2)", "lblSaannollinenMonikulmio(4)", "Kulma ß:"},
                 {"txtSaannollinenMonikulmioVastaus(3)", "lblSaannollinenMonikulmio(5)", "Lävistäjä d:"}};
    SetFormula(s, 3, "Kaavat",
               {"p = an", "ß = \\frac{(n - 2) 180°}{n}", "A = n\u2009\\frac{a²}{4} tan \\frac{ß}{2}", "n = kulmien lkm"},
               "polygon_saannollinen");
    SetExplanation(s, 3,
                   {"Ohjelma ratkaisee säännöllisen monikulmion piirin, pinta-alan, kulman suuruuden ja "
                    "lävistäjän pituuden."});
    s.angles = {"txtSaannollinenMonikulmioVastaus(2)"};
    s.messages = Messages(PositiveReadingFaults(s),
                          polygons::VertexCountMessages("txtSaannollinenMonikulmioSivu", "txtSaannollinenMonikulmioKulmat"));
    s.compute = polygons::RegularPolygon;
    s.sketch = polygons::RegularPolygonFigure;
    return s;
}

} // namespace

std::vector<DeclaredMessage> polygons::VertexCountMessages(const std::string& sizeField, const std::string& countField)
{
    return {SaysError("Monikulmiolla on vähintään 3 sivua.", {.fields = {{sizeField, "1"}, {countField, "2"}}}),
            SaysError("Kulmien lukumäärän tulee olla kokonaisluku.", {.fields = {{sizeField, "1"}, {countField, "4,5"}}})};
}

std::vector<Calculator> PolygonCalculators()
{
    return {ParallelogramPage(), TrapezoidPage(), QuadrilateralPage(), RegularPolygonPage()};
}

} // namespace kolvanti
