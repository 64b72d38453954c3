// The pages of the triangles window as data; the formulas are in triangles_compute.cpp.
#include "calculators/triangles/triangles.h"

#include "calculators/declared_messages.h"
#include "calculators/page_builder.h"

namespace kolvanti {

namespace {

// The window name that all seven page builders below put in their Calculator.
const char* const kWindow = "frmKolmiot";
// The caption of the mode frame on the four pages that let the user pick what is solved for; the
// area page uses its own caption instead.
const char* const kWhatIsComputed = "&Mitä lasketaan?";

// Describes the Pythagoras page, with its fields, modes, formula frames, expected faults and the
// functions that compute and draw it.
Calculator PythagorasCalculator()
{
    // Each page's tab number equals its position in the list that TriangleCalculators returns,
    // from 0 to 6.
    Calculator c{.window = kWindow,
                 .button = "cmdPythagoraanLause",
                 .tab = 0,
                 .tabCaption = "Pythagoraan lause",
                 .buttonCaption = "Laske vastaukset"};
    // Pythagoras reads the upper field as leg a, and the lower one as leg b in mode 0 or as
    // hypotenuse c in mode 1.
    c.inputs = {Field("PythagoraanLauseYlin", "Kateetti &a:"), Field("PythagoraanLauseAlin", "Kateetti &b:")};
    c.answers = {Field("PythagoraanLauseVastaus1", "Hypotenuusa:"), Field("PythagoraanLauseVastaus2", "Pinta-ala:")};
    // Mode entries are listed in the order of the r.mode() values the compute function tests. Mode
    // 1 retitles the lower input to the hypotenuse and the first answer to leg b.
    SetModes(
        c, {.array = "optPythagoraanLause", .frame = 0, .caption = kWhatIsComputed},
        {{.caption = "Hypotenuusa"},
         {.caption = "Kateetti b",
          .captions = {{"lblPythagoraanLauseAlin", "&Hypotenuusa:"}, {"lblPythagoraanLauseVastaus1", "Kateetti b:"}}}});
    SetFrames(c,
              {.formulaCaption = "Kaavat",
               .formulas = {"a² + b² = c²", "A = \\frac{1}{2}ab"},
               .figure = "pythagoras",
               .explanation = {"Ohjelma ratkaisee suorakulmaisen kolmion hypotenuusan pituuden ja kolmion pinta-alan, "
                               "kun kolmiosta tunnetaan kateetit a ja b.",
                               "Tai vaihtoehtoisesti sivun b pituuden, mikäli kolmiosta tunnetaan sivut a ja c."},
               .formulaFrame = 4,
               .explanationFrame = 2});
    // With a = 3 and c = 1 in mode 1, b² = 1 − 9 = −8, so the square root gets a negative
    // argument.
    c.messages =
        Messages(PositiveReadingFaults(c),
                 Fault(ErrorCode::InvalidArgument,
                       {.mode = 1, .fields = {{"txtPythagoraanLauseYlin", "3"}, {"txtPythagoraanLauseAlin", "1"}}}));
    c.compute = triangles::Pythagoras;
    c.sketch = triangles::PythagorasFigure;
    return c;
}

// Describes the cosine law page, which solves side a from ß, b and c, or angle ß from all three
// sides.
Calculator CosineLawCalculator()
{
    Calculator c{.window = kWindow,
                 .button = "cmdKosinilause",
                 .tab = 1,
                 .tabCaption = "Kosinilause",
                 .buttonCaption = "Laske sivun a pituus"};
    // The upper field is angle ß in mode 0 and side a in mode 1; CosineLaw reads it under one name
    // for both.
    c.inputs = {Field("KosinilauseYlin", "&Kulma ß:"), Field("KosinilauseKeskimmainen", "Sivu &b:"),
                Field("KosinilauseAlin", "Sivu &c:")};
    c.answers = {Field("KosinilauseVastaus", "Sivu a:")};
    // .angles marks the fields that hold angles in the user's unit: the upper input in mode 0,
    // which CosineLaw converts to radians, and the answer in mode 1, which it converts back.
    SetModes(c, {.array = "optKosinilause", .frame = 1, .caption = kWhatIsComputed},
             {{.caption = "Sivu a", .angles = {"txtKosinilauseYlin"}},
              {.caption = "Kulma ß",
               .captions = {{"lblKosinilauseYlin", "Sivu &a:"},
                            {"lblKosinilauseVastaus", "Kulma ß:"},
                            {"cmdKosinilause", "Laske kulman ß suuruus"}},
               .angles = {"txtKosinilauseVastaus"}}});
    SetFrames(c,
              {.formulaCaption = "Kaava",
               .formulas = {"a² = b² + c² - 2bc cos ß"},
               .figure = "kosinilause",
               .explanation = {"Ohjelma ratkaisee sivun a pituuden, kun sivut b ja c sekä näiden sivujen välinen "
                               "kulma ß tunnetaan.",
                               "Tai vaihtoehtoisesti kulman ß suuruuden, mikäli kolmiosta tunnetaan sivut a, b ja c."},
               .explanationFrame = 0});
    // With a = 3 and b = c = 1, cos ß = (9 − 1 − 1) / (−2) = −3.5, which is outside −1..1, so
    // arcCos fails.
    c.messages = Messages(PositiveReadingFaults(c), AngleRanges(Typed(c, "400")),
                          Fault(ErrorCode::InvalidArgument, {.mode = 1,
                                                             .fields = {{"txtKosinilauseYlin", "3"},
                                                                        {"txtKosinilauseKeskimmainen", "1"},
                                                                        {"txtKosinilauseAlin", "1"}}}));
    c.compute = triangles::CosineLaw;
    c.sketch = triangles::CosineLawFigure;
    return c;
}

// Describes the sine law page, which solves side a from ß, µ and b, or angle ß from a, b and µ.
Calculator SineLawCalculator()
{
    Calculator c{.window = kWindow,
                 .button = "cmdSinilause",
                 .tab = 2,
                 .tabCaption = "Sinilause",
                 .buttonCaption = "Laske sivun a pituus"};
    c.inputs = {Field("SinilauseYlin", "&Kulma ß:"), Field("SinilauseKeskimmainen", "K&ulma µ:"),
                Field("SinilauseAlin", "Sivu &b:")};
    c.answers = {Field("SinilauseVastaus", "Sivu a:")};
    // In mode 1 the two upper fields become sides and the lowest becomes µ, so the angle marks
    // move to that field and to the answer.
    SetModes(c, {.array = "optSinilause", .frame = 2, .caption = kWhatIsComputed},
             {{.caption = "Sivu a", .angles = {"txtSinilauseYlin", "txtSinilauseKeskimmainen"}},
              {.caption = "Kulma ß",
               .captions = {{"lblSinilauseYlin", "Sivu &a:"},
                            {"lblSinilauseKeskimmainen", "Sivu &b:"},
                            {"lblSinilauseAlin", "&Kulma µ:"},
                            {"lblSinilauseVastaus", "Kulma ß:"},
                            {"cmdSinilause", "Laske kulman ß suuruus"}},
               .angles = {"txtSinilauseAlin", "txtSinilauseVastaus"}}});
    SetFrames(c,
              {.formulaCaption = "Kaava",
               .formulas = {"\\frac{a}{sin µ} = \\frac{b}{sin ß} = \\frac{c}{sin y}"},
               .figure = "sinilause",
               .explanation = {"Ohjelma ratkaisee sivun a pituden, kun kolmiosta tunnetaan kulmat ß ja µ sekä sivu b.",
                               "Tai vaihtoehtoisesti kulman ß suuruuden, kun kolmiosta tunnetaan sivut a ja b sekä "
                               "kulma µ."},
               .explanationFrame = 5});
    // For the impossible case, a = sin 200° / sin 30° ≈ −0.342 / 0.5 ≈ −0.68, and SineLaw rejects
    // a negative side. In the last fault, sin ß comes out as 3.
    c.messages = Messages(
        PositiveReadingFaults(c), AngleRanges(Typed(c, "400")),
        // Angles whose sines differ in sign: ß = 30, µ = 200.
        Impossible(
            {.fields = {{"txtSinilauseYlin", "30"}, {"txtSinilauseKeskimmainen", "200"}, {"txtSinilauseAlin", "1"}}}),
        // sin ß = 0: ß = 180.
        Fault(ErrorCode::DivisionByZero,
              {.fields = {{"txtSinilauseYlin", "180"}, {"txtSinilauseKeskimmainen", "30"}, {"txtSinilauseAlin", "1"}}}),
        // b sin µ > a: a = 1, b = 3, µ = 90.
        Fault(ErrorCode::InvalidArgument,
              {.mode = 1,
               .fields = {{"txtSinilauseYlin", "1"}, {"txtSinilauseKeskimmainen", "3"}, {"txtSinilauseAlin", "90"}}}));
    c.compute = triangles::SineLaw;
    c.sketch = triangles::SineLawFigure;
    return c;
}

// Describes the triangle area page, which works from two sides and the angle between them, or from
// a side and its height.
Calculator TriangleAreaCalculator()
{
    Calculator c{.window = kWindow,
                 .button = "cmdKolmionAla",
                 .tab = 3,
                 .tabCaption = "Kolmion pinta-ala",
                 .buttonCaption = "Laske kolmion pinta-ala"};
    c.inputs = {Field("KolmionAlaYlin", "Sivu &a:"), Field("KolmionAlaKeskimmainen", "Sivu &b:"),
                Field("KolmionAlaAlin", "&Kulma ß:")};
    c.answers = {Field("KolmionAlaVastaus", "Pinta-ala:")};
    // Mode 1 hides the angle field and renames the middle input to the height, so the area becomes
    // a·h/2.
    SetModes(c, {.array = "optKolmionAla", .frame = 3, .caption = "&Minkä avulla lasketaan?"},
             {{.caption = "Kulma ß", .angles = {"txtKolmionAlaAlin"}},
              {.caption = "Korkeus h",
               .captions = {{"lblKolmionAlaKeskimmainen", "&Korkeus h:"}},
               .hidden = {"txtKolmionAlaAlin"}}});
    SetFrames(c, {.formulaCaption = "Kaavat",
                  .formulas = {"A = \\frac{1}{2}ab sin ß", "A = \\frac{1}{2}ah"},
                  .figure = "kolmion_ala",
                  .explanation = {"Ohjelma ratkaisee kolmion pinta-alan, kun sivut a ja b sekä näiden sivujen välinen "
                                  "kulma ß tunnetaan."},
                  .explanationFrame = 1});
    // ß = 200 exceeds a straight angle, and TriangleArea rejects it before multiplying by the
    // sine.
    c.messages = Messages(PositiveReadingFaults(c), AngleRanges(Typed(c, "400")),
                          Impossible({.fields = {{"txtKolmionAlaYlin", "2"},
                                                 {"txtKolmionAlaKeskimmainen", "3"},
                                                 {"txtKolmionAlaAlin", "200"}}}));
    c.compute = triangles::TriangleArea;
    c.sketch = triangles::TriangleAreaFigure;
    return c;
}

// Describes the equilateral page; it has a single input, no modes and no angle field.
Calculator EquilateralCalculator()
{
    Calculator c{.window = kWindow,
                 .button = "cmdTasasivuisenKolmionAla",
                 .tab = 4,
                 .tabCaption = "Tasasivuisen kolmion pinta-ala",
                 .buttonCaption = "Laske pinta-ala"};
    // These names are spelled out in full and must match, letter case included, the names
    // EquilateralArea reads and writes.
    c.inputs = {{.name = "txtTasaSivuisenKolmionAlaSivu", .label = "lblLasku(4)", .caption = "Sivu &a:"}};
    c.answers = {{.name = "txtTasasivuisenKolmionAlaVastaus", .label = "lblLasku(5)", .caption = "Pinta-ala:"}};
    // The sine of 60° is fixed in EquilateralArea whatever the angle unit, so no field is marked
    // as an angle. For a = 2 the area is 0.5 · 4 · sin 60° ≈ 1.73.
    SetFrames(c, {.formulaCaption = "Kaava",
                  .formulas = {"A = \\frac{1}{2}a² sin 60°"},
                  .figure = "tasasivuinen",
                  .explanation = {"Ohjelma ratkaisee tasasivuisen kolmion pinta-alan, kun sivun a pituus tunnetaan."},
                  .formulaFrame = 6});
    // Only bad or non-positive readings can fail here, since the formula has no other fault.
    c.messages = PositiveReadingFaults(c);
    c.compute = triangles::EquilateralArea;
    c.sketch = triangles::EquilateralFigure;
    return c;
}

// Describes the right triangle page, which solves leg a from ß and b, or ß from both legs.
Calculator LegCalculator()
{
    Calculator c{.window = kWindow,
                 .button = "cmdKateetinPituus",
                 .tab = 5,
                 .tabCaption = "Kateetin pituus ja kulman suuruus",
                 .buttonCaption = "Laske kateetin a pituus"};
    c.inputs = {Field("KateetinPituusYlin", "&Kulma ß:"), Field("KateetinPituusAlin", "Kateetti &b:")};
    c.answers = {Field("KateetinPituusVastaus", "Kateetti a:")};
    // Mode 1 turns the upper input into leg a and the answer into angle ß, which LegOrAngle gets
    // from Atan(b / a).
    SetModes(c, {.array = "optKateetinPituus", .frame = 4, .caption = kWhatIsComputed},
             {{.caption = "Sivu a", .angles = {"txtKateetinPituusYlin"}},
              {.caption = "Kulma ß",
               .captions = {{"lblKateetinPituusYlin", "Kateetti &a:"},
                            {"lblKateetinPituusVastaus", "Kulma ß:"},
                            {"cmdKateetinPituus", "Laske kulman ß suuruus"}},
               .angles = {"txtKateetinPituusVastaus"}}});
    SetFrames(c,
              {.formulaCaption = "Kaava",
               .formulas = {"a = \\frac{b}{tan ß}"},
               .figure = "kateetti",
               .explanation = {"Ohjelma ratkaisee kateetin a pituuden, kun kolmiosta tunnetaan kulma ß sekä tämän "
                               "kulman vastainen kateetti b.",
                               "Tai vaihtoehtoisesti kulman ß suuruuden, mikäli kolmiosta tunnetaan kateetit a ja b."},
               .explanationFrame = 3});
    // ß = 120 exceeds a right angle, which LegOrAngle rejects. Mode 1 has no such case, because
    // Atan of two positive legs always succeeds.
    c.messages = Messages(PositiveReadingFaults(c), AngleRanges(Typed(c, "400")),
                          Impossible({.fields = {{"txtKateetinPituusYlin", "120"}, {"txtKateetinPituusAlin", "1"}}}));
    c.compute = triangles::LegOrAngle;
    c.sketch = triangles::LegFigure;
    return c;
}

// Describes the page that gives the angle bisector and the median to side a from the three sides.
Calculator BisectorCalculator()
{
    Calculator c{.window = kWindow,
                 .button = "cmdKulmanPuolittaja",
                 .tab = 6,
                 .tabCaption = "Kulman puolittaja ja keskijana",
                 .buttonCaption = "Laske vastaukset"};
    // Labels are indexed 0 to 4 across the inputs and then the answers.
    c.inputs = {{.name = "txtKulmanPuolittajaYlin", .label = "lblKulmanPuolittaja(0)", .caption = "Sivu &a:"},
                {.name = "txtKulmanPuolittajaKeskimmainen", .label = "lblKulmanPuolittaja(1)", .caption = "Sivu &b:"},
                {.name = "txtKulmanPuolittajaAlin", .label = "lblKulmanPuolittaja(2)", .caption = "Sivu &c:"}};
    c.answers = {
        {.name = "txtKulmanPuolittajaVastaus1", .label = "lblKulmanPuolittaja(3)", .caption = "Kulman puolittaja:"},
        {.name = "txtKulmanPuolittajaVastaus2", .label = "lblKulmanPuolittaja(4)", .caption = "Keskijana:"}};
    // For a = 3, b = 4 and c = 5, w = √(20 · 12 · 6) / 9 ≈ 4.22 and m = ½√(82 − 9) ≈ 4.27.
    SetFrames(c, {.formulaCaption = "Kaava",
                  .formulas = {"Kulman puolittaja:", "w = \\frac{1}{b + c}\\sqrt{b c (b + c + a)(b + c - a)}",
                               "Keskijana:", "m = \\frac{1}{2}\\sqrt{2 (b² + c²) - a²}"},
                  .figure = "puolittaja",
                  .explanation = {"Ohjelma ratkaisee sivua a vastaavan keskijanan ja kulmanpuolittajan, kun kolmion "
                                  "sivujen pituudet tunnetaan."},
                  .formulaFrame = 0});
    // Here b + c = 2 does not exceed a = 5, so BisectorAndMedian reports that no triangle exists.
    c.messages = Messages(PositiveReadingFaults(c), Impossible({.fields = {{"txtKulmanPuolittajaYlin", "5"},
                                                                           {"txtKulmanPuolittajaKeskimmainen", "1"},
                                                                           {"txtKulmanPuolittajaAlin", "1"}}}));
    c.compute = triangles::BisectorAndMedian;
    c.sketch = triangles::BisectorFigure;
    return c;
}

} // namespace

// Builds a fresh list of every page on each call, in tab order. The .tab values set above must
// agree with these positions.
std::vector<Calculator> TriangleCalculators()
{
    return {PythagorasCalculator(),  CosineLawCalculator(), SineLawCalculator(), TriangleAreaCalculator(),
            EquilateralCalculator(), LegCalculator(),       BisectorCalculator()};
}

} // namespace kolvanti
