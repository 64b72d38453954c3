// The pages of the triangles window as data; the formulas are in triangles_compute.cpp.
#include "calculators/triangles/triangles.h"

#include <algorithm>
#include <map>
#include <string>
#include <utility>

namespace kolvanti {

namespace {

using Captions = std::map<std::string, std::string>;  // label or button -> caption

// One option of a page: its caption, the captions that differ from the page's
// defaults, and the input fields it hides (they get the placeholder).
struct ModeData {
    std::string caption;
    Captions captions;
    std::vector<std::string> hidden;
};

FieldSpec Field(std::string stem, std::string caption)
{
    return {"txt" + stem, "lbl" + stem, std::move(caption)};
}

bool Contains(const std::vector<std::string>& names, const std::string& name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Each mode carries the page's whole state (every caption, the rows that can
// hide, the button), so selecting it restores the page whatever came before.
void AddModes(CalculatorSpec& page, const std::vector<ModeData>& modes)
{
    std::vector<std::string> hideable;
    for (const ModeData& mode : modes)
        hideable.insert(hideable.end(), mode.hidden.begin(), mode.hidden.end());

    for (const ModeData& mode : modes) {
        ModeSpec out{mode.caption, {}, mode.hidden};
        auto captionOf = [&](const std::string& control, const std::string& fallback) {
            const auto found = mode.captions.find(control);
            return found == mode.captions.end() ? fallback : found->second;
        };
        for (const FieldSpec& field : page.inputs) {
            if (!Contains(hideable, field.name)) {
                out.layout.push_back({field.label, std::nullopt, captionOf(field.label, field.caption)});
                continue;
            }
            const bool visible = !Contains(mode.hidden, field.name);
            if (visible)
                out.layout.push_back({field.label, true, captionOf(field.label, field.caption)});
            else
                out.layout.push_back({field.label, false, std::nullopt});
            out.layout.push_back({field.name, visible, std::nullopt});
        }
        for (const FieldSpec& field : page.answers)
            out.layout.push_back({field.label, std::nullopt, captionOf(field.label, field.caption)});
        out.layout.push_back({page.button, std::nullopt, captionOf(page.button, page.buttonCaption)});
        page.modes.push_back(std::move(out));
    }
}

CalculatorSpec Page(int tab, std::string tabCaption, std::string button, std::string buttonCaption)
{
    CalculatorSpec page;
    page.window = "frmKolmiot";
    page.tab = tab;
    page.tabCaption = std::move(tabCaption);
    page.button = std::move(button);
    page.buttonCaption = std::move(buttonCaption);
    return page;
}

void SetModeFrame(CalculatorSpec& page, std::string optionArray, int frame, std::string caption)
{
    page.optionArray = std::move(optionArray);
    page.modeFrame = frame;
    page.modeFrameCaption = std::move(caption);
}

void SetFormula(CalculatorSpec& page, int frame, std::string caption, std::vector<std::string> lines,
                std::string figure)
{
    page.formulaFrame = frame;
    page.formulaCaption = std::move(caption);
    page.formulas = std::move(lines);
    page.figure = std::move(figure);
}

void SetExplanation(CalculatorSpec& page, int frame, std::vector<std::string> lines)
{
    page.explanationFrame = frame;
    page.explanations = std::move(lines);
}

const char* const kWhatIsComputed = "&Mitä lasketaan?";

CalculatorSpec PythagorasPage()
{
    CalculatorSpec s = Page(0, "Pythagoraan lause", "cmdPythagoraanLause", "Laske vastaukset");
    s.inputs = {Field("PythagoraanLauseYlin", "Kateetti &a:"), Field("PythagoraanLauseAlin", "Kateetti &b:")};
    s.answers = {Field("PythagoraanLauseVastaus1", "Hypotenuusa:"), Field("PythagoraanLauseVastaus2", "Pinta-ala:")};
    SetModeFrame(s, "optPythagoraanLause", 0, kWhatIsComputed);
    AddModes(s, {{"Hypotenuusa", {}, {}},
                 {"Kateetti b",
                  {{"lblPythagoraanLauseAlin", "&Hypotenuusa:"}, {"lblPythagoraanLauseVastaus1", "Kateetti b:"}},
                  {}}});
    SetFormula(s, 4, "Kaavat", {"a² + b² = c²", "A = \\frac{1}{2}ab"}, "pythagoras");
    SetExplanation(s, 2,
                   {"Ohjelma ratkaisee suorakulmaisen kolmion hypotenuusan pituuden ja kolmion pinta-alan, "
                    "kun kolmiosta tunnetaan kateetit a ja b.",
                    "Tai vaihtoehtoisesti sivun b pituuden, mikäli kolmiosta tunnetaan sivut a ja c."});
    s.compute = triangles::Pythagoras;
    return s;
}

CalculatorSpec CosineLawPage()
{
    CalculatorSpec s = Page(1, "Kosinilause", "cmdKosinilause", "Laske sivun a pituus");
    s.inputs = {Field("KosinilauseYlin", "&Kulma ß:"), Field("KosinilauseKeskimmainen", "Sivu &b:"),
                Field("KosinilauseAlin", "Sivu &c:")};
    s.answers = {Field("KosinilauseVastaus", "Sivu a:")};
    SetModeFrame(s, "optKosinilause", 1, kWhatIsComputed);
    AddModes(s, {{"Sivu a", {}, {}},
                 {"Kulma ß",
                  {{"lblKosinilauseYlin", "Sivu &a:"},
                   {"lblKosinilauseVastaus", "Kulma ß:"},
                   {"cmdKosinilause", "Laske kulman ß suuruus"}},
                  {}}});
    SetFormula(s, 1, "Kaava", {"a² = b² + c² - 2bc cos ß"}, "kosinilause");
    SetExplanation(s, 0,
                   {"Ohjelma ratkaisee sivun a pituuden, kun sivut b ja c sekä näiden sivujen välinen "
                    "kulma ß tunnetaan.",
                    "Tai vaihtoehtoisesti kulman ß suuruuden, mikäli kolmiosta tunnetaan sivut a, b ja c."});
    s.compute = triangles::CosineLaw;
    return s;
}

CalculatorSpec SineLawPage()
{
    CalculatorSpec s = Page(2, "Sinilause", "cmdSinilause", "Laske sivun a pituus");
    s.inputs = {Field("SinilauseYlin", "&Kulma ß:"), Field("SinilauseKeskimmainen", "K&ulma µ:"),
                Field("SinilauseAlin", "Sivu &b:")};
    s.answers = {Field("SinilauseVastaus", "Sivu a:")};
    SetModeFrame(s, "optSinilause", 2, kWhatIsComputed);
    AddModes(s, {{"Sivu a", {}, {}},
                 {"Kulma ß",
                  {{"lblSinilauseYlin", "Sivu &a:"},
                   {"lblSinilauseKeskimmainen", "Sivu &b:"},
                   {"lblSinilauseAlin", "&Kulma µ:"},
                   {"lblSinilauseVastaus", "Kulma ß:"},
                   {"cmdSinilause", "Laske kulman ß suuruus"}},
                  {}}});
    SetFormula(s, 2, "Kaava", {"\\frac{a}{sin µ} = \\frac{b}{sin ß} = \\frac{c}{sin y}"}, "sinilause");
    SetExplanation(s, 5,
                   {"Ohjelma ratkaisee sivun a pituden, kun kolmiosta tunnetaan kulmat ß ja µ sekä sivu b.",
                    "Tai vaihtoehtoisesti kulman ß suuruuden, kun kolmiosta tunnetaan sivut a ja b sekä "
                    "kulma µ."});
    s.compute = triangles::SineLaw;
    return s;
}

CalculatorSpec TriangleAreaPage()
{
    CalculatorSpec s = Page(3, "Kolmion pinta-ala", "cmdKolmionAla", "Laske kolmion pinta-ala");
    s.inputs = {Field("KolmionAlaYlin", "Sivu &a:"), Field("KolmionAlaKeskimmainen", "Sivu &b:"),
                Field("KolmionAlaAlin", "&Kulma ß:")};
    s.answers = {Field("KolmionAlaVastaus", "Pinta-ala:")};
    SetModeFrame(s, "optKolmionAla", 3, "&Minkä avulla lasketaan?");
    AddModes(s, {{"Kulma ß", {}, {}},
                 {"Korkeus h", {{"lblKolmionAlaKeskimmainen", "&Korkeus h:"}}, {"txtKolmionAlaAlin"}}});
    SetFormula(s, 3, "Kaavat", {"A = \\frac{1}{2}ab sin ß", "A = \\frac{1}{2}ah"}, "kolmion_ala");
    SetExplanation(s, 1,
                   {"Ohjelma ratkaisee kolmion pinta-alan, kun sivut a ja b sekä näiden sivujen välinen "
                    "kulma ß tunnetaan."});
    s.compute = triangles::TriangleArea;
    return s;
}

CalculatorSpec EquilateralPage()
{
    CalculatorSpec s = Page(4, "Tasasivuisen kolmion pinta-ala", "cmdTasasivuisenKolmionAla", "Laske pinta-ala");
    s.inputs = {{"txtTasaSivuisenKolmionAlaSivu", "lblLasku(4)", "Sivu &a:"}};
    s.answers = {{"txtTasasivuisenKolmionAlaVastaus", "lblLasku(5)", "Pinta-ala:"}};
    SetFormula(s, 6, "Kaava", {"A = \\frac{1}{2}a² sin 60°"}, "tasasivuinen");
    SetExplanation(s, 4, {"Ohjelma ratkaisee tasasivuisen kolmion pinta-alan, kun sivun a pituus tunnetaan."});
    s.compute = triangles::EquilateralArea;
    return s;
}

CalculatorSpec LegPage()
{
    CalculatorSpec s = Page(5, "Kateetin pituus ja kulman suuruus", "cmdKateetinPituus", "Laske kateetin a pituus");
    s.inputs = {Field("KateetinPituusYlin", "&Kulma ß:"), Field("KateetinPituusAlin", "Kateetti &b:")};
    s.answers = {Field("KateetinPituusVastaus", "Kateetti a:")};
    SetModeFrame(s, "optKateetinPituus", 4, kWhatIsComputed);
    AddModes(s, {{"Sivu a", {}, {}},
                 {"Kulma ß",
                  {{"lblKateetinPituusYlin", "Kateetti &a:"},
                   {"lblKateetinPituusVastaus", "Kulma ß:"},
                   {"cmdKateetinPituus", "Laske kulman ß suuruus"}},
                  {}}});
    SetFormula(s, 5, "Kaava", {"a = \\frac{b}{tan ß}"}, "kateetti");
    SetExplanation(s, 3,
                   {"Ohjelma ratkaisee kateetin a pituuden, kun kolmiosta tunnetaan kulma ß sekä tämän "
                    "kulman vastainen kateetti b.",
                    "Tai vaihtoehtoisesti kulman ß suuruuden, mikäli kolmiosta tunnetaan kateetit a ja b."});
    s.compute = triangles::LegOrAngle;
    return s;
}

CalculatorSpec BisectorPage()
{
    CalculatorSpec s = Page(6, "Kulman puolittaja ja keskijana", "cmdKulmanPuolittaja", "Laske vastaukset");
    s.inputs = {{"txtKulmanPuolittajaYlin", "lblKulmanPuolittaja(0)", "Sivu &a:"},
                {"txtKulmanPuolittajaKeskimmainen", "lblKulmanPuolittaja(1)", "Sivu &b:"},
                {"txtKulmanPuolittajaAlin", "lblKulmanPuolittaja(2)", "Sivu &c:"}};
    s.answers = {{"txtKulmanPuolittajaVastaus1", "lblKulmanPuolittaja(3)", "Kulman puolittaja:"},
                 {"txtKulmanPuolittajaVastaus2", "lblKulmanPuolittaja(4)", "Keskijana:"}};
    SetFormula(s, 0, "Kaava",
               {"Kulman puolittaja:", "w = \\frac{1}{b + c}\\sqrt{b c (b + c + a)(b + c - a)}", "Keskijana:",
                "m = \\frac{1}{2}\\sqrt{2 (b² + c²) - a²}"},
               "puolittaja");
    SetExplanation(s, 6,
                   {"Ohjelma ratkaisee sivua a vastaavan keskijanan ja kulmanpuolittajan, kun kolmion "
                    "sivujen pituudet tunnetaan."});
    s.compute = triangles::BisectorAndMedian;
    return s;
}

}  // namespace

std::vector<CalculatorSpec> TriangleCalculators()
{
    return {PythagorasPage(), CosineLawPage(),   SineLawPage(), TriangleAreaPage(),
            EquilateralPage(), LegPage(), BisectorPage()};
}

}  // namespace kolvanti
