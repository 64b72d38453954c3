// The pages of the triangles window as data; the formulas are in triangles_compute.cpp.
#include "calculators/triangles/triangles.h"

#include "calculators/declared_messages.h"
#include "calculators/page_builder.h"

namespace kolvanti {

namespace {

const char* const kWindow = "frmKolmiot";
const char* const kWhatIsComputed = "&Mitä lasketaan?";

Calculator PythagorasPage()
{
    Calculator s = Page(kWindow, 0, "Pythagoraan lause", "cmdPythagoraanLause", "Laske vastaukset");
    s.inputs = {Field("PythagoraanLauseYlin", "Kateetti &a:"), Field("PythagoraanLauseAlin", "Kateetti &b:")};
    s.answers = {Field("PythagoraanLauseVastaus1", "Hypotenuusa:"), Field("PythagoraanLauseVastaus2", "Pinta-ala:")};
    SetModes(s, "optPythagoraanLause", 0, kWhatIsComputed,
             {{"Hypotenuusa", {}, {}},
              {"Kateetti b",
               {{"lblPythagoraanLauseAlin", "&Hypotenuusa:"}, {"lblPythagoraanLauseVastaus1", "Kateetti b:"}},
               {}}});
    SetFormula(s, 4, "Kaavat", {"a² + b² = c²", "A = \\frac{1}{2}ab"}, "pythagoras");
    SetExplanation(s, 2,
                   {"Ohjelma ratkaisee suorakulmaisen kolmion hypotenuusan pituuden ja kolmion pinta-alan, "
                    "kun kolmiosta tunnetaan kateetit a ja b.",
                    "Tai vaihtoehtoisesti sivun b pituuden, mikäli kolmiosta tunnetaan sivut a ja c."});
    s.messages = Messages(PositiveReadingFaults(s),
                          Fault(ErrorCode::InvalidArgument,
                                {.mode = 1, .fields = {{"txtPythagoraanLauseYlin", "3"}, {"txtPythagoraanLauseAlin", "1"}}}));
    s.compute = triangles::Pythagoras;
    s.sketch = triangles::PythagorasFigure;
    return s;
}

Calculator CosineLawPage()
{
    Calculator s = Page(kWindow, 1, "Kosinilause", "cmdKosinilause", "Laske sivun a pituus");
    s.inputs = {Field("KosinilauseYlin", "&Kulma ß:"), Field("KosinilauseKeskimmainen", "Sivu &b:"),
                Field("KosinilauseAlin", "Sivu &c:")};
    s.answers = {Field("KosinilauseVastaus", "Sivu a:")};
    SetModes(s, "optKosinilause", 1, kWhatIsComputed,
             {{.caption = "Sivu a", .angles = {"txtKosinilauseYlin"}},
              {.caption = "Kulma ß",
               .captions = {{"lblKosinilauseYlin", "Sivu &a:"},
                            {"lblKosinilauseVastaus", "Kulma ß:"},
                            {"cmdKosinilause", "Laske kulman ß suuruus"}},
               .angles = {"txtKosinilauseVastaus"}}});
    SetFormula(s, 1, "Kaava", {"a² = b² + c² - 2bc cos ß"}, "kosinilause");
    SetExplanation(s, 0,
                   {"Ohjelma ratkaisee sivun a pituuden, kun sivut b ja c sekä näiden sivujen välinen "
                    "kulma ß tunnetaan.",
                    "Tai vaihtoehtoisesti kulman ß suuruuden, mikäli kolmiosta tunnetaan sivut a, b ja c."});
    s.messages = Messages(PositiveReadingFaults(s), AngleRanges(Typed(s, "400")),
                          Fault(ErrorCode::InvalidArgument, {.mode = 1,
                                                             .fields = {{"txtKosinilauseYlin", "3"},
                                                                        {"txtKosinilauseKeskimmainen", "1"},
                                                                        {"txtKosinilauseAlin", "1"}}}));
    s.compute = triangles::CosineLaw;
    s.sketch = triangles::CosineLawFigure;
    return s;
}

Calculator SineLawPage()
{
    Calculator s = Page(kWindow, 2, "Sinilause", "cmdSinilause", "Laske sivun a pituus");
    s.inputs = {Field("SinilauseYlin", "&Kulma ß:"), Field("SinilauseKeskimmainen", "K&ulma µ:"),
                Field("SinilauseAlin", "Sivu &b:")};
    s.answers = {Field("SinilauseVastaus", "Sivu a:")};
    SetModes(s, "optSinilause", 2, kWhatIsComputed,
             {{.caption = "Sivu a", .angles = {"txtSinilauseYlin", "txtSinilauseKeskimmainen"}},
              {.caption = "Kulma ß",
               .captions = {{"lblSinilauseYlin", "Sivu &a:"},
                            {"lblSinilauseKeskimmainen", "Sivu &b:"},
                            {"lblSinilauseAlin", "&Kulma µ:"},
                            {"lblSinilauseVastaus", "Kulma ß:"},
                            {"cmdSinilause", "Laske kulman ß suuruus"}},
               .angles = {"txtSinilauseAlin", "txtSinilauseVastaus"}}});
    SetFormula(s, 2, "Kaava", {"\\frac{a}{sin µ} = \\frac{b}{sin ß} = \\frac{c}{sin y}"}, "sinilause");
    SetExplanation(s, 5,
                   {"Ohjelma ratkaisee sivun a pituden, kun kolmiosta tunnetaan kulmat ß ja µ sekä sivu b.",
                    "Tai vaihtoehtoisesti kulman ß suuruuden, kun kolmiosta tunnetaan sivut a ja b sekä "
                    "kulma µ."});
    s.messages = Messages(
        PositiveReadingFaults(s), AngleRanges(Typed(s, "400")),
        // Angles whose sines differ in sign: ß = 30, µ = 200.
        Impossible({.fields = {{"txtSinilauseYlin", "30"}, {"txtSinilauseKeskimmainen", "200"}, {"txtSinilauseAlin", "1"}}}),
        // sin ß = 0: ß = 180.
        Fault(ErrorCode::DivisionByZero,
              {.fields = {{"txtSinilauseYlin", "180"}, {"txtSinilauseKeskimmainen", "30"}, {"txtSinilauseAlin", "1"}}}),
        // b sin µ > a: a = 1, b = 3, µ = 90.
        Fault(ErrorCode::InvalidArgument,
              {.mode = 1,
               .fields = {{"txtSinilauseYlin", "1"}, {"txtSinilauseKeskimmainen", "3"}, {"txtSinilauseAlin", "90"}}}));
    s.compute = triangles::SineLaw;
    s.sketch = triangles::SineLawFigure;
    return s;
}

Calculator TriangleAreaPage()
{
    Calculator s = Page(kWindow, 3, "Kolmion pinta-ala", "cmdKolmionAla", "Laske kolmion pinta-ala");
    s.inputs = {Field("KolmionAlaYlin", "Sivu &a:"), Field("KolmionAlaKeskimmainen", "Sivu &b:"),
                Field("KolmionAlaAlin", "&Kulma ß:")};
    s.answers = {Field("KolmionAlaVastaus", "Pinta-ala:")};
    SetModes(
        s, "optKolmionAla", 3, "&Minkä avulla lasketaan?",
        {{.caption = "Kulma ß", .angles = {"txtKolmionAlaAlin"}},
         {.caption = "Korkeus h",
          .captions = {{"lblKolmionAlaKeskimmainen", "&Korkeus h:"}},
          .hidden = {"txtKolmionAlaAlin"}}});
    SetFormula(s, 3, "Kaavat", {"A = \\frac{1}{2}ab sin ß", "A = \\frac{1}{2}ah"}, "kolmion_ala");
    SetExplanation(s, 1,
                   {"Ohjelma ratkaisee kolmion pinta-alan, kun sivut a ja b sekä näiden sivujen välinen "
                    "kulma ß tunnetaan."});
    s.messages = Messages(PositiveReadingFaults(s), AngleRanges(Typed(s, "400")),
                          Impossible({.fields = {{"txtKolmionAlaYlin", "2"},
                                                 {"txtKolmionAlaKeskimmainen", "3"},
                                                 {"txtKolmionAlaAlin", "200"}}}));
    s.compute = triangles::TriangleArea;
    s.sketch = triangles::TriangleAreaFigure;
    return s;
}

Calculator EquilateralPage()
{
    Calculator s =
        Page(kWindow, 4, "Tasasivuisen kolmion pinta-ala", "cmdTasasivuisenKolmionAla", "Laske pinta-ala");
    s.inputs = {{"txtTasaSivuisenKolmionAlaSivu", "lblLasku(4)", "Sivu &a:"}};
    s.answers = {{"txtTasasivuisenKolmionAlaVastaus", "lblLasku(5)", "Pinta-ala:"}};
    SetFormula(s, 6, "Kaava", {"A = \\frac{1}{2}a² sin 60°"}, "tasasivuinen");
    SetExplanation(s, 4, {"Ohjelma ratkaisee tasasivuisen kolmion pinta-alan, kun sivun a pituus tunnetaan."});
    s.messages = PositiveReadingFaults(s);
    s.compute = triangles::EquilateralArea;
    s.sketch = triangles::EquilateralFigure;
    return s;
}

Calculator LegPage()
{
    Calculator s =
        Page(kWindow, 5, "Kateetin pituus ja kulman suuruus", "cmdKateetinPituus", "Laske kateetin a pituus");
    s.inputs = {Field("KateetinPituusYlin", "&Kulma ß:"), Field("KateetinPituusAlin", "Kateetti &b:")};
    s.answers = {Field("KateetinPituusVastaus", "Kateetti a:")};
    SetModes(s, "optKateetinPituus", 4, kWhatIsComputed,
             {{.caption = "Sivu a", .angles = {"txtKateetinPituusYlin"}},
              {.caption = "Kulma ß",
               .captions = {{"lblKateetinPituusYlin", "Kateetti &a:"},
                            {"lblKateetinPituusVastaus", "Kulma ß:"},
                            {"cmdKateetinPituus", "Laske kulman ß suuruus"}},
               .angles = {"txtKateetinPituusVastaus"}}});
    SetFormula(s, 5, "Kaava", {"a = \\frac{b}{tan ß}"}, "kateetti");
    SetExplanation(s, 3,
                   {"Ohjelma ratkaisee kateetin a pituuden, kun kolmiosta tunnetaan kulma ß sekä tämän "
                    "kulman vastainen kateetti b.",
                    "Tai vaihtoehtoisesti kulman ß suuruuden, mikäli kolmiosta tunnetaan kateetit a ja b."});
    s.messages = Messages(PositiveReadingFaults(s), AngleRanges(Typed(s, "400")),
                          Impossible({.fields = {{"txtKateetinPituusYlin", "120"}, {"txtKateetinPituusAlin", "1"}}}));
    s.compute = triangles::LegOrAngle;
    s.sketch = triangles::LegFigure;
    return s;
}

Calculator BisectorPage()
{
    Calculator s = Page(kWindow, 6, "Kulman puolittaja ja keskijana", "cmdKulmanPuolittaja", "Laske vastaukset");
    s.inputs = {{"txtKulmanPuolittajaYlin", "lblKulmanPuolittaja(0)", "Sivu &a:"},
                {"txtKulmanPuolittajaKeskimmainen", "lblKulmanPuolittaja(1)", "Sivu &b:"},
                {"txtKulmanPuolittajaAlin", "lblKulmanPuolittaja(2)", "Sivu &c:"}};
    s.answers = {{"txtKulmanPuolittajaVastaus1", "lblKulmanPuolittaja(3)", "Kulman puolittaja:"},
                 {"txtKulmanPuolittajaVastaus2", "lblKulmanPuolittaja(4)", "Keskijana:"}};
    SetFormula(s, 0, "Kaava",
               {"Kulman puolittaja:", "w = \\frac{1}{b + c}\\sqrt{b c (b + c + a)(b + c - a)}",
                "Keskijana:", "m = \\frac{1}{2}\\sqrt{2 (b² + c²) - a²}"},
               "puolittaja");
    SetExplanation(s, 6,
                   {"Ohjelma ratkaisee sivua a vastaavan keskijanan ja kulmanpuolittajan, kun kolmion "
                    "sivujen pituudet tunnetaan."});
    s.messages = Messages(PositiveReadingFaults(s),
                          Impossible({.fields = {{"txtKulmanPuolittajaYlin", "5"},
                                                 {"txtKulmanPuolittajaKeskimmainen", "1"},
                                                 {"txtKulmanPuolittajaAlin", "1"}}}));
    s.compute = triangles::BisectorAndMedian;
    s.sketch = triangles::BisectorFigure;
    return s;
}

} // namespace

std::vector<Calculator> TriangleCalculators()
{
    return {PythagorasPage(),  CosineLawPage(), SineLawPage(), TriangleAreaPage(),
            EquilateralPage(), LegPage(),       BisectorPage()};
}

} // namespace kolvanti
