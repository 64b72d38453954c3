// The pages of the analytic geometry window as data; the formulas are in the
// *_compute.cpp files beside this one.
#include "calculators/analytic_geometry/analytic_geometry.h"

#include "calculators/declared_messages.h"
#include "calculators/page_builder.h"
#include "calculators/vectors/collinearity.h"

namespace kolvanti {

namespace {

const char* const kWindow = "frmAnalyyttinenGeometria";
const char* const kLineForm = "ax + by + c = 0,  a \\neq 0 tai b \\neq 0";
const char* const kEllipseForm = "ax² + by² +cx + dy + e = 0";
const char* const kPlaneForm = "ax + by + cz +d = 0";

// An element of a field array with the same element of its label array ("txtX(1)", "lblX(1)").
FieldInfo Element(const std::string& stem, int index, std::string caption)
{
    return {Indexed("txt" + stem, index), Indexed("lbl" + stem, index), std::move(caption)};
}

// Three coordinate fields of a point in one grid row.
void AddPointRow(Calculator& page, int row, const std::vector<std::string>& names, const std::string& labels,
                 int firstLabel)
{
    static const char* const captions[] = {"&x:", "&y:", "&z:"};
    for (size_t i = 0; i < names.size(); ++i) {
        const int column = static_cast<int>(i);
        page.inputs.push_back(Cell(LabelledField(names[i], labels, firstLabel + column, captions[i]), row, column));
    }
}

Calculator LinePage()
{
    Calculator s = Page(kWindow, 0, "Suora", "cmdSuora", "Laske vastaukset");
    s.headings = {{"lblSuoraOtsikko", "Suoran kertoimet:", 0, 0, 3}};
    s.inputs = {Cell(LabelledField("txtSuoraA", "lblSuora", 0, "&a:"), 1, 0),
                Cell(LabelledField("txtSuoraB", "lblSuora", 1, "&b:"), 1, 1),
                Cell(LabelledField("txtSuoraC", "lblSuora", 2, "&c:"), 1, 2)};
    s.answers = {Element("SuoraVastaus", 0, "Kulmakerroin k:"), Element("SuoraVastaus", 1, "Suuntakulma ß:"),
                 Element("SuoraVastaus", 2, "Kolmion pinta-ala:")};
    SetFormula(s, 0, "Kaavat",
               {"Suoran yleinen muoto:", kLineForm, "Kulmakerroin:", "k = \\frac{y_{2} - y_{1}}{x_{2} - x_{1}}",
                "Suuntakulma:  tan ß = k", "Suuntavektori:  \\vec{s} = b\\vec{i} - a\\vec{j}",
                "Normaalivektori:  \\vec{n} = a\\vec{i} + b\\vec{j}"},
               "analytic_suora");
    SetExplanation(s, 0,
                   {"Ohjelma ratkaisee suoran kulmakertoimen, suuntakulman sekä suoran ja koordinaattiakseleiden "
                    "rajaaman kolmion alan."});
    s.angles = {"txtSuoraVastaus(1)"};
    s.messages = ReadingFaults(s);
    s.compute = analytic::Line;
    s.sketch = analytic::LineFigure;
    return s;
}

Calculator AngleBetweenLinesPage()
{
    Calculator s = Page(kWindow, 1, "Suorien välinen kulma", "cmdSuoraKulma", "Laske kulman suuruus");
    s.headings = {{"lblSuoraKulma(6)", "Suoran l kertoimet:", 0, 0, 3},
                  {"lblSuoraKulma(7)", "Suoran s kertoimet:", 2, 0, 3}};
    const char* const captions[] = {"&a:", "&b:", "&c:"};
    const char* const names[] = {"txtSuoraKulmaLA", "txtSuoraKulmaLB", "txtSuoraKulmaLC",
                                 "txtSuoraKulmaSA", "txtSuoraKulmaSB", "txtSuoraKulmaSC"};
    for (int i = 0; i < 6; ++i)
        s.inputs.push_back(Cell(LabelledField(names[i], "lblSuoraKulma", i, captions[i % 3]), 1 + 2 * (i / 3), i % 3));
    s.answers = {Field("SuoraKulmaVastaus", "Kulma ß:")};
    SetFormula(s, 1, "Kaava",
               {"Suoran yleinen muoto:", kLineForm,
                "Kulmakertoimien avulla:", "tan ß = |\\frac{k_{1} - k_{2}}{1 + k_{1}k_{2}}|",
                "Suorien välisen kulman voi määrittää myös esim.", "suuntavektoreiden avulla."},
               "analytic_suorien_kulma");
    SetExplanation(s, 1,
                   {"Ohjelma ratkaisee kahden suoran välisen kulman, kun suoran yhtälöt tunnetaan yleisessä "
                    "muodossa."});
    s.angles = {"txtSuoraKulmaVastaus"};
    // A line whose a and b are both 0.
    s.messages = Messages(ReadingFaults(s), Fault(ErrorCode::InvalidArgument, Typed(s, "0")));
    s.compute = analytic::AngleBetweenLines;
    s.sketch = analytic::AngleBetweenLinesFigure;
    return s;
}

Calculator PointLinePage()
{
    Calculator s = Page(kWindow, 2, "Pisteen etäisyys suorasta", "cmdPisteSuora", "Laske etäisyys");
    s.headings = {{"lblPisteSuora(3)", "Suoran kertoimet:", 0, 0, 3},
                  {"lblPisteSuora(4)", "Pisteen koordinaatit:", 2, 0, 3}};
    s.inputs = {Cell(LabelledField("txtPisteSuoraA", "lblPisteSuora", 0, "&a:"), 1, 0),
                Cell(LabelledField("txtPisteSuoraB", "lblPisteSuora", 1, "&b:"), 1, 1),
                Cell(LabelledField("txtPisteSuoraC", "lblPisteSuora", 2, "&c:"), 1, 2),
                Cell(LabelledField("txtPisteSuoraX", "lblPisteSuora", 5, "&x₀:"), 3, 0),
                Cell(LabelledField("txtPisteSuoraY", "lblPisteSuora", 6, "&y₀:"), 3, 1)};
    s.answers = {Field("PisteSuoraVastaus", "Etäisyys d:")};
    SetFormula(s, 2, "Kaava", {"Pisteen etäisyys suorasta:", "d = \\frac{|ax_{0} + by_{0} + c|}{\\sqrt{a² + b²}}"},
               "analytic_piste_suora");
    SetExplanation(s, 2, {"Ohjelma ratkaisee suoran ja jonkin pisteen välisen etäisyyden."});
    s.messages = ReadingFaults(s);
    s.compute = analytic::PointLineDistance;
    s.sketch = analytic::PointLineFigure;
    return s;
}

Calculator ParabolaPage()
{
    Calculator s = Page(kWindow, 3, "Paraabeli", "cmdParaabeli", "Laske vastaus");
    const char* const rows[] = {"A", "B", "C"};
    for (int i = 0; i < 3; ++i) {
        s.headings.push_back(
            {Indexed("lblParaabeli", i), std::string("Pisteen ") + rows[i] + " koordinaatit:", 2 * i, 0, 2});
        s.inputs.push_back(
            Cell(LabelledField(std::string("txtParaabeli") + rows[i] + "X", "lblParaabeliKirjain", 2 * i, "&x:"),
                 2 * i + 1, 0));
        s.inputs.push_back(
            Cell(LabelledField(std::string("txtParaabeli") + rows[i] + "Y", "lblParaabeliKirjain", 2 * i + 1, "&y:"),
                 2 * i + 1, 1));
    }
    // The answer reads as the equation: y = [a] x² + [b] x + [c].
    s.answers = {Cell(Element("ParaabeliVastaus", 0, "y ="), 0, 0), Cell(Element("ParaabeliVastaus", 1, "x² +"), 0, 1),
                 Cell(Element("ParaabeliVastaus", 2, "x +"), 0, 2)};
    SetFormula(s, 3, "Kaava",
               {"Paraabelin yhtälö perusmuodossa:", "y = ax² + bx + c,  a \\neq 0",
                "Paraabelin yhtälö huippumuodossa:", "y - y_{0} = a(x - x_{0})²,  a \\neq 0"},
               "analytic_paraabeli");
    s.usesPlaceholder = false;  // row C keeps its texts while hidden: the vertex mode never reads it
    SetModes(s, "optParaabeli", 0, "&Mitkä pisteet?",
             {{"3 pistettä", {}, {}, {}, {}, "analytic_paraabeli"},
              {"Huippu ja jokin muu piste",
               {{"lblParaabeli(0)", "Huipun koordinaatit:"}, {"lblParaabeli(1)", "Pisteen A koordinaatit:"}},
               {"lblParaabeli(2)", "txtParaabeliCX", "txtParaabeliCY"},
               {},
               {},
               "analytic_paraabeli_huippu"}});
    SetExplanation(s, 3, {"Ohjelma ratkaisee ylös- tai alaspäin aukevan paraabelin yhtälön."});
    // Points above one another, however typed, or on one line are refused (5);
    // points with distinct x never coincide and never divide by zero.
    s.messages = Messages(ReadingFaults(s), Fault(ErrorCode::InvalidArgument, Typed(s, "0")));
    s.compute = analytic::Parabola;
    s.sketch = analytic::ParabolaFigure;
    return s;
}

// The five coefficients of a·x² + b·y² + c·x + d·y + e = 0, three to a row from `row`.
void AddEllipseCoefficients(Calculator& page, const std::string& stem, const std::string& labels, int row)
{
    const char* const letters[] = {"A", "B", "C", "D", "E"};
    const char* const captions[] = {"&a:", "&b:", "&c:", "&d:", "&e:"};
    for (int i = 0; i < 5; ++i)
        page.inputs.push_back(
            Cell(LabelledField("txt" + stem + letters[i], labels, i, captions[i]), row + i / 3, i % 3));
}

Calculator EllipsePage()
{
    Calculator s = Page(kWindow, 4, "Ellipsi", "cmdEllipsi", "Laske vastaukset");
    AddEllipseCoefficients(s, "Ellipsi", "lblEllipsi", 0);
    s.answers = {Element("EllipsiVastaus", 0, "Puoliakseli a:"), Element("EllipsiVastaus", 1, "Puoliakseli b:"),
                 Element("EllipsiVastaus", 2, "Keskipiste x:"), Element("EllipsiVastaus", 3, "Keskipiste y:")};
    // The note is one label that wraps after "samoja".
    SetFormula(s, 4, "Kaava",
               {"Ellipsin yleinen muoto:", kEllipseForm, "Huom. Kuvan a ja b eivät ole samoja",
                "kuin yhtälössä olevat kirjaimet."},
               "analytic_ellipsi");
    SetExplanation(s, 4,
                   {"Ohjelma ratkaisee ellipsin puoliakseleiden pituudet ja ellipsin keskipisteen, kun ellipsin "
                    "yhtälö on yleisessä muodossa."});
    s.messages = ReadingFaults(s);
    s.compute = analytic::Ellipse;
    s.sketch = analytic::EllipseFigure;
    return s;
}

Calculator EllipseTangentsPage()
{
    Calculator s = Page(kWindow, 5, "Ellipsin tangentit", "cmdEllipsinTangentit", "Laske vastaukset");
    s.headings = {{"lblEllipsinTangentit(7)", "Ellipsin kertoimet:", 0, 0, 3},
                  {"lblEllipsinTangentit(8)", "Pisteen koordinaatit:", 3, 0, 3}};
    AddEllipseCoefficients(s, "EllipsinTangentit", "lblEllipsinTangentit", 1);
    s.inputs.push_back(Cell(LabelledField("txtEllipsinTangentitX", "lblEllipsinTangentit", 5, "&x:"), 4, 0));
    s.inputs.push_back(Cell(LabelledField("txtEllipsinTangentitY", "lblEllipsinTangentit", 6, "&y:"), 4, 1));
    // Two rows that read as lines: y = [k] x + [m]; a vertical tangent reads x = [X].
    for (int i = 0; i < 4; ++i)
        s.answers.push_back(Cell(Element("EllipsinTangentitVastaus", i, i % 2 ? "x +" : "y ="), i / 2, i % 2));
    SetFormula(s, 5, "Kaava ja määritelmä",
               {"Ellipsin yleinen muoto:", kEllipseForm, "Ellipsillä ja sen tangentilla on",
                "täsmälleen yksi yhteinen piste."},
               "analytic_ellipsin_tangentti");
    SetExplanation(s, 5,
                   {"Ohjelma ratkaisee ellipsin tangentit, kun tunnetaan ellipsin yhtälö sekä jokin piste, jonka "
                    "kautta tangentit kulkevat."});
    s.messages = Messages(
        ReadingFaults(s),
        Says({"Vastaus", MessageIcon::None, "Piste sijaitsee ellipsin sisällä,\r\njoten sen kautta ei kulje tangentteja."},
             {.fields = {{"txtEllipsinTangentitA", "1"}, {"txtEllipsinTangentitB", "1"}, {"txtEllipsinTangentitC", "0"},
                         {"txtEllipsinTangentitD", "0"}, {"txtEllipsinTangentitE", "-4"}, {"txtEllipsinTangentitX", "0"},
                         {"txtEllipsinTangentitY", "0"}}}));
    s.compute = analytic::EllipseTangents;
    s.sketch = analytic::EllipseTangentsFigure;
    return s;
}

Calculator LineInSpacePage()
{
    Calculator s = Page(kWindow, 6, "Suora avaruudessa", "cmdSuoraAvaruudessa", "Ratkaise suoran yhtälö");
    s.headings = {{"lblSuoraAvaruudessa(0)", "Pisteen A koordinaatit:", 0, 0, 3},
                  {"lblSuoraAvaruudessa(1)", "Pisteen B koordinaatit:", 2, 0, 3}};
    AddPointRow(s, 1, {"txtSuoraAvaruudessaAX", "txtSuoraAvaruudessaAY", "txtSuoraAvaruudessaAZ"},
                "lblSuoraAvaruudessaKirjain", 0);
    AddPointRow(s, 3, {"txtSuoraAvaruudessaBX", "txtSuoraAvaruudessaBY", "txtSuoraAvaruudessaBZ"},
                "lblSuoraAvaruudessaKirjain", 3);
    // x = [x0] + r [sx], one row per axis.
    const char* const starts[] = {"x =", "y =", "z ="};
    for (int i = 0; i < 6; ++i)
        s.answers.push_back(Cell(Element("SuoraAvaruudessaVastaus", i, i % 2 ? "+ r" : starts[i / 2]), i / 2, i % 2));
    SetFormula(s, 6, "Kaava",
               {"Suoran yhtälö parametrimuodossa:", "x = x_{0} + r·s_{x}", "y = y_{0} + r·s_{y}",
                "z = z_{0} + r·s_{z},  r ∈ ℝ"},
               "analytic_suora_avaruudessa");
    SetExplanation(s, 6, {"Ohjelma ratkaisee kahden pisteen kautta kulkevan suoran yhtälön."});
    s.messages = ReadingFaults(s);
    s.compute = analytic::LineInSpace;
    return s;
}

Calculator PlanePage()
{
    Calculator s = Page(kWindow, 7, "Taso", "cmdTaso", "Laske vastaukset");
    const char* const points[] = {"A", "B", "C"};
    for (int p = 0; p < 3; ++p) {
        s.headings.push_back(
            {Indexed("lblTaso", p), std::string("Pisteen ") + points[p] + " koordinaatit:", 2 * p, 0, 3});
        AddPointRow(s, 2 * p + 1,
                    {Indexed("txtTaso", 3 * p), Indexed("txtTaso", 3 * p + 1), Indexed("txtTaso", 3 * p + 2)},
                    "lblTasoKirjain", 3 * p);
    }
    s.answers = {Element("TasoVastaus", 0, "a:"), Element("TasoVastaus", 1, "b:"), Element("TasoVastaus", 2, "c:"),
                 Element("TasoVastaus", 3, "d:")};
    SetFormula(s, 7, "Kaava", {"Tason yhtälö normaalimuodossa:", kPlaneForm}, "analytic_taso");
    SetExplanation(s, 7,
                   {"Ohjelma ratkaisee tason yhtälön yleisessä muodossa, kun kolme tasolla sijaitsevaa pistettä "
                    "tunnetaan."});
    s.messages = Messages(ReadingFaults(s), Says(CoincidentPointsMessage(), Typed(s, "0")),
                          Says(CollinearPointsMessage(), {.fields = {{"txtTaso(0)", "0"}, {"txtTaso(1)", "0"}, {"txtTaso(2)", "0"},
                                                                     {"txtTaso(3)", "1"}, {"txtTaso(4)", "1"}, {"txtTaso(5)", "1"},
                                                                     {"txtTaso(6)", "2"}, {"txtTaso(7)", "2"}, {"txtTaso(8)", "2"}}}));
    s.compute = analytic::PlaneThroughPoints;
    return s;
}

Calculator PointPlanePage()
{
    Calculator s = Page(kWindow, 8, "Pisteen etäisyys tasosta", "cmdPisteTaso", "Laske etäisyys");
    s.headings = {{"lblPisteTasoOtsikko(0)", "Pisteen koordinaatit:", 0, 0, 4},
                  {"lblPisteTasoOtsikko(1)", "Tason kertoimet:", 2, 0, 4}};
    AddPointRow(s, 1, {"txtPisteTasoX", "txtPisteTasoY", "txtPisteTasoZ"}, "lblPisteTaso", 0);
    const char* const letters[] = {"A", "B", "C", "D"};
    const char* const captions[] = {"&a:", "&b:", "&c:", "&d:"};
    for (int i = 0; i < 4; ++i)
        s.inputs.push_back(
            Cell(LabelledField(std::string("txtPisteTaso") + letters[i], "lblPisteTaso", 3 + i, captions[i]), 3, i));
    s.answers = {Field("PisteTasoVastaus", "Etäisyys h:")};
    SetFormula(s, 8, "Kaava", {"Tason yhtälö normaalimuodossa:", kPlaneForm}, "analytic_piste_taso");
    SetExplanation(s, 8,
                   {"Ohjelma ratkaisee tason ja jonkin pisteen välisen etäisyyden, kun tason yhtälö on "
                    "normaalimuodossa."});
    s.messages = ReadingFaults(s);
    s.compute = analytic::PointPlaneDistance;
    return s;
}

Calculator AngleBetweenPlanesPage()
{
    Calculator s = Page(kWindow, 9, "Tasojen välinen kulma", "cmdTasoKulma", "Laske kulman suuruus");
    s.headings = {{"lblTasoKulma(0)", "Taso 1:", 0, 0, 4}, {"lblTasoKulma(1)", "Taso 2:", 2, 0, 4}};
    const char* const captions[] = {"&a:", "&b:", "&c:", "&d:"};
    for (int i = 0; i < 8; ++i)
        s.inputs.push_back(Cell(LabelledField(Indexed("txtTasoKulma", i), "lblTasoKulmaKirjain", i, captions[i % 4]),
                                1 + 2 * (i / 4), i % 4));
    s.answers = {Field("TasoKulmaVastaus", "Kulma:")};
    SetFormula(s, 9, "Kaava",
               {"Tason yhtälö normaalimuodossa:", kPlaneForm, "Tasojen välisen kulman saa määritettyä",
                "esimerkiksi normaalivektoreiden avulla."},
               "analytic_tasojen_kulma");
    SetExplanation(s, 9, {"Ohjelma ratkaisee kahden tason välisen kulman, kun tasojen yhtälöt ovat normaalimuodossa."});
    s.angles = {"txtTasoKulmaVastaus"};
    s.messages = ReadingFaults(s);
    s.compute = analytic::AngleBetweenPlanes;
    return s;
}

} // namespace

std::vector<Calculator> AnalyticGeometryCalculators()
{
    return {LinePage(),       AngleBetweenLinesPage(), PointLinePage(),   ParabolaPage(),
            EllipsePage(),    EllipseTangentsPage(),   LineInSpacePage(), PlanePage(),
            PointPlanePage(), AngleBetweenPlanesPage()};
}

} // namespace kolvanti
