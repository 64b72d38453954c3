// The pages of the circles window as data; the formulas are in circles_compute.cpp.
#include "calculators/circles/circles.h"

#include "calculators/declared_messages.h"
#include "calculators/page_builder.h"
#include "calculators/polygons/polygons.h"

namespace kolvanti {

namespace {

const char* const kWindow = "frmYmpyrat";

Calculator BasicCirclePage()
{
    Calculator s = Page(kWindow, 0, "Peruslaskutoimitukset", "cmdPeruslaskut", "Laske vastaukset");
    s.inputs = {Field("PeruslaskutYlin", "&Säde:")};
    s.answers = {Field("PeruslaskutVastaus1", "Pinta-ala:"), Field("PeruslaskutVastaus2", "Piiri:")};
    // What is known only relabels the rows; the fields keep their texts.
    SetModes(s, "optPeruslaskut", 0, "&Mikä tunnetaan?",
             {{"Säde", {}, {}},
              {"Pinta-ala",
               {{"lblPeruslaskutYlin", "Pinta-&ala:"}, {"lblPeruslaskutVastaus1", "Säde:"}},
               {}},
              {"Piiri", {{"lblPeruslaskutYlin", "&Piiri:"}, {"lblPeruslaskutVastaus2", "Säde:"}}, {}}});
    SetFormula(s, 0, "Kaavat", {"A = πr²", "p = 2πr"}, "circle_ympyra");
    SetExplanation(s, 0,
                   {"Ohjelma ratkaisee säteen, pinta-alan ja piirin joukosta ne kaksi ominaisuutta, joita "
                    "vielä ei tunneta."});
    s.messages = PositiveReadingFaults(s);
    s.compute = circles::BasicCircle;
    s.sketch = circles::BasicCircleFigure;
    return s;
}

Calculator SectorPage()
{
    Calculator s = Page(kWindow, 1, "Sektori ja segmentti", "cmdSektori", "Laske vastaukset");
    s.inputs = {Field("SektoriYlin", "&Säde:"), Field("SektoriAlin", "&Keskuskulma:")};
    s.answers = {Field("SektoriVastaus1", "Kaaren pituus:"), Field("SektoriVastaus2", "Sektorin pinta-ala:"),
                 Field("SektoriVastaus3", "Segmentin pinta-ala:")};
    // Always the degree form, whatever unit the angles are typed in.
    SetFormula(s, 1, "Kaavat", {"b = \\frac{ß}{360°}2πr", "A_{sektori} = \\frac{ß}{360°}πr²"}, "circle_sektori");
    SetExplanation(s, 1,
                   {"Ohjelma ratkaisee säteen ja keskuskulman avulla ympyrän kaaren pituuden ja sekä sektorin "
                    "että segmentin pinta-alan."});
    s.angles = {"txtSektoriAlin"};
    s.messages = Messages(PositiveReadingFaults(s), AngleRanges(Typed(s, "400")));
    s.compute = circles::SectorAndSegment;
    s.sketch = circles::SectorFigure;
    return s;
}

Calculator SegmentHeightPage()
{
    Calculator s = Page(kWindow, 2, "Segmentin korkeus", "cmdSegmentinKorkeus", "Laske pinta-ala");
    s.inputs = {{"txtSegmentinKorkeusSade", "lblSegmentinKorkeus", "&Säde:"},
                {"txtSegmentinKorkeus", "lblSegmentinKorkeus2", "&Korkeus:"}};
    s.answers = {{"txtSegmentinKorkeusVastaus", "lblSegmentinKorkeusVastaus", "Pinta-ala:"}};
    SetFormula(s, 2, "Kaava", {"A_{segmentti} = A_{sektori} - A_{kolmio}"}, "circle_segmentti");
    SetExplanation(s, 2, {"Ohjelma ratkaisee segmentin pinta-alan kun sen korkeus tunnetaan."});
    s.messages = Messages(PositiveReadingFaults(s),
                          // Higher than the diameter.
                          Fault(ErrorCode::DivisionByZero,
                                {.fields = {{"txtSegmentinKorkeusSade", "1"}, {"txtSegmentinKorkeus", "3"}}}));
    s.compute = circles::SegmentByHeight;
    s.sketch = circles::SegmentHeightFigure;
    return s;
}

Calculator EllipsePage()
{
    Calculator s = Page(kWindow, 3, "Ellipsi", "cmdEllipsi", "Laske ellipsin pinta-ala");
    s.inputs = {Field("Ellipsi1", "Puoliakseli &a:"), Field("Ellipsi2", "Puoliakseli &b:")};
    s.answers = {Field("EllipsiVastaus", "Pinta-ala:")};
    SetFormula(s, 3, "Kaava", {"A = πab"}, "circle_ellipsi");
    SetExplanation(s, 3,
                   {"Ohjelma ratkaisee ellipsin pinta-alan, kun sen puoliakseleiden pituudet tunnetaan."});
    s.messages = PositiveReadingFaults(s);
    s.compute = circles::EllipseArea;
    s.sketch = circles::EllipseAreaFigure;
    return s;
}

Calculator TriangleCirclesPage()
{
    Calculator s = Page(kWindow, 4, "Kolmio ja ympyrät", "cmdKolmionSisaanPiirrettyYmpyra", "Laske vastaukset");
    s.inputs = {Field("KolmionSisaanPiirrettyYmpyra1", "Sivu &a:"),
                Field("KolmionSisaanPiirrettyYmpyra2", "Sivu &b:"),
                Field("KolmionSisaanPiirrettyYmpyra3", "Sivu &c:")};
    s.answers = {Field("KolmionSisaanPiirrettyYmpyraVastaus1", "Sisään piirretty ympyrä:"),
                 Field("KolmionSisaanPiirrettyYmpyraVastaus2", "Ympäri piirretty ympyrä:")};
    SetFormula(s, 4, "Kaavat",
               {"Sisään piirretty ympyrä:", "r = \\frac{2 A}{a + b + c}", "Ympäri piirretty ympyrä:",
                "R = \\frac{a b c}{4 A}"},
               "circle_kolmio");
    SetExplanation(s, 4,
                   {"Ohjelma ratkaisee kolmion sisään ja sen ympäri piirrettyjen ympyröiden säteiden pituudet, "
                    "kun kolmion sivujen pituudet tunnetaan."});
    auto sides = [](const char* a, const char* b, const char* c) {
        return Witness{.fields = {{"txtKolmionSisaanPiirrettyYmpyra1", a},
                                  {"txtKolmionSisaanPiirrettyYmpyra2", b},
                                  {"txtKolmionSisaanPiirrettyYmpyra3", c}}};
    };
    // Sides that cannot meet, and sides that meet flat with no area.
    s.messages = Messages(PositiveReadingFaults(s), Fault(ErrorCode::InvalidArgument, sides("5", "1", "1")),
                          Fault(ErrorCode::DivisionByZero, sides("2", "1", "1")));
    s.compute = circles::TriangleCircles;
    s.sketch = circles::TriangleCirclesFigure;
    return s;
}

Calculator PolygonsOfCirclePage()
{
    Calculator s = Page(kWindow, 5, "Ympyrä ja monikulmiot", "cmdYmpyraMonikulmiot", "Laske vastaukset");
    s.inputs = {{"txtYmpyraMonikulmiotSade", "lblYmpyraMonikulmiot(0)", "&Säde:"},
                {"txtYmpyraMonikulmiotKulmat", "lblYmpyraMonikulmiot(1)", "&Kulmien lkm:"}};
    s.answers = {{"txtYmpyraMonikulmiotVastaus(0)", "lblYmpyraMonikulmiot(2)", "Sivu a:"},
                 {"txtYmpyraMonikulmiotVastaus(1)", "lblYmpyraMonikulmiot(3)", "Sivu A:"}};
    SetFormula(s, 5, "Kaavat",
               {"ß = \\frac{(n - 2) 180°}{2n}", "a = 2r cos ß", "A = \\frac{2r}{tan ß}", "n = kulmien lkm"},
               "circle_monikulmiot");
    SetExplanation(s, 5,
                   {"Ohjelma ratkaisee ympyrän sisään ja sen ympäri piirrettyjen säännöllisten "
                    "monikulmioiden sivujen pituudet."});
    s.messages = Messages(PositiveReadingFaults(s),
                          polygons::VertexCountMessages("txtYmpyraMonikulmiotSade", "txtYmpyraMonikulmiotKulmat"));
    s.compute = circles::PolygonsOfCircle;
    s.sketch = circles::PolygonsOfCircleFigure;
    return s;
}

Calculator CirclesOfPolygonPage()
{
    Calculator s = Page(kWindow, 6, "Monikulmio ja ympyrät", "cmdMonikulmioYmpyrat", "Laske vastaukset");
    s.inputs = {{"txtMonikulmioYmpyratSivu", "lblMonikulmioYmpyrat(0)", "&Sivun pituus:"},
                {"txtMonikulmioYmpyratKulmat", "lblMonikulmioYmpyrat(1)", "&Kulmien lkm:"}};
    s.answers = {{"txtMonikulmioYmpyratVastaus(0)", "lblMonikulmioYmpyrat(2)", "Säde r:"},
                 {"txtMonikulmioYmpyratVastaus(1)", "lblMonikulmioYmpyrat(3)", "Säde R:"}};
    SetFormula(s, 6, "Kaavat",
               {"ß = \\frac{(n - 2) 180°}{2n}", "r = \\frac{a tan ß}{2}", "R = \\frac{a}{2 cos ß}",
                "n = kulmien lkm"},
               "circle_ympyrat");
    SetExplanation(s, 6,
                   {"Ohjelma ratkaisee säännöllisen monikulmion sisään ja sen ympäri piirrettyjen ympyröiden "
                    "säteet."});
    s.messages = Messages(PositiveReadingFaults(s),
                          polygons::VertexCountMessages("txtMonikulmioYmpyratSivu", "txtMonikulmioYmpyratKulmat"),
                          // So many sides that the half angle's cosine counts as zero.
                          Fault(ErrorCode::DivisionByZero, {.fields = {{"txtMonikulmioYmpyratSivu", "1"},
                                                                       {"txtMonikulmioYmpyratKulmat", "1E20"}}}));
    s.compute = circles::CirclesOfPolygon;
    s.sketch = circles::CirclesOfPolygonFigure;
    return s;
}

}  // namespace

std::vector<Calculator> CircleCalculators()
{
    return {BasicCirclePage(),     SectorPage(),           SegmentHeightPage(),   EllipsePage(),
            TriangleCirclesPage(), PolygonsOfCirclePage(), CirclesOfPolygonPage()};
}

}  // namespace kolvanti
