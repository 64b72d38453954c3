// The pages of the circles window as data; the formulas are in circles_compute.cpp.
#include "calculators/circles/circles.h"

#include "calculators/declared_messages.h"
#include "calculators/page_builder.h"
#include "calculators/polygons/polygons.h"

namespace kolvanti {

namespace {

// Window name shared by every page built here; Calculator::id joins it with each page's button
// name.
const char* const kWindow = "frmYmpyrat";

// Tab 0. In mode 1 the input is captioned as the area and answer row 1 as the radius; mode 2 does
// the same with the perimeter and answer row 2.
Calculator BasicCircleCalculator()
{
    // Only the page's identity and tab are set here; inputs, answers, modes, frames and messages
    // are filled in afterwards.
    Calculator c{.window = kWindow,
                 .button = "cmdPeruslaskut",
                 .tab = 0,
                 .tabCaption = "Peruslaskutoimitukset",
                 .buttonCaption = "Laske vastaukset"};
    c.inputs = {Field("PeruslaskutYlin", "&Säde:")};
    c.answers = {Field("PeruslaskutVastaus1", "Pinta-ala:"), Field("PeruslaskutVastaus2", "Piiri:")};
    // What is known only relabels the rows; the fields keep their texts.
    SetModes(
        c, {.array = "optPeruslaskut", .frame = 0, .caption = "&Mikä tunnetaan?"},
        {{.caption = "Säde"},
         {.caption = "Pinta-ala",
          .captions = {{"lblPeruslaskutYlin", "Pinta-&ala:"}, {"lblPeruslaskutVastaus1", "Säde:"}}},
         {.caption = "Piiri", .captions = {{"lblPeruslaskutYlin", "&Piiri:"}, {"lblPeruslaskutVastaus2", "Säde:"}}}});
    SetFrames(c,
              {.formulaCaption = "Kaavat",
               .formulas = {"A = πr²", "p = 2πr"},
               .figure = "circle_ympyra",
               .explanation = {"Ohjelma ratkaisee säteen, pinta-alan ja piirin joukosta ne kaksi ominaisuutta, joita "
                               "vielä ei tunneta."}});
    // Only the reading and positivity faults are declared for this page.
    c.messages = PositiveReadingFaults(c);
    c.compute = circles::BasicCircle;
    c.sketch = circles::BasicCircleFigure;
    return c;
}

// Tab 1: radius and central angle give the arc length, the sector area and the segment area.
Calculator SectorCalculator()
{
    Calculator c{.window = kWindow,
                 .button = "cmdSektori",
                 .tab = 1,
                 .tabCaption = "Sektori ja segmentti",
                 .buttonCaption = "Laske vastaukset"};
    c.inputs = {Field("SektoriYlin", "&Säde:"), Field("SektoriAlin", "&Keskuskulma:")};
    c.answers = {Field("SektoriVastaus1", "Kaaren pituus:"), Field("SektoriVastaus2", "Sektorin pinta-ala:"),
                 Field("SektoriVastaus3", "Segmentin pinta-ala:")};
    // Always the degree form, whatever unit the angles are typed in.
    SetFrames(
        c, {.formulaCaption = "Kaavat",
            .formulas = {"b = \\frac{ß}{360°}2πr", "A_{sektori} = \\frac{ß}{360°}πr²"},
            .figure = "circle_sektori",
            .explanation = {"Ohjelma ratkaisee säteen ja keskuskulman avulla ympyrän kaaren pituuden ja sekä sektorin "
                            "että segmentin pinta-alan."}});
    // Marks the central angle as typed in the user's angle unit.
    c.angles = {"txtSektoriAlin"};
    // Besides the reading faults, the angle-range messages are declared with a witness built from
    // the text "400".
    c.messages = Messages(PositiveReadingFaults(c), AngleRanges(Typed(c, "400")));
    c.compute = circles::SectorAndSegment;
    c.sketch = circles::SectorFigure;
    return c;
}

// Tab 2. The fields are written out in full because their label names, lblSegmentinKorkeus and
// lblSegmentinKorkeus2, do not follow the field names.
Calculator SegmentHeightCalculator()
{
    Calculator c{.window = kWindow,
                 .button = "cmdSegmentinKorkeus",
                 .tab = 2,
                 .tabCaption = "Segmentin korkeus",
                 .buttonCaption = "Laske pinta-ala"};
    c.inputs = {{.name = "txtSegmentinKorkeusSade", .label = "lblSegmentinKorkeus", .caption = "&Säde:"},
                {.name = "txtSegmentinKorkeus", .label = "lblSegmentinKorkeus2", .caption = "&Korkeus:"}};
    c.answers = {
        {.name = "txtSegmentinKorkeusVastaus", .label = "lblSegmentinKorkeusVastaus", .caption = "Pinta-ala:"}};
    SetFrames(c, {.formulaCaption = "Kaava",
                  .formulas = {"A_{segmentti} = A_{sektori} - A_{kolmio}"},
                  .figure = "circle_segmentti",
                  .explanation = {"Ohjelma ratkaisee segmentin pinta-alan kun sen korkeus tunnetaan."}});
    // Radius 1 and height 3 exceed the diameter 2, and that witness is declared to give
    // DivisionByZero.
    c.messages = Messages(
        PositiveReadingFaults(c),
        // Higher than the diameter.
        Fault(ErrorCode::DivisionByZero, {.fields = {{"txtSegmentinKorkeusSade", "1"}, {"txtSegmentinKorkeus", "3"}}}));
    c.compute = circles::SegmentByHeight;
    c.sketch = circles::SegmentHeightFigure;
    return c;
}

// Tab 3: the area πab from two semi-axes typed directly.
Calculator EllipseCalculator()
{
    Calculator c{.window = kWindow,
                 .button = "cmdEllipsi",
                 .tab = 3,
                 .tabCaption = "Ellipsi",
                 .buttonCaption = "Laske ellipsin pinta-ala"};
    c.inputs = {Field("Ellipsi1", "Puoliakseli &a:"), Field("Ellipsi2", "Puoliakseli &b:")};
    c.answers = {Field("EllipsiVastaus", "Pinta-ala:")};
    SetFrames(c,
              {.formulaCaption = "Kaava",
               .formulas = {"A = πab"},
               .figure = "circle_ellipsi",
               .explanation = {"Ohjelma ratkaisee ellipsin pinta-alan, kun sen puoliakseleiden pituudet tunnetaan."}});
    c.messages = PositiveReadingFaults(c);
    c.compute = circles::EllipseArea;
    c.sketch = circles::EllipseAreaFigure;
    return c;
}

// Tab 4: radii of the inscribed and circumscribed circles from three sides.
Calculator TriangleCirclesCalculator()
{
    Calculator c{.window = kWindow,
                 .button = "cmdKolmionSisaanPiirrettyYmpyra",
                 .tab = 4,
                 .tabCaption = "Kolmio ja ympyrät",
                 .buttonCaption = "Laske vastaukset"};
    c.inputs = {Field("KolmionSisaanPiirrettyYmpyra1", "Sivu &a:"), Field("KolmionSisaanPiirrettyYmpyra2", "Sivu &b:"),
                Field("KolmionSisaanPiirrettyYmpyra3", "Sivu &c:")};
    c.answers = {Field("KolmionSisaanPiirrettyYmpyraVastaus1", "Sisään piirretty ympyrä:"),
                 Field("KolmionSisaanPiirrettyYmpyraVastaus2", "Ympäri piirretty ympyrä:")};
    SetFrames(
        c, {.formulaCaption = "Kaavat",
            .formulas = {"Sisään piirretty ympyrä:", "r = \\frac{2 A}{a + b + c}",
                         "Ympäri piirretty ympyrä:", "R = \\frac{a b c}{4 A}"},
            .figure = "circle_kolmio",
            .explanation = {"Ohjelma ratkaisee kolmion sisään ja sen ympäri piirrettyjen ympyröiden säteiden pituudet, "
                            "kun kolmion sivujen pituudet tunnetaan."}});
    // Builds a witness with sides a, b, c in field order, mode and unit left at their defaults.
    // With 5, 1, 1 the short sides sum to 2 < 5; with 2, 1, 1 they sum to exactly 2, a flat
    // triangle of area 0 that R = abc/4A divides by.
    auto sides = [](const char* a, const char* b, const char* c) {
        return Witness{.fields = {{"txtKolmionSisaanPiirrettyYmpyra1", a},
                                  {"txtKolmionSisaanPiirrettyYmpyra2", b},
                                  {"txtKolmionSisaanPiirrettyYmpyra3", c}}};
    };
    // Sides that cannot meet, and sides that meet flat with no area.
    c.messages = Messages(PositiveReadingFaults(c), Fault(ErrorCode::InvalidArgument, sides("5", "1", "1")),
                          Fault(ErrorCode::DivisionByZero, sides("2", "1", "1")));
    c.compute = circles::TriangleCircles;
    c.sketch = circles::TriangleCirclesFigure;
    return c;
}

// Tab 5: sides of the regular n-gons inside and around a circle, with one label array
// lblYmpyraMonikulmiot(0) to (3) shared by inputs and answers. For n = 4: ß = 2·180°/8 = 45°, a =
// 2r cos 45° = r√2 and A = 2r/tan 45° = 2r.
Calculator PolygonsOfCircleCalculator()
{
    Calculator c{.window = kWindow,
                 .button = "cmdYmpyraMonikulmiot",
                 .tab = 5,
                 .tabCaption = "Ympyrä ja monikulmiot",
                 .buttonCaption = "Laske vastaukset"};
    c.inputs = {{.name = "txtYmpyraMonikulmiotSade", .label = "lblYmpyraMonikulmiot(0)", .caption = "&Säde:"},
                {.name = "txtYmpyraMonikulmiotKulmat", .label = "lblYmpyraMonikulmiot(1)", .caption = "&Kulmien lkm:"}};
    c.answers = {{.name = "txtYmpyraMonikulmiotVastaus(0)", .label = "lblYmpyraMonikulmiot(2)", .caption = "Sivu a:"},
                 {.name = "txtYmpyraMonikulmiotVastaus(1)", .label = "lblYmpyraMonikulmiot(3)", .caption = "Sivu A:"}};
    SetFrames(c,
              {.formulaCaption = "Kaavat",
               .formulas = {"ß = \\frac{(n - 2) 180°}{2n}", "a = 2r cos ß", "A = \\frac{2r}{tan ß}", "n = kulmien lkm"},
               .figure = "circle_monikulmiot",
               .explanation = {"Ohjelma ratkaisee ympyrän sisään ja sen ympäri piirrettyjen säännöllisten "
                               "monikulmioiden sivujen pituudet."}});
    // The vertex-count messages come from the polygons window, told which fields hold the length
    // and the count.
    c.messages = Messages(PositiveReadingFaults(c),
                          polygons::VertexCountMessages("txtYmpyraMonikulmiotSade", "txtYmpyraMonikulmiotKulmat"));
    c.compute = circles::PolygonsOfCircle;
    c.sketch = circles::PolygonsOfCircleFigure;
    return c;
}

// Tab 6: radii of the circles inside and around a regular polygon of side a. For n = 4: ß = 45°, r
// = a·tan 45°/2 = a/2 and R = a/(2 cos 45°) = a/√2.
Calculator CirclesOfPolygonCalculator()
{
    Calculator c{.window = kWindow,
                 .button = "cmdMonikulmioYmpyrat",
                 .tab = 6,
                 .tabCaption = "Monikulmio ja ympyrät",
                 .buttonCaption = "Laske vastaukset"};
    // The labels again form one array shared by inputs and answers.
    c.inputs = {{.name = "txtMonikulmioYmpyratSivu", .label = "lblMonikulmioYmpyrat(0)", .caption = "&Sivun pituus:"},
                {.name = "txtMonikulmioYmpyratKulmat", .label = "lblMonikulmioYmpyrat(1)", .caption = "&Kulmien lkm:"}};
    c.answers = {{.name = "txtMonikulmioYmpyratVastaus(0)", .label = "lblMonikulmioYmpyrat(2)", .caption = "Säde r:"},
                 {.name = "txtMonikulmioYmpyratVastaus(1)", .label = "lblMonikulmioYmpyrat(3)", .caption = "Säde R:"}};
    SetFrames(
        c, {.formulaCaption = "Kaavat",
            .formulas = {"ß = \\frac{(n - 2) 180°}{2n}", "r = \\frac{a tan ß}{2}", "R = \\frac{a}{2 cos ß}",
                         "n = kulmien lkm"},
            .figure = "circle_ympyrat",
            .explanation = {"Ohjelma ratkaisee säännöllisen monikulmion sisään ja sen ympäri piirrettyjen ympyröiden "
                            "säteet."}});
    // For n = 1E20, ß = (n − 2)·180°/(2n) = 90° − 180°/n lies within 1.8·10⁻¹⁸° of 90°, so cos ß
    // in R = a/(2 cos ß) counts as zero.
    c.messages =
        Messages(PositiveReadingFaults(c),
                 polygons::VertexCountMessages("txtMonikulmioYmpyratSivu", "txtMonikulmioYmpyratKulmat"),
                 // So many sides that the half angle's cosine counts as zero.
                 Fault(ErrorCode::DivisionByZero,
                       {.fields = {{"txtMonikulmioYmpyratSivu", "1"}, {"txtMonikulmioYmpyratKulmat", "1E20"}}}));
    c.compute = circles::CirclesOfPolygon;
    c.sketch = circles::CirclesOfPolygonFigure;
    return c;
}

} // namespace

// Returns the pages in tab order, so element i has tab i.
std::vector<Calculator> CircleCalculators()
{
    return {BasicCircleCalculator(),     SectorCalculator(),           SegmentHeightCalculator(),   EllipseCalculator(),
            TriangleCirclesCalculator(), PolygonsOfCircleCalculator(), CirclesOfPolygonCalculator()};
}

} // namespace kolvanti
