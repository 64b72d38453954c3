// The pages of the solids window as data; the formulas are in solids_compute.cpp.
#include "calculators/solids/solids.h"

#include "calculators/declared_messages.h"
#include "calculators/page_builder.h"

namespace kolvanti {

namespace {

const char* const kWindow = "frmAvaruus";
const char* const kWhichBody = "&Mikä kappale?";

// The page's field labels form one array: element `index` of "lbl" + stem.
FieldInfo Labelled(const std::string& field, const std::string& stem, int index, std::string caption)
{
    return LabelledField("txt" + field, "lbl" + stem, index, std::move(caption));
}

// Formula and explanation frames carry the page's tab number.
void Describe(Calculator& page, std::string formulaCaption, std::vector<std::string> formulas, std::string figure,
              std::string explanation)
{
    SetFormula(page, page.tab, std::move(formulaCaption), std::move(formulas), std::move(figure));
    SetExplanation(page, page.tab, {std::move(explanation)});
}

Calculator CubePage()
{
    Calculator s = Page(kWindow, 0, "Kuutio", "cmdKuutio", "Laske vastaukset");
    s.inputs = {Labelled("Kuutio", "Kuutio", 0, "&Särmä s:")};
    s.answers = {Labelled("KuutioVastaus1", "Kuutio", 1, "Lävistäjä a:"),
                 Labelled("KuutioVastaus2", "Kuutio", 2, "Lävistäjä d:"),
                 Labelled("KuutioVastaus3", "Kuutio", 3, "Pinta-ala:"),
                 Labelled("KuutioVastaus4", "Kuutio", 4, "Tilavuus:")};
    Describe(s, "Kaavat", {"a = s\\sqrt{2}", "d = s\\sqrt{3}", "A = 6s²", "V = s³"}, "solid_kuutio",
             "Ohjelma ratkaisee kuutiosta lävistäjät, pinta-alan ja tilavuuden, kun kuution särmä tunnetaan.");
    s.messages = PositiveReadingFaults(s);
    s.compute = solids::Cube;
    return s;
}

Calculator CuboidPage()
{
    const std::string stem = "SuorakulmainenSarmio";
    Calculator s = Page(kWindow, 1, "Suorakulmainen särmiö", "cmdSuorakulmainenSarmio", "Laske vastaukset");
    s.inputs = {Labelled(stem + "Ylin", stem, 0, "Sivu &a:"), Labelled(stem + "Keskimmainen", stem, 1, "Sivu &b:"),
                Labelled(stem + "Alin", stem, 2, "Sivu &c:")};
    s.answers = {Labelled(stem + "Vastaus1", stem, 3, "Lävistäjä:"), Labelled(stem + "Vastaus2", stem, 4, "Pinta-ala:"),
                 Labelled(stem + "Vastaus3", stem, 5, "Tilavuus:")};
    Describe(s, "Kaavat", {"d = \\sqrt{a² + b² + c²}", "A = 2(ab + ac + bc)", "V = abc"}, "solid_sarmio",
             "Ohjelma ratkaisee suorakulmaisen särmiön lävistäjän, pinta-alan ja tilavuuden, kun särmiöstä "
             "tunnetaan sen särmät.");
    s.messages = PositiveReadingFaults(s);
    s.compute = solids::Cuboid;
    return s;
}

Calculator CylinderPage()
{
    Calculator s = Page(kWindow, 2, "Lieriö", "cmdLierio", "Laske vastaukset");
    s.inputs = {Labelled("LierioYlin", "Lierio", 0, "&Säde:"), Labelled("LierioAlin", "Lierio", 1, "&Korkeus:")};
    s.answers = {Labelled("LierioVastaus1", "Lierio", 2, "Pinta-ala (vaippa):"),
                 Labelled("LierioVastaus2", "Lierio", 3, "Pinta-ala (kok):"),
                 Labelled("LierioVastaus3", "Lierio", 4, "Tilavuus:")};
    Describe(s, "Kaavat",
             {"Suora ympyrälieriö:", "A_{vaippa} = 2πrh", "A_{kok} = 2πr(r + h)", "V = πr²h", "Lieriö:", "V = Ah"},
             "solid_lierio",
             "Ohjelma ratkaisee joko lieriön tilavuuden tai suoran ympyrälieriön pinta-alat ja tilavuuden.");
    SetModes(s, "optLierio", 0, kWhichBody,
             {{"Suora ympyrälieriö", {}, {}},
              {"Lieriö",
               {{"lblLierio(0)", "Pinta-&ala:"}, {"lblLierio(2)", "Tilavuus:"}, {"cmdLierio", "Laske tilavuus"}},
               {"txtLierioVastaus2", "txtLierioVastaus3"}}});
    s.messages = PositiveReadingFaults(s);
    s.compute = solids::Cylinder;
    return s;
}

Calculator ConePage()
{
    Calculator s = Page(kWindow, 3, "Kartio", "cmdKartio", "Laske vastaukset");
    s.inputs = {Labelled("KartioYlin", "Kartio", 0, "&Korkeus:"), Labelled("KartioKeskimmainen", "Kartio", 1, "&Säde:"),
                Labelled("KartioAlin", "Kartio", 2, "Si&vujana:")};
    s.answers = {Labelled("KartioVastaus1", "Kartio", 3, "Pinta-ala:"),
                 Labelled("KartioVastaus2", "Kartio", 4, "Tilavuus:")};
    Describe(s, "Kaavat",
             {"Suora ympyräkartio:", "A_{vaippa} = πrs", "V = \\frac{1}{3}πr²h", "Kartio:", "V = \\frac{1}{3}Ah"},
             "solid_kartio",
             "Ohjelma ratkaisee joko suoran ympyräkartion tilavuuden ja pinta-alan tai kartion tilavuuden.");
    // The hidden slant row lets the button and the answers move up a row.
    SetModes(s, "optKartio", 1, kWhichBody,
             {{"Suora ympyräkartio", {}, {}},
              {"Kartio",
               {{"lblKartio(1)", "Pohjan pinta-&ala:"}, {"lblKartio(3)", "Tilavuus:"}, {"cmdKartio", "Laske tilavuus"}},
               {"txtKartioAlin", "txtKartioVastaus2"}}});
    // A slant height that is no number is dropped on the way back, as the placeholder is.
    s.clearNonNumbersOnShow = true;
    // A height at least the sum of radius and slant.
    s.messages = Messages(PositiveReadingFaults(s),
                          Impossible({.fields = {{"txtKartioYlin", "5"}, {"txtKartioKeskimmainen", "1"}, {"txtKartioAlin", "1"}}}));
    s.compute = solids::Cone;
    return s;
}

Calculator FrustumPage()
{
    const std::string stem = "KatkaistuKartio";
    Calculator s = Page(kWindow, 4, "Katkaistu kartio", "cmdKatkaistuKartio", "Laske tilavuus");
    s.inputs = {Labelled(stem + "Ylin", stem, 0, "&Korkeus:"), Labelled(stem + "Keskimmainen", stem, 1, "&Säde r₁:"),
                Labelled(stem + "Alin", stem, 2, "Sä&de r₂:")};
    s.answers = {Labelled(stem + "Vastaus", stem, 3, "Tilavuus:")};
    Describe(s, "Kaavat",
             {"Katkaistu ympyräkartio:", "V = \\frac{πh}{3}(r_{1}^{2} + r_{1}r_{2} + r_{2}^{2})", "Katkaistu kartio:",
              "V = \\frac{h}{3}(A_{1} + \\sqrt{A_{1}A_{2}} + A_{2})"},
             "solid_katkaistu_kartio",
             "Ohjelma ratkaisee joko katkaistun kartion tai katkaistun ympyräkartion tilavuuden.");
    SetModes(s, "optKatkaistuKartio", 2, kWhichBody,
             {{"Ympyräkartio", {}, {}},
              {"Kartio", {{"lblKatkaistuKartio(1)", "Pinta-&ala A₁:"}, {"lblKatkaistuKartio(2)", "&Pinta-ala A₂:"}}, {}}});
    s.messages = PositiveReadingFaults(s);
    s.compute = solids::Frustum;
    return s;
}

Calculator SpherePage()
{
    Calculator s = Page(kWindow, 5, "Pallo", "cmdPallo", "Laske vastaukset");
    s.inputs = {Labelled("Pallo", "Pallo", 0, "&Säde:")};
    s.answers = {Labelled("PalloVastaus1", "Pallo", 1, "Pinta-ala:"), Labelled("PalloVastaus2", "Pallo", 2, "Tilavuus:")};
    Describe(s, "Kaavat", {"A = 4πr²", "V = \\frac{4}{3}πr³"}, "solid_pallo",
             "Ohjelma ratkaisee pallon tilavuuden ja pinta-alan, kun sen säde tunnetaan.");
    s.messages = PositiveReadingFaults(s);
    s.compute = solids::Sphere;
    return s;
}

Calculator SphericalSegmentPage()
{
    const std::string stem = "Pallosegmentti";
    Calculator s = Page(kWindow, 6, "Pallosegmentti", "cmdPallosegmentti", "Laske vastaukset");
    s.inputs = {Labelled(stem + "Ylin", stem, 0, "&Säde:"), Labelled(stem + "Alin", stem, 1, "&Korkeus:")};
    s.answers = {Labelled(stem + "Vastaus1", stem, 2, "Pinta-ala:"), Labelled(stem + "Vastaus2", stem, 3, "Tilavuus:")};
    Describe(s, "Kaavat", {"A = 2πrh   (kalotti ja vyöhyke)", "V = πh²(r - \\frac{h}{3})   (segmentti)"},
             "solid_pallosegmentti",
             "Ohjelma ratkaisee joko segmentin tilavuuden ja kalotin pinta-alan, kun säde ja segmentin korkeus "
             "tunnetaan, tai vyöhykkeen pinta-alan säteen ja korkeuden avulla.");
    // Higher than the diameter.
    s.messages = Messages(PositiveReadingFaults(s),
                          Impossible({.fields = {{"txtPallosegmenttiYlin", "1"}, {"txtPallosegmenttiAlin", "3"}}}));
    s.compute = solids::SphericalSegment;
    return s;
}

Calculator SphericalSectorPage()
{
    const std::string stem = "Pallosektori";
    Calculator s = Page(kWindow, 7, "Pallosektori", "cmdPallosektori", "Laske tilavuus");
    s.inputs = {Labelled(stem + "Ylin", stem, 0, "&Säde:"), Labelled(stem + "Alin", stem, 1, "Etäisyys &h:")};
    s.answers = {Labelled(stem + "Vastaus", stem, 2, "Tilavuus:")};
    Describe(s, "Kaava", {"V = \\frac{2}{3}πr²h"}, "solid_pallosektori",
             "Ohjelma ratkaisee pallosektorin tilavuuden, kun pallon säde ja kahden säteen rajaaman segmentin "
             "etäisyys pallon pinnasta tunnetaan.");
    // Higher than the diameter.
    s.messages = Messages(PositiveReadingFaults(s),
                          Impossible({.fields = {{"txtPallosektoriYlin", "1"}, {"txtPallosektoriAlin", "3"}}}));
    s.compute = solids::SphericalSector;
    return s;
}

Calculator EllipsoidPage()
{
    const std::string stem = "Pyorahdysellipsoidi";
    Calculator s = Page(kWindow, 8, "Pyörähdysellipsoidi", "cmdPyorahdysellipsoidi", "Laske tilavuus");
    s.inputs = {Labelled(stem + "Ylin", stem, 0, "Puoliakseli &a:"), Labelled(stem + "Alin", stem, 1, "Puoliakseli &b:")};
    s.answers = {Labelled(stem + "Vastaus", stem, 2, "Tilavuus:")};
    Describe(s, "Kaavat",
             {"Pyörähdys a:n suuntaisen akselin ympäri:", "V = \\frac{4}{3}πb²a",
              "Pyörähdys b:n suuntaisen akselin ympäri:", "V = \\frac{4}{3}πa²b"},
             "solid_ellipsoidi",
             "Ohjelma ratkaisee pyörähdysellipsoidin tilavuuden, kun sekä puoliakseleiden pituudet että "
             "pyörähdys-akseli tunnetaan.");
    // Choosing the axis changes nothing on the page; the calculation reads it.
    SetModes(s, "optPyorahdysellipsoidi", 3, "&Minkä akselin ympäri ellipsi pyörähtää?",
             {{"a:n suuntaisen", {}, {}}, {"b:n suuntaisen", {}, {}}});
    s.messages = PositiveReadingFaults(s);
    s.compute = solids::Ellipsoid;
    return s;
}

Calculator ParaboloidPage()
{
    const std::string stem = "Pyorahdysparaboloidi";
    Calculator s = Page(kWindow, 9, "Pyörähdysparaboloidi", "cmdPyorahdysparaboloidi", "Laske tilavuus");
    s.inputs = {Labelled(stem + "Ylin", stem, 0, "&Säde:"), Labelled(stem + "Alin", stem, 1, "&Korkeus:")};
    s.answers = {Labelled(stem + "Vastaus", stem, 2, "Tilavuus:")};
    Describe(s, "Kaava", {"V = \\frac{1}{2}πr²h"}, "solid_paraboloidi",
             "Ohjelma ratkaisee pyörähdysparaboloiden tilavuuden, kun sen korkeus ja säde leveimmillään tunnetaan.");
    s.messages = PositiveReadingFaults(s);
    s.compute = solids::Paraboloid;
    return s;
}

}  // namespace

std::vector<Calculator> SolidCalculators()
{
    return {CubePage(),           CuboidPage(),          CylinderPage(),  ConePage(),     FrustumPage(),
            SpherePage(),         SphericalSegmentPage(), SphericalSectorPage(), EllipsoidPage(), ParaboloidPage()};
}

}  // namespace kolvanti
