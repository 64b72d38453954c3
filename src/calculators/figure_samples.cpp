/*
 * Holds fixed sample inputs for the pages that draw a figure to scale, and turns one sample into
 * the Inputs its page reads. FigureSamples returns a table built once; each entry names its page
 * by the page's id (window and button joined by a dot), gives the sample a name that tells it from
 * the page's other samples, lists texts to type into the page's input fields in order, and may
 * pick a mode. SampleInputs then sets the mode and number format, maps the texts onto the page's
 * field names by position, and asks SwitchMode what choosing that mode writes, keeping only the
 * placeholder writes.
 */
#include "calculators/figure_samples.h"

namespace kolvanti {

// The table is a function-local static, so it is built on the first call only and the returned
// reference stays valid for the rest of the program. An entry that gives no mode gets mode 0.
const std::vector<FigureSample>& FigureSamples()
{
    // Texts are written as a user types them, with decimal commas ("0,5") and exponent forms
    // ("3E+12"); they are not converted here. Each page string has to equal Calculator::id():
    // "frmFunktiot.cmdToisenAsteenYhtalo" is "frmFunktiot" + "." + "cmdToisenAsteenYhtalo". Of the
    // functions window only the quadratic, cubic and linear-pair pages appear, the three whose
    // description sets a sketch function.
    static const std::vector<FigureSample> samples{
        {"frmKolmiot.cmdPythagoraanLause", "typical", {"3", "4"}},
        {"frmKolmiot.cmdPythagoraanLause", "thin", {"100", "0,5"}},
        {"frmKolmiot.cmdPythagoraanLause", "large", {"3E+12", "4E+12"}},
        {"frmKolmiot.cmdKosinilause", "typical", {"60", "3", "4"}},
        {"frmKolmiot.cmdKosinilause", "thin", {"179", "5", "4"}},
        {"frmKolmiot.cmdKosinilause", "large", {"60", "3E+9", "4E+9"}},
        {"frmKolmiot.cmdKosinilause", "angle", {"2", "3", "4"}, 1},
        {"frmKolmiot.cmdSinilause", "typical", {"50", "60", "4"}},
        {"frmKolmiot.cmdSinilause", "thin", {"1", "2", "3"}},
        {"frmKolmiot.cmdSinilause", "large", {"50", "60", "4E+9"}},
        {"frmKolmiot.cmdKolmionAla", "typical", {"3", "4", "150"}},
        {"frmKolmiot.cmdKolmionAla", "thin", {"3", "4", "179"}},
        {"frmKolmiot.cmdKolmionAla", "large", {"3E+8", "4E+8", "30"}},
        {"frmKolmiot.cmdKolmionAla", "height", {"3", "2"}, 1},
        {"frmKolmiot.cmdTasasivuisenKolmionAla", "typical", {"2"}},
        {"frmKolmiot.cmdTasasivuisenKolmionAla", "small", {"0,001"}},
        {"frmKolmiot.cmdTasasivuisenKolmionAla", "large", {"2E+12"}},
        {"frmKolmiot.cmdKateetinPituus", "typical", {"35", "2"}},
        {"frmKolmiot.cmdKateetinPituus", "thin", {"89,5", "1"}},
        {"frmKolmiot.cmdKateetinPituus", "flat", {"1", "1"}},
        {"frmKolmiot.cmdKateetinPituus", "large", {"35", "2E+9"}},
        {"frmKolmiot.cmdKulmanPuolittaja", "typical", {"4", "3", "2"}},
        {"frmKolmiot.cmdKulmanPuolittaja", "thin", {"1,999", "1", "1"}},
        {"frmKolmiot.cmdKulmanPuolittaja", "large", {"4E+9", "3E+9", "2E+9"}},
        {"frmYmpyrat.cmdPeruslaskut", "typical", {"2"}},
        {"frmYmpyrat.cmdPeruslaskut", "large", {"2E+9"}},
        {"frmYmpyrat.cmdSektori", "typical", {"3", "120"}},
        {"frmYmpyrat.cmdSektori", "reflex", {"3", "300"}},
        {"frmYmpyrat.cmdSektori", "thin", {"3", "2"}},
        {"frmYmpyrat.cmdSektori", "large", {"3E+9", "120"}},
        {"frmYmpyrat.cmdSegmentinKorkeus", "typical", {"3", "1"}},
        {"frmYmpyrat.cmdSegmentinKorkeus", "thin", {"3", "0,01"}},
        {"frmYmpyrat.cmdSegmentinKorkeus", "large", {"3", "5"}},
        {"frmYmpyrat.cmdEllipsi", "typical", {"5", "2"}},
        {"frmYmpyrat.cmdEllipsi", "thin", {"1000", "1"}},
        {"frmYmpyrat.cmdEllipsi", "large", {"5E+9", "2E+9"}},
        {"frmYmpyrat.cmdKolmionSisaanPiirrettyYmpyra", "typical", {"3", "4", "5"}},
        {"frmYmpyrat.cmdKolmionSisaanPiirrettyYmpyra", "thin", {"1", "1", "1,99"}},
        {"frmYmpyrat.cmdKolmionSisaanPiirrettyYmpyra", "large", {"3E+9", "4E+9", "5E+9"}},
        {"frmYmpyrat.cmdYmpyraMonikulmiot", "typical", {"2", "6"}},
        {"frmYmpyrat.cmdYmpyraMonikulmiot", "triangle", {"2", "3"}},
        {"frmYmpyrat.cmdYmpyraMonikulmiot", "large", {"2E+9", "6"}},
        {"frmYmpyrat.cmdMonikulmioYmpyrat", "typical", {"1", "5"}},
        {"frmYmpyrat.cmdMonikulmioYmpyrat", "many", {"1", "100"}},
        {"frmYmpyrat.cmdMonikulmioYmpyrat", "large", {"1E+9", "5"}},
        {"frmMonikulmiot.cmdSuunnikas", "typical", {"4", "3", "60"}},
        {"frmMonikulmiot.cmdSuunnikas", "thin", {"4", "3", "1"}},
        {"frmMonikulmiot.cmdSuunnikas", "large", {"4E+9", "3E+9", "60"}},
        {"frmMonikulmiot.cmdSuunnikas", "height", {"4", "2"}, 1},
        {"frmMonikulmiot.cmdPuolisuunnikas", "typical", {"6", "3", "2"}},
        {"frmMonikulmiot.cmdPuolisuunnikas", "thin", {"6", "3", "0,05"}},
        {"frmMonikulmiot.cmdPuolisuunnikas", "large", {"6E+9", "3E+9", "2E+9"}},
        {"frmMonikulmiot.cmdNelikulmio", "typical", {"70", "5", "4"}},
        {"frmMonikulmiot.cmdNelikulmio", "thin", {"1", "5", "4"}},
        {"frmMonikulmiot.cmdNelikulmio", "large", {"70", "5E+9", "4E+9"}},
        {"frmMonikulmiot.cmdSaannollinenMonikulmio", "typical", {"7", "2"}},
        {"frmMonikulmiot.cmdSaannollinenMonikulmio", "triangle", {"3", "2"}},
        {"frmMonikulmiot.cmdSaannollinenMonikulmio", "many", {"100", "2"}},
        {"frmMonikulmiot.cmdSaannollinenMonikulmio", "large", {"7", "2E+9"}},
        {"frmAnalyyttinenGeometria.cmdSuora", "typical", {"2", "-1", "4"}},
        {"frmAnalyyttinenGeometria.cmdSuora", "vertical", {"1", "0", "-2"}},
        {"frmAnalyyttinenGeometria.cmdSuora", "steep", {"1000", "1", "1"}},
        {"frmAnalyyttinenGeometria.cmdSuora", "large", {"1", "1", "-1000"}},
        {"frmAnalyyttinenGeometria.cmdSuoraKulma", "typical", {"1", "-1", "0", "1", "2", "-3"}},
        {"frmAnalyyttinenGeometria.cmdSuoraKulma", "parallel", {"1", "-1", "0", "2", "-2", "5"}},
        {"frmAnalyyttinenGeometria.cmdSuoraKulma", "thin", {"1", "-1", "0", "1", "-1,05", "0"}},
        {"frmAnalyyttinenGeometria.cmdSuoraKulma", "large", {"1", "-1", "0", "1", "2", "-3000"}},
        {"frmAnalyyttinenGeometria.cmdPisteSuora", "typical", {"1", "2", "-4", "3", "3"}},
        {"frmAnalyyttinenGeometria.cmdPisteSuora", "on_line", {"1", "2", "-4", "0", "2"}},
        {"frmAnalyyttinenGeometria.cmdPisteSuora", "large", {"1", "1", "-1E+8", "0", "0"}},
        {"frmAnalyyttinenGeometria.cmdParaabeli", "typical", {"-1", "4", "1", "0", "3", "8"}},
        {"frmAnalyyttinenGeometria.cmdParaabeli", "vertex", {"1", "-2", "3", "2"}, 1},
        {"frmAnalyyttinenGeometria.cmdParaabeli", "thin", {"0", "0", "1", "0,001", "2", "0"}},
        {"frmAnalyyttinenGeometria.cmdParaabeli", "large", {"-1000", "1000000", "0", "0", "1000", "1000000"}},
        {"frmAnalyyttinenGeometria.cmdEllipsi", "typical", {"1", "4", "-2", "8", "-11"}},
        {"frmAnalyyttinenGeometria.cmdEllipsi", "thin", {"1", "10000", "0", "0", "-100"}},
        {"frmAnalyyttinenGeometria.cmdEllipsi", "large", {"1", "4", "0", "0", "-4E+12"}},
        {"frmAnalyyttinenGeometria.cmdEllipsinTangentit", "two_tangents", {"1", "4", "0", "0", "-4", "0", "2"}},
        {"frmAnalyyttinenGeometria.cmdEllipsinTangentit", "one_tangent", {"1", "4", "0", "0", "-4", "0", "1"}},
        {"frmAnalyyttinenGeometria.cmdEllipsinTangentit", "vertical_tangent", {"1", "4", "0", "0", "-4", "2", "0"}},
        {"frmAnalyyttinenGeometria.cmdEllipsinTangentit", "inside", {"1", "1", "0", "0", "-4", "0", "0"}},
        {"frmAnalyyttinenGeometria.cmdEllipsinTangentit", "far", {"1", "4", "0", "0", "-4", "100", "100"}},
        {"frmAnalyyttinenGeometria.cmdEllipsinTangentit", "large", {"1", "4", "0", "0", "-4E+6", "0", "2000"}},
        {"frmFunktiot.cmdToisenAsteenYhtalo", "typical", {"1", "-5", "6"}},
        {"frmFunktiot.cmdToisenAsteenYhtalo", "no_roots", {"1", "0", "1"}},
        {"frmFunktiot.cmdToisenAsteenYhtalo", "double", {"1", "-2", "1"}},
        {"frmFunktiot.cmdToisenAsteenYhtalo", "thin", {"1", "-2", "0,9999"}},
        {"frmFunktiot.cmdToisenAsteenYhtalo", "large", {"1", "-1000", "1"}},
        {"frmFunktiot.cmdKolmannenAsteenYhtalo", "three_roots", {"1", "-6", "11", "-6"}},
        {"frmFunktiot.cmdKolmannenAsteenYhtalo", "one_root", {"1", "0", "1", "1"}},
        {"frmFunktiot.cmdKolmannenAsteenYhtalo", "thin", {"1", "0", "-0,0001", "0"}},
        {"frmFunktiot.cmdKolmannenAsteenYhtalo", "large", {"1", "-1000", "0", "0"}},
        {"frmFunktiot.cmdYhtalopari", "typical", {"1", "1", "3", "1", "-1", "1"}},
        {"frmFunktiot.cmdYhtalopari", "parallel", {"1", "1", "1", "2", "2", "5"}},
        {"frmFunktiot.cmdYhtalopari", "thin", {"1", "1", "3", "1", "1,01", "3,1"}},
        {"frmFunktiot.cmdYhtalopari", "large", {"1", "1", "3000", "1", "-1", "1000"}},
    };
    return samples;
}

// The sample's page must be the page passed in, since texts go to fields by position alone and no
// name is checked.
Inputs SampleInputs(const Calculator& page, const FigureSample& sample, const NumberFormat& format)
{
    Inputs in;
    // The caller's number format is stored unchanged; the texts stay as typed.
    in.mode = sample.mode;
    in.format = format;
    // Text i goes into input field i: the cosine-law "typical" sample {"60", "3", "4"} fills the
    // first three input fields. Texts beyond the page's field count are dropped, and fields beyond
    // the sample's count get no entry.
    for (size_t i = 0; i < sample.inputs.size() && i < page.inputs.size(); ++i)
        in.fields[page.inputs[i].name] = sample.inputs[i];
    // The texts are in place before SwitchMode is asked, so it sees the fields as typed. Of its
    // writes only the placeholder ones are applied; any other write from the mode switch is
    // ignored, so a typed text is never changed here. With the sample "height" in mode 1 only two
    // texts are typed, and a field that mode hides while it is empty reads as the placeholder, as
    // it would in the window.
    for (const FieldWrite& w : SwitchMode(page, sample.mode, in.fields, format).writes)
        if (w.text == kPlaceholder) in.fields[w.field] = w.text;
    return in;
}

}  // namespace kolvanti
