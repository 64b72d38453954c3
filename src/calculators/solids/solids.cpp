// The pages of the solids window as data; the formulas are in solids_compute.cpp.
#include "calculators/solids/solids.h"

#include "calculators/declared_messages.h"
#include "calculators/page_builder.h"

namespace kolvanti {

namespace {

// The window shared by all ten pages below.
const char* const kWindow = "frmAvaruus";
// The caption of the mode frame on the cylinder, cone and frustum pages; & marks its access key.
const char* const kWhichBody = "&Mikä kappale?";

// Tab 0. The input and the four answers share the label array lblKuutio: the input is at index 0
// and the answers at 1 to 4.
Calculator CubeCalculator()
{
    Calculator c{.window = kWindow,
                 .button = "cmdKuutio",
                 .tab = 0,
                 .tabCaption = "Kuutio",
                 .buttonCaption = "Laske vastaukset"};
    c.inputs = {LabelledField("txtKuutio", "lblKuutio", 0, "&Särmä s:")};
    c.answers = {LabelledField("txtKuutioVastaus1", "lblKuutio", 1, "Lävistäjä a:"),
                 LabelledField("txtKuutioVastaus2", "lblKuutio", 2, "Lävistäjä d:"),
                 LabelledField("txtKuutioVastaus3", "lblKuutio", 3, "Pinta-ala:"),
                 LabelledField("txtKuutioVastaus4", "lblKuutio", 4, "Tilavuus:")};
    // Formulas use TeX-style markup (\sqrt, \frac, subscripts in _{ }). Edge 2 gives a = 2√2 ≈
    // 2.828, A = 24, V = 8.
    SetFrames(c,
              {.formulaCaption = "Kaavat",
               .formulas = {"a = s\\sqrt{2}", "d = s\\sqrt{3}", "A = 6s²", "V = s³"},
               .figure = "solid_kuutio",
               .explanation = {
                   "Ohjelma ratkaisee kuutiosta lävistäjät, pinta-alan ja tilavuuden, kun kuution särmä tunnetaan."}});
    // Built from c, so it comes after the inputs and answers are set.
    c.messages = PositiveReadingFaults(c);
    // The formulas proper; RunCalculator runs them in a Run context.
    c.compute = solids::Cube;
    return c;
}

Calculator CuboidCalculator()
{
    // One stem keeps each txt field and its lbl array in step.
    const std::string stem = "SuorakulmainenSarmio";
    Calculator c{.window = kWindow,
                 .button = "cmdSuorakulmainenSarmio",
                 .tab = 1,
                 .tabCaption = "Suorakulmainen särmiö",
                 .buttonCaption = "Laske vastaukset"};
    // The three edges sit at label indices 0 to 2 and the answers at 3 to 5 of one array.
    c.inputs = {LabelledField("txt" + stem + "Ylin", "lbl" + stem, 0, "Sivu &a:"),
                LabelledField("txt" + stem + "Keskimmainen", "lbl" + stem, 1, "Sivu &b:"),
                LabelledField("txt" + stem + "Alin", "lbl" + stem, 2, "Sivu &c:")};
    c.answers = {LabelledField("txt" + stem + "Vastaus1", "lbl" + stem, 3, "Lävistäjä:"),
                 LabelledField("txt" + stem + "Vastaus2", "lbl" + stem, 4, "Pinta-ala:"),
                 LabelledField("txt" + stem + "Vastaus3", "lbl" + stem, 5, "Tilavuus:")};
    // Edges 3, 4 and 12 give d = √(9 + 16 + 144) = 13.
    SetFrames(c, {.formulaCaption = "Kaavat",
                  .formulas = {"d = \\sqrt{a² + b² + c²}", "A = 2(ab + ac + bc)", "V = abc"},
                  .figure = "solid_sarmio",
                  .explanation = {
                      "Ohjelma ratkaisee suorakulmaisen särmiön lävistäjän, pinta-alan ja tilavuuden, kun särmiöstä "
                      "tunnetaan sen särmät."}});
    c.messages = PositiveReadingFaults(c);
    c.compute = solids::Cuboid;
    return c;
}

// Tab 2, with two modes of one radio array.
Calculator CylinderCalculator()
{
    Calculator c{.window = kWindow,
                 .button = "cmdLierio",
                 .tab = 2,
                 .tabCaption = "Lieriö",
                 .buttonCaption = "Laske vastaukset"};
    c.inputs = {LabelledField("txtLierioYlin", "lblLierio", 0, "&Säde:"),
                LabelledField("txtLierioAlin", "lblLierio", 1, "&Korkeus:")};
    c.answers = {LabelledField("txtLierioVastaus1", "lblLierio", 2, "Pinta-ala (vaippa):"),
                 LabelledField("txtLierioVastaus2", "lblLierio", 3, "Pinta-ala (kok):"),
                 LabelledField("txtLierioVastaus3", "lblLierio", 4, "Tilavuus:")};
    SetFrames(c, {.formulaCaption = "Kaavat",
                  .formulas = {"Suora ympyrälieriö:", "A_{vaippa} = 2πrh", "A_{kok} = 2πr(r + h)", "V = πr²h",
                               "Lieriö:", "V = Ah"},
                  .figure = "solid_lierio",
                  .explanation = {
                      "Ohjelma ratkaisee joko lieriön tilavuuden tai suoran ympyrälieriön pinta-alat ja tilavuuden."}});
    // Mode 0 leaves the page as built. Mode 1 turns the radius caption into a base area and the
    // first answer's caption into a volume, renames the button and hides the other two answers.
    // Because the first answer's caption changes, switching modes empties that answer.
    SetModes(
        c, {.array = "optLierio", .frame = 0, .caption = kWhichBody},
        {{.caption = "Suora ympyrälieriö"},
         {.caption = "Lieriö",
          .captions = {{"lblLierio(0)", "Pinta-&ala:"}, {"lblLierio(2)", "Tilavuus:"}, {"cmdLierio", "Laske tilavuus"}},
          .hidden = {"txtLierioVastaus2", "txtLierioVastaus3"}}});
    // The same messages serve both modes.
    c.messages = PositiveReadingFaults(c);
    c.compute = solids::Cylinder;
    return c;
}

// Tab 3: height, radius and slant at label indices 0 to 2, answers at 3 and 4.
Calculator ConeCalculator()
{
    Calculator c{.window = kWindow,
                 .button = "cmdKartio",
                 .tab = 3,
                 .tabCaption = "Kartio",
                 .buttonCaption = "Laske vastaukset"};
    // In mode 1 the radius caption becomes a base area and the first answer's a volume. The height
    // keeps its caption, and the slant row and second answer are hidden.
    c.inputs = {LabelledField("txtKartioYlin", "lblKartio", 0, "&Korkeus:"),
                LabelledField("txtKartioKeskimmainen", "lblKartio", 1, "&Säde:"),
                LabelledField("txtKartioAlin", "lblKartio", 2, "Si&vujana:")};
    c.answers = {LabelledField("txtKartioVastaus1", "lblKartio", 3, "Pinta-ala:"),
                 LabelledField("txtKartioVastaus2", "lblKartio", 4, "Tilavuus:")};
    SetFrames(c, {.formulaCaption = "Kaavat",
                  .formulas = {"Suora ympyräkartio:", "A_{vaippa} = πrs", "V = \\frac{1}{3}πr²h",
                               "Kartio:", "V = \\frac{1}{3}Ah"},
                  .figure = "solid_kartio",
                  .explanation = {
                      "Ohjelma ratkaisee joko suoran ympyräkartion tilavuuden ja pinta-alan tai kartion tilavuuden."}});
    // The hidden slant row lets the button and the answers move up a row.
    SetModes(c, {.array = "optKartio", .frame = 1, .caption = kWhichBody},
             {{.caption = "Suora ympyräkartio"},
              {.caption = "Kartio",
               .captions = {{"lblKartio(1)", "Pohjan pinta-&ala:"},
                            {"lblKartio(3)", "Tilavuus:"},
                            {"cmdKartio", "Laske tilavuus"}},
               .hidden = {"txtKartioAlin", "txtKartioVastaus2"}}});
    // A slant height that is no number is dropped on the way back, as the placeholder is.
    c.clearNonNumbersOnShow = true;
    // A height at least the sum of radius and slant.
    c.messages = Messages(
        PositiveReadingFaults(c),
        Impossible({.fields = {{"txtKartioYlin", "5"}, {"txtKartioKeskimmainen", "1"}, {"txtKartioAlin", "1"}}}));
    // In the Impossible sample a right cone with height 5 and radius 1 would need a slant of √26 ≈
    // 5.10; no cone has slant 1.
    c.compute = solids::Cone;
    return c;
}

// Tab 4, with one answer. Its button already asks for the volume, so mode 1 only renames the two
// radii as areas A₁ and A₂.
Calculator FrustumCalculator()
{
    const std::string stem = "KatkaistuKartio";
    Calculator c{.window = kWindow,
                 .button = "cmdKatkaistuKartio",
                 .tab = 4,
                 .tabCaption = "Katkaistu kartio",
                 .buttonCaption = "Laske tilavuus"};
    c.inputs = {LabelledField("txt" + stem + "Ylin", "lbl" + stem, 0, "&Korkeus:"),
                LabelledField("txt" + stem + "Keskimmainen", "lbl" + stem, 1, "&Säde r₁:"),
                LabelledField("txt" + stem + "Alin", "lbl" + stem, 2, "Sä&de r₂:")};
    c.answers = {LabelledField("txt" + stem + "Vastaus", "lbl" + stem, 3, "Tilavuus:")};
    SetFrames(c,
              {.formulaCaption = "Kaavat",
               .formulas = {"Katkaistu ympyräkartio:", "V = \\frac{πh}{3}(r_{1}^{2} + r_{1}r_{2} + r_{2}^{2})",
                            "Katkaistu kartio:", "V = \\frac{h}{3}(A_{1} + \\sqrt{A_{1}A_{2}} + A_{2})"},
               .figure = "solid_katkaistu_kartio",
               .explanation = {"Ohjelma ratkaisee joko katkaistun kartion tai katkaistun ympyräkartion tilavuuden."}});
    // No answer caption changes between the modes, so switching keeps the answer's number.
    SetModes(
        c, {.array = "optKatkaistuKartio", .frame = 2, .caption = kWhichBody},
        {{.caption = "Ympyräkartio"},
         {.caption = "Kartio",
          .captions = {{"lblKatkaistuKartio(1)", "Pinta-&ala A₁:"}, {"lblKatkaistuKartio(2)", "&Pinta-ala A₂:"}}}});
    c.messages = PositiveReadingFaults(c);
    c.compute = solids::Frustum;
    return c;
}

// Tab 5. Radius 1 gives A = 4π ≈ 12.566 and V = 4π/3 ≈ 4.189.
Calculator SphereCalculator()
{
    Calculator c{
        .window = kWindow, .button = "cmdPallo", .tab = 5, .tabCaption = "Pallo", .buttonCaption = "Laske vastaukset"};
    c.inputs = {LabelledField("txtPallo", "lblPallo", 0, "&Säde:")};
    c.answers = {LabelledField("txtPalloVastaus1", "lblPallo", 1, "Pinta-ala:"),
                 LabelledField("txtPalloVastaus2", "lblPallo", 2, "Tilavuus:")};
    SetFrames(c, {.formulaCaption = "Kaavat",
                  .formulas = {"A = 4πr²", "V = \\frac{4}{3}πr³"},
                  .figure = "solid_pallo",
                  .explanation = {"Ohjelma ratkaisee pallon tilavuuden ja pinta-alan, kun sen säde tunnetaan."}});
    c.messages = PositiveReadingFaults(c);
    c.compute = solids::Sphere;
    return c;
}

// Tab 6: radius at index 0, height at 1. Radius 2 and height 1 give A = 4π and V = π(2 − 1/3) =
// 5π/3.
Calculator SphericalSegmentCalculator()
{
    const std::string stem = "Pallosegmentti";
    Calculator c{.window = kWindow,
                 .button = "cmdPallosegmentti",
                 .tab = 6,
                 .tabCaption = "Pallosegmentti",
                 .buttonCaption = "Laske vastaukset"};
    c.inputs = {LabelledField("txt" + stem + "Ylin", "lbl" + stem, 0, "&Säde:"),
                LabelledField("txt" + stem + "Alin", "lbl" + stem, 1, "&Korkeus:")};
    c.answers = {LabelledField("txt" + stem + "Vastaus1", "lbl" + stem, 2, "Pinta-ala:"),
                 LabelledField("txt" + stem + "Vastaus2", "lbl" + stem, 3, "Tilavuus:")};
    SetFrames(c,
              {.formulaCaption = "Kaavat",
               .formulas = {"A = 2πrh   (kalotti ja vyöhyke)", "V = πh²(r - \\frac{h}{3})   (segmentti)"},
               .figure = "solid_pallosegmentti",
               .explanation = {
                   "Ohjelma ratkaisee joko segmentin tilavuuden ja kalotin pinta-alan, kun säde ja segmentin korkeus "
                   "tunnetaan, tai vyöhykkeen pinta-alan säteen ja korkeuden avulla."}});
    // Higher than the diameter.
    c.messages = Messages(PositiveReadingFaults(c),
                          Impossible({.fields = {{"txtPallosegmenttiYlin", "1"}, {"txtPallosegmenttiAlin", "3"}}}));
    // In the Impossible sample radius 1 and height 3 exceed the diameter of 2.
    c.compute = solids::SphericalSegment;
    return c;
}

// Tab 7, one answer. Radius 3 and h = 1 give V = 6π ≈ 18.85.
Calculator SphericalSectorCalculator()
{
    const std::string stem = "Pallosektori";
    Calculator c{.window = kWindow,
                 .button = "cmdPallosektori",
                 .tab = 7,
                 .tabCaption = "Pallosektori",
                 .buttonCaption = "Laske tilavuus"};
    c.inputs = {LabelledField("txt" + stem + "Ylin", "lbl" + stem, 0, "&Säde:"),
                LabelledField("txt" + stem + "Alin", "lbl" + stem, 1, "Etäisyys &h:")};
    c.answers = {LabelledField("txt" + stem + "Vastaus", "lbl" + stem, 2, "Tilavuus:")};
    SetFrames(c, {.formulaCaption = "Kaava",
                  .formulas = {"V = \\frac{2}{3}πr²h"},
                  .figure = "solid_pallosektori",
                  .explanation = {
                      "Ohjelma ratkaisee pallosektorin tilavuuden, kun pallon säde ja kahden säteen rajaaman segmentin "
                      "etäisyys pallon pinnasta tunnetaan."}});
    // Higher than the diameter.
    c.messages = Messages(PositiveReadingFaults(c),
                          Impossible({.fields = {{"txtPallosektoriYlin", "1"}, {"txtPallosektoriAlin", "3"}}}));
    // The Impossible sample is the same as the segment's: height 3 against a diameter of 2.
    c.compute = solids::SphericalSector;
    return c;
}

// Tab 8. With a = 2 and b = 1, turning about a's axis gives 4π·1·2/3 ≈ 8.378, and about b's axis
// 4π·4·1/3 ≈ 16.755.
Calculator EllipsoidCalculator()
{
    const std::string stem = "Pyorahdysellipsoidi";
    Calculator c{.window = kWindow,
                 .button = "cmdPyorahdysellipsoidi",
                 .tab = 8,
                 .tabCaption = "Pyörähdysellipsoidi",
                 .buttonCaption = "Laske tilavuus"};
    c.inputs = {LabelledField("txt" + stem + "Ylin", "lbl" + stem, 0, "Puoliakseli &a:"),
                LabelledField("txt" + stem + "Alin", "lbl" + stem, 1, "Puoliakseli &b:")};
    c.answers = {LabelledField("txt" + stem + "Vastaus", "lbl" + stem, 2, "Tilavuus:")};
    SetFrames(
        c, {.formulaCaption = "Kaavat",
            .formulas = {"Pyörähdys a:n suuntaisen akselin ympäri:", "V = \\frac{4}{3}πb²a",
                         "Pyörähdys b:n suuntaisen akselin ympäri:", "V = \\frac{4}{3}πa²b"},
            .figure = "solid_ellipsoidi",
            .explanation = {"Ohjelma ratkaisee pyörähdysellipsoidin tilavuuden, kun sekä puoliakseleiden pituudet että "
                            "pyörähdys-akseli tunnetaan."}});
    // Choosing the axis changes nothing on the page; the calculation reads it.
    SetModes(c, {.array = "optPyorahdysellipsoidi", .frame = 3, .caption = "&Minkä akselin ympäri ellipsi pyörähtää?"},
             {{.caption = "a:n suuntaisen"}, {.caption = "b:n suuntaisen"}});
    // The two modes carry only captions, so the mode index is the calculation's only sign of the
    // axis.
    c.messages = PositiveReadingFaults(c);
    c.compute = solids::Ellipsoid;
    return c;
}

// Tab 9. Radius 2 and height 3 give V = ½π·4·3 = 6π ≈ 18.85.
Calculator ParaboloidCalculator()
{
    const std::string stem = "Pyorahdysparaboloidi";
    Calculator c{.window = kWindow,
                 .button = "cmdPyorahdysparaboloidi",
                 .tab = 9,
                 .tabCaption = "Pyörähdysparaboloidi",
                 .buttonCaption = "Laske tilavuus"};
    c.inputs = {LabelledField("txt" + stem + "Ylin", "lbl" + stem, 0, "&Säde:"),
                LabelledField("txt" + stem + "Alin", "lbl" + stem, 1, "&Korkeus:")};
    c.answers = {LabelledField("txt" + stem + "Vastaus", "lbl" + stem, 2, "Tilavuus:")};
    SetFrames(
        c,
        {.formulaCaption = "Kaava",
         .formulas = {"V = \\frac{1}{2}πr²h"},
         .figure = "solid_paraboloidi",
         .explanation = {
             "Ohjelma ratkaisee pyörähdysparaboloiden tilavuuden, kun sen korkeus ja säde leveimmillään tunnetaan."}});
    // This page has no Impossible sample; only the reading faults are declared.
    c.messages = PositiveReadingFaults(c);
    c.compute = solids::Paraboloid;
    return c;
}

} // namespace

// The ten pages in tab order 0 to 9. Each call builds new Calculator values.
std::vector<Calculator> SolidCalculators()
{
    // The four mode arrays use frames 0 to 3 in this order: cylinder, cone, frustum, ellipsoid.
    return {CubeCalculator(),   CuboidCalculator(),           CylinderCalculator(),        ConeCalculator(),      FrustumCalculator(),
            SphereCalculator(), SphericalSegmentCalculator(), SphericalSectorCalculator(), EllipsoidCalculator(), ParaboloidCalculator()};
}

} // namespace kolvanti
