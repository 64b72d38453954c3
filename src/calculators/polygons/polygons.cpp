// The pages of the polygons window as data; the formulas are in polygons_compute.cpp.
#include "calculators/polygons/polygons.h"

#include "calculators/declared_messages.h"
#include "calculators/page_builder.h"

namespace kolvanti {

namespace {

// All four pages live in this one window and differ by their tab numbers 0 to 3.
const char* const kWindow = "frmMonikulmiot";

Calculator ParallelogramCalculator()
{
    // No frame numbers are passed to SetFrames below, so the formula and explanation frames are
    // element 0, the tab number.
    Calculator c{.window = kWindow,
                 .button = "cmdSuunnikas",
                 .tab = 0,
                 .tabCaption = "Suunnikas",
                 .buttonCaption = "Laske pinta-ala"};
    // Field derives both names from the stem, for example txtSuunnikasYlin with label
    // lblSuunnikasYlin.
    c.inputs = {Field("SuunnikasYlin", "Sivu &a:"), Field("SuunnikasKeskimmainen", "Sivu &b:"),
                Field("SuunnikasAlin", "&Kulma ß:")};
    c.answers = {Field("SuunnikasVastaus", "Pinta-ala:")};
    // The height mode hides the angle row behind the placeholder, as the triangle area page does.
    SetModes(c, {.array = "optSuunnikas", .frame = -1, .caption = "&Minkä avulla lasketaan?"},
             {{.caption = "Kulma ß", .angles = {"txtSuunnikasAlin"}},
              {.caption = "Korkeus h",
               .captions = {{"lblSuunnikasKeskimmainen", "&Korkeus h:"}},
               .hidden = {"txtSuunnikasAlin"}}});
    // SetFrames comes after SetModes here. Neither mode has its own formulas or figure, so
    // SetModes added no formula or figure rows and the order changes nothing.
    SetFrames(
        c, {.formulaCaption = "Kaavat",
            .formulas = {"A = ah = ab sin ß"},
            .figure = "polygon_suunnikas",
            .explanation = {"Ohjelma ratkaisee suunnikkaan pinta-alan, kun joko suunnikkaan kyljet ja niiden välinen "
                            "kulma tai kanta ja korkeus tunnetaan."}});
    // The impossible case uses sides 1 and 1 with an angle of 200, past a straight angle in
    // degrees, which the compute function rejects before any area is found.
    c.messages = Messages(
        PositiveReadingFaults(c), AngleRanges(Typed(c, "400")),
        Impossible(
            {.fields = {{"txtSuunnikasYlin", "1"}, {"txtSuunnikasKeskimmainen", "1"}, {"txtSuunnikasAlin", "200"}}}));
    // The formulas and the figure are defined in polygons_compute.cpp and polygons_figures.cpp.
    c.compute = polygons::Parallelogram;
    c.sketch = polygons::ParallelogramFigure;
    return c;
}

Calculator TrapezoidCalculator()
{
    Calculator c{.window = kWindow,
                 .button = "cmdPuolisuunnikas",
                 .tab = 1,
                 .tabCaption = "Puolisuunnikas",
                 .buttonCaption = "Laske pinta-ala"};
    // The labels here are elements of one label array, lblPuolisuunnikas(0) to (3), so the names
    // are written out in full instead of built with Field.
    c.inputs = {{.name = "txtPuolisuunnikasYlin", .label = "lblPuolisuunnikas(0)", .caption = "Sivu &a:"},
                {.name = "txtPuolisuunnikasKeskimmainen", .label = "lblPuolisuunnikas(1)", .caption = "Sivu &b:"},
                {.name = "txtPuolisuunnikasAlin", .label = "lblPuolisuunnikas(2)", .caption = "&Korkeus h:"}};
    c.answers = {{.name = "txtPuolisuunnikasVastaus", .label = "lblPuolisuunnikas(3)", .caption = "Pinta-ala:"}};
    SetFrames(
        c, {.formulaCaption = "Kaava",
            .formulas = {"A = \\frac{1}{2}(a + b) h"},
            .figure = "polygon_puolisuunnikas",
            .explanation = {"Ohjelma ratkaisee puolisuunnikkaan pinta-alan, kun siitä tunnetaan kaksi yhdensuuntaista "
                            "sivua sekä niiden välinen etäisyys."}});
    // No field holds an angle, so only the positive-reading faults apply.
    c.messages = PositiveReadingFaults(c);
    c.compute = polygons::Trapezoid;
    c.sketch = polygons::TrapezoidFigure;
    return c;
}

Calculator QuadrilateralCalculator()
{
    Calculator c{.window = kWindow,
                 .button = "cmdNelikulmio",
                 .tab = 2,
                 .tabCaption = "Nelikulmio",
                 .buttonCaption = "Laske pinta-ala"};
    // Captions carry their subscripts as characters, so mnemonics and buddies work as on any label.
    c.inputs = {{.name = "txtNelikulmioYlin", .label = "lblNelikulmio(0)", .caption = "&Kulma ß:"},
                {.name = "txtNelikulmioKeskimmainen", .label = "lblNelikulmio(1)", .caption = "&Lävistäjä d₁:"},
                {.name = "txtNelikulmioAlin", .label = "lblNelikulmio(2)", .caption = "Lävistäjä &d₂:"}};
    c.answers = {{.name = "txtNelikulmioVastaus", .label = "lblNelikulmio(3)", .caption = "Pinta-ala:"}};
    SetFrames(
        c, {.formulaCaption = "Kaava",
            .formulas = {"A = \\frac{1}{2}d_{1}d_{2} sin ß"},
            .figure = "polygon_nelikulmio",
            .explanation = {"Ohjelma ratkaisee nelikulmion pinta-alan, kun sekä sen lävistäjien pituudet että niiden "
                            "välinen kulma tunnetaan."}});
    // With no modes, this list is what AnglesIn returns for mode 0, so the angle field is read in
    // the user's unit.
    c.angles = {"txtNelikulmioYlin"};
    // As on the parallelogram page, an angle of 200 with diagonals 1 and 1 exceeds a straight
    // angle in degrees.
    c.messages = Messages(PositiveReadingFaults(c), AngleRanges(Typed(c, "400")),
                          Impossible({.fields = {{"txtNelikulmioYlin", "200"},
                                                 {"txtNelikulmioKeskimmainen", "1"},
                                                 {"txtNelikulmioAlin", "1"}}}));
    c.compute = polygons::Quadrilateral;
    c.sketch = polygons::QuadrilateralFigure;
    return c;
}

Calculator RegularPolygonCalculator()
{
    Calculator c{.window = kWindow,
                 .button = "cmdSaannollinenMonikulmio",
                 .tab = 3,
                 .tabCaption = "Säännöllinen monikulmio",
                 .buttonCaption = "Laske vastaukset"};
    c.inputs = {
        {.name = "txtSaannollinenMonikulmioKulmat",
         .label = "lblSaannollinenMonikulmio(0)",
         .caption = "&Kulmien lkm:"},
        {.name = "txtSaannollinenMonikulmioSivu", .label = "lblSaannollinenMonikulmio(1)", .caption = "&Sivu a:"}};
    // The answers are elements 0 to 3 of one field array. Their labels continue the label array at
    // 2 to 5, after the two inputs' 0 and 1.
    c.answers = {
        {.name = "txtSaannollinenMonikulmioVastaus(0)", .label = "lblSaannollinenMonikulmio(2)", .caption = "Piiri:"},
        {.name = "txtSaannollinenMonikulmioVastaus(1)",
         .label = "lblSaannollinenMonikulmio(3)",
         .caption = "Pinta-ala:"},
        {.name = "txtSaannollinenMonikulmioVastaus(2)", .label = "lblSaannollinenMonikulmio(4)", .caption = "Kulma ß:"},
        {.name = "txtSaannollinenMonikulmioVastaus(3)",
         .label = "lblSaannollinenMonikulmio(5)",
         .caption = "Lävistäjä d:"}};
    SetFrames(c, {.formulaCaption = "Kaavat",
                  .formulas = {"p = an", "ß = \\frac{(n - 2) 180°}{n}", "A = n\u2009\\frac{a²}{4} tan \\frac{ß}{2}",
                               "n = kulmien lkm"},
                  .figure = "polygon_saannollinen",
                  .explanation = {"Ohjelma ratkaisee säännöllisen monikulmion piirin, pinta-alan, kulman suuruuden ja "
                                  "lävistäjän pituuden."}});
    // Only the angle answer is listed, so it is shown in the user's unit. The compute function
    // converts it with radiansToAngleUnit.
    c.angles = {"txtSaannollinenMonikulmioVastaus(2)"};
    c.messages = Messages(PositiveReadingFaults(c), polygons::VertexCountMessages("txtSaannollinenMonikulmioSivu",
                                                                                  "txtSaannollinenMonikulmioKulmat"));
    c.compute = polygons::RegularPolygon;
    c.sketch = polygons::RegularPolygonFigure;
    return c;
}

} // namespace

std::vector<DeclaredMessage> polygons::VertexCountMessages(const std::string& sizeField, const std::string& countField)
{
    // Each example keeps the side at 1 so that only the count can fail. A count of 2 trips the "at
    // least 3" check. "4,5" passes that check and reaches the whole-number check, which is tested
    // second.
    return {
        SaysError("Monikulmiolla on vähintään 3 sivua.", {.fields = {{sizeField, "1"}, {countField, "2"}}}),
        SaysError("Kulmien lukumäärän tulee olla kokonaisluku.", {.fields = {{sizeField, "1"}, {countField, "4,5"}}})};
}

std::vector<Calculator> PolygonCalculators()
{
    // The order matches the tab numbers 0 to 3 set in each page.
    return {ParallelogramCalculator(), TrapezoidCalculator(), QuadrilateralCalculator(), RegularPolygonCalculator()};
}

} // namespace kolvanti
