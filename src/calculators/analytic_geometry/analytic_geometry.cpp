// The pages of the analytic geometry window as data; the formulas are in the
// *_compute.cpp files beside this one.
#include "calculators/analytic_geometry/analytic_geometry.h"

#include "calculators/declared_messages.h"
#include "calculators/page_builder.h"
#include "calculators/vectors/collinearity.h"

namespace kolvanti {

namespace {

// Window name shared by all ten pages. The worked-solution table keys its entries by this same
// name joined to a page's button name, as in frmAnalyyttinenGeometria.cmdSuora.
const char* const kWindow = "frmAnalyyttinenGeometria";
// These formula texts are reused across pages: kLineForm by the two line pages, kEllipseForm by
// the two ellipse pages and kPlaneForm by the three plane pages, so a change here shows on each of
// them.
const char* const kLineForm = "ax + by + c = 0,  a \\neq 0 tai b \\neq 0";
const char* const kEllipseForm = "ax² + by² +cx + dy + e = 0";
const char* const kPlaneForm = "ax + by + cz +d = 0";

// Tab 0 has one heading on row 0 spanning the a, b and c fields on row 1. Below them sit three
// stacked answers (slope, direction angle, triangle area), with a compute and a figure function
// attached.
Calculator LineCalculator()
{
    Calculator c{
        .window = kWindow, .button = "cmdSuora", .tab = 0, .tabCaption = "Suora", .buttonCaption = "Laske vastaukset"};
    c.headings = {{.name = "lblSuoraOtsikko", .caption = "Suoran kertoimet:", .row = 0, .column = 0, .span = 3}};
    // Each Cell gives a field its grid row and column. The third argument of LabelledField (0, 1,
    // 2) is the field's slot in the lblSuora label array, so field order and label order stay in
    // step.
    c.inputs = {Cell(LabelledField("txtSuoraA", "lblSuora", 0, "&a:"), 1, 0),
                Cell(LabelledField("txtSuoraB", "lblSuora", 1, "&b:"), 1, 1),
                Cell(LabelledField("txtSuoraC", "lblSuora", 2, "&c:"), 1, 2)};
    c.answers = {Element("SuoraVastaus", 0, "Kulmakerroin k:"), Element("SuoraVastaus", 1, "Suuntakulma ß:"),
                 Element("SuoraVastaus", 2, "Kolmion pinta-ala:")};
    SetFrames(
        c,
        {.formulaCaption = "Kaavat",
         .formulas = {"Suoran yleinen muoto:", kLineForm, "Kulmakerroin:", "k = \\frac{y_{2} - y_{1}}{x_{2} - x_{1}}",
                      "Suuntakulma:  tan ß = k",
                      "Suuntavektori:  \\overrightarrow{s} = b\\overrightarrow{i} - a\\overrightarrow{j}",
                      "Normaalivektori:  \\overrightarrow{n} = a\\overrightarrow{i} + b\\overrightarrow{j}"},
         .figure = "analytic_suora",
         .explanation = {"Ohjelma ratkaisee suoran kulmakertoimen, suuntakulman sekä suoran ja koordinaattiakseleiden "
                         "rajaaman kolmion alan."}});
    // Names the second answer element, txtSuoraVastaus(1), by its control name; the worked
    // solution writes the direction angle into the same name.
    c.angles = {"txtSuoraVastaus(1)"};
    // ReadingFaults is handed the page as filled so far, so this assignment follows the inputs and
    // answers.
    c.messages = ReadingFaults(c);
    // These two hooks bind the page to its formula and its drawing. The four space pages further
    // down set only compute, with no sketch.
    c.compute = analytic::Line;
    c.sketch = analytic::LineFigure;
    return c;
}

Calculator AngleBetweenLinesCalculator()
{
    // Tab 1 holds the coefficients of two lines, l and s, each on its own row under its own
    // heading, answered by a single angle field.
    Calculator c{.window = kWindow,
                 .button = "cmdSuoraKulma",
                 .tab = 1,
                 .tabCaption = "Suorien välinen kulma",
                 .buttonCaption = "Laske kulman suuruus"};
    c.headings = {{.name = "lblSuoraKulma(6)", .caption = "Suoran l kertoimet:", .row = 0, .column = 0, .span = 3},
                  {.name = "lblSuoraKulma(7)", .caption = "Suoran s kertoimet:", .row = 2, .column = 0, .span = 3}};
    const char* const captions[] = {"&a:", "&b:", "&c:"};
    const char* const names[] = {"txtSuoraKulmaLA", "txtSuoraKulmaLB", "txtSuoraKulmaLC",
                                 "txtSuoraKulmaSA", "txtSuoraKulmaSB", "txtSuoraKulmaSC"};
    // i / 3 picks the line (0 for l, 1 for s) and so the row, 1 or 3, just under the headings on
    // rows 0 and 2; i % 3 picks the column and caption. For i = 4 the field is txtSuoraKulmaSB on
    // row 3, column 1, caption &b:, label slot 4. Slots 0 to 5 leave slots 6 and 7 of
    // lblSuoraKulma to the headings.
    for (int i = 0; i < 6; ++i)
        c.inputs.push_back(Cell(LabelledField(names[i], "lblSuoraKulma", i, captions[i % 3]), 1 + 2 * (i / 3), i % 3));
    c.answers = {Field("SuoraKulmaVastaus", "Kulma ß:")};
    SetFrames(c,
              {.formulaCaption = "Kaava",
               .formulas = {"Suoran yleinen muoto:", kLineForm,
                            "Kulmakertoimien avulla:", "tan ß = |\\frac{k_{1} - k_{2}}{1 + k_{1}k_{2}}|",
                            "Suorien välisen kulman voi määrittää myös esim.", "suuntavektoreiden avulla."},
               .figure = "analytic_suorien_kulma",
               .explanation = {"Ohjelma ratkaisee kahden suoran välisen kulman, kun suoran yhtälöt tunnetaan yleisessä "
                               "muodossa."}});
    c.angles = {"txtSuoraKulmaVastaus"};
    // A line whose a and b are both 0.
    c.messages = Messages(ReadingFaults(c), Fault(ErrorCode::InvalidArgument, Typed(c, "0")));
    c.compute = analytic::AngleBetweenLines;
    c.sketch = analytic::AngleBetweenLinesFigure;
    return c;
}

Calculator PointLineCalculator()
{
    // Tab 2 puts the line coefficients on row 1 and the point (x₀, y₀) on row 3, columns 0 and 1.
    // Slots 3 and 4 of the lblPisteSuora array are the two headings, so the point's labels take
    // slots 5 and 6.
    Calculator c{.window = kWindow,
                 .button = "cmdPisteSuora",
                 .tab = 2,
                 .tabCaption = "Pisteen etäisyys suorasta",
                 .buttonCaption = "Laske etäisyys"};
    c.headings = {{.name = "lblPisteSuora(3)", .caption = "Suoran kertoimet:", .row = 0, .column = 0, .span = 3},
                  {.name = "lblPisteSuora(4)", .caption = "Pisteen koordinaatit:", .row = 2, .column = 0, .span = 3}};
    c.inputs = {Cell(LabelledField("txtPisteSuoraA", "lblPisteSuora", 0, "&a:"), 1, 0),
                Cell(LabelledField("txtPisteSuoraB", "lblPisteSuora", 1, "&b:"), 1, 1),
                Cell(LabelledField("txtPisteSuoraC", "lblPisteSuora", 2, "&c:"), 1, 2),
                Cell(LabelledField("txtPisteSuoraX", "lblPisteSuora", 5, "&x₀:"), 3, 0),
                Cell(LabelledField("txtPisteSuoraY", "lblPisteSuora", 6, "&y₀:"), 3, 1)};
    c.answers = {Field("PisteSuoraVastaus", "Etäisyys d:")};
    SetFrames(c, {.formulaCaption = "Kaava",
                  .formulas = {"Pisteen etäisyys suorasta:", "d = \\frac{|ax_{0} + by_{0} + c|}{\\sqrt{a² + b²}}"},
                  .figure = "analytic_piste_suora",
                  .explanation = {"Ohjelma ratkaisee suoran ja jonkin pisteen välisen etäisyyden."}});
    c.messages = ReadingFaults(c);
    c.compute = analytic::PointLineDistance;
    c.sketch = analytic::PointLineFigure;
    return c;
}

Calculator ParabolaCalculator()
{
    // Tab 3 has one heading and one x, y row per point A, B, C. The answers a, b, c are laid out
    // as the equation's terms on one row, and a mode switch turns the page from three points into
    // vertex plus one point.
    Calculator c{.window = kWindow,
                 .button = "cmdParaabeli",
                 .tab = 3,
                 .tabCaption = "Paraabeli",
                 .buttonCaption = "Laske vastaus"};
    const char* const rows[] = {"A", "B", "C"};
    // Per point i, the heading goes on row 2i and its fields on row 2i + 1, with label slots 2i
    // and 2i + 1. For i = 2, heading lblParaabeli(2) is on row 4, txtParaabeliCX is at row 5
    // column 0 with slot 4, and txtParaabeliCY is at column 1 with slot 5.
    for (int i = 0; i < 3; ++i) {
        c.headings.push_back({.name = Indexed("lblParaabeli", i),
                              .caption = std::string("Pisteen ") + rows[i] + " koordinaatit:",
                              .row = 2 * i,
                              .span = 2});
        c.inputs.push_back(
            Cell(LabelledField(std::string("txtParaabeli") + rows[i] + "X", "lblParaabeliKirjain", 2 * i, "&x:"),
                 2 * i + 1, 0));
        c.inputs.push_back(
            Cell(LabelledField(std::string("txtParaabeli") + rows[i] + "Y", "lblParaabeliKirjain", 2 * i + 1, "&y:"),
                 2 * i + 1, 1));
    }
    // The answer reads as the equation: y = [a] x² + [b] x + [c].
    c.answers = {Cell(Element("ParaabeliVastaus", 0, "y ="), 0, 0), Cell(Element("ParaabeliVastaus", 1, "x² +"), 0, 1),
                 Cell(Element("ParaabeliVastaus", 2, "x +"), 0, 2)};
    SetFrames(c, {.formulaCaption = "Kaava",
                  .formulas = {"Paraabelin yhtälö perusmuodossa:", "y = ax² + bx + c,  a \\neq 0",
                               "Paraabelin yhtälö huippumuodossa:", "y - y_{0} = a(x - x_{0})²,  a \\neq 0"},
                  .figure = "analytic_paraabeli",
                  .explanation = {"Ohjelma ratkaisee ylös- tai alaspäin aukevan paraabelin yhtälön."}});
    c.usesPlaceholder = false; // row C keeps its texts while hidden: the vertex mode never reads it
    // Mode 0 keeps the page as built. Mode 1 retitles headings 0 and 1 as the vertex and point A,
    // hides point C's heading and fields, and swaps the figure. The worked solutions pick their
    // cases by these same indices (.mode = 0 and .mode = 1).
    SetModes(
        c, {.array = "optParaabeli", .frame = 0, .caption = "&Mitkä pisteet?"},
        {{.caption = "3 pistettä", .figure = "analytic_paraabeli"},
         {.caption = "Huippu ja jokin muu piste",
          .captions = {{"lblParaabeli(0)", "Huipun koordinaatit:"}, {"lblParaabeli(1)", "Pisteen A koordinaatit:"}},
          .hidden = {"lblParaabeli(2)", "txtParaabeliCX", "txtParaabeliCY"},
          .figure = "analytic_paraabeli_huippu"}});
    // Points above one another, however typed, or on one line are refused (5);
    // points with distinct x never coincide and never divide by zero.
    c.messages = Messages(ReadingFaults(c), Fault(ErrorCode::InvalidArgument, Typed(c, "0")));
    c.compute = analytic::Parabola;
    c.sketch = analytic::ParabolaFigure;
    return c;
}

// The five coefficients of a·x² + b·y² + c·x + d·y + e = 0, three to a row from `row`.
void AddEllipseCoefficients(Calculator& page, const std::string& stem, const std::string& labels, int row)
{
    // letters and captions are parallel arrays: entry i names the field txt + stem + letter and
    // gives its caption. This yields names such as txtEllipsiA and txtEllipsinTangentitE, which
    // the worked solutions refer to.
    const char* const letters[] = {"A", "B", "C", "D", "E"};
    const char* const captions[] = {"&a:", "&b:", "&c:", "&d:", "&e:"};
    // i / 3 moves to the next row after three fields and i % 3 gives the column, so a, b, c sit on
    // `row`, then d at column 0 and e at column 1 of row + 1. The label slot is i, so slots 0 to 4
    // of `labels` belong to these five fields.
    for (int i = 0; i < 5; ++i)
        page.inputs.push_back(
            Cell(LabelledField("txt" + stem + letters[i], labels, i, captions[i]), row + i / 3, i % 3));
}

Calculator EllipseCalculator()
{
    // Tab 4 has no headings, so the coefficients start at row 0 and fill rows 0 and 1. The four
    // answers are the two semi-axes and the centre's x and y.
    Calculator c{.window = kWindow,
                 .button = "cmdEllipsi",
                 .tab = 4,
                 .tabCaption = "Ellipsi",
                 .buttonCaption = "Laske vastaukset"};
    AddEllipseCoefficients(c, "Ellipsi", "lblEllipsi", 0);
    c.answers = {Element("EllipsiVastaus", 0, "Puoliakseli a:"), Element("EllipsiVastaus", 1, "Puoliakseli b:"),
                 Element("EllipsiVastaus", 2, "Keskipiste x:"), Element("EllipsiVastaus", 3, "Keskipiste y:")};
    // The note is one label that wraps after "samoja".
    SetFrames(c, {.formulaCaption = "Kaava",
                  .formulas = {"Ellipsin yleinen muoto:", kEllipseForm, "Huom. Kuvan a ja b eivät ole samoja",
                               "kuin yhtälössä olevat kirjaimet."},
                  .figure = "analytic_ellipsi",
                  .explanation = {
                      "Ohjelma ratkaisee ellipsin puoliakseleiden pituudet ja ellipsin keskipisteen, kun ellipsin "
                      "yhtälö on yleisessä muodossa."}});
    c.messages = ReadingFaults(c);
    c.compute = analytic::Ellipse;
    c.sketch = analytic::EllipseFigure;
    return c;
}

Calculator EllipseTangentsCalculator()
{
    // Tab 5 puts headings on rows 0 and 3, coefficients on rows 1 and 2, and the point on row 4.
    // The coefficients use label slots 0 to 4, the point 5 and 6, and the headings are slots 7 and
    // 8 of the same array.
    Calculator c{.window = kWindow,
                 .button = "cmdEllipsinTangentit",
                 .tab = 5,
                 .tabCaption = "Ellipsin tangentit",
                 .buttonCaption = "Laske vastaukset"};
    c.headings = {
        {.name = "lblEllipsinTangentit(7)", .caption = "Ellipsin kertoimet:", .row = 0, .column = 0, .span = 3},
        {.name = "lblEllipsinTangentit(8)", .caption = "Pisteen koordinaatit:", .row = 3, .column = 0, .span = 3}};
    AddEllipseCoefficients(c, "EllipsinTangentit", "lblEllipsinTangentit", 1);
    c.inputs.push_back(Cell(LabelledField("txtEllipsinTangentitX", "lblEllipsinTangentit", 5, "&x:"), 4, 0));
    c.inputs.push_back(Cell(LabelledField("txtEllipsinTangentitY", "lblEllipsinTangentit", 6, "&y:"), 4, 1));
    // Two rows that read as lines: y = [k] x + [m]; a vertical tangent reads x = [X].
    for (int i = 0; i < 4; ++i)
        c.answers.push_back(Cell(Element("EllipsinTangentitVastaus", i, i % 2 ? "x +" : "y ="), i / 2, i % 2));
    SetFrames(c, {.formulaCaption = "Kaava ja määritelmä",
                  .formulas = {"Ellipsin yleinen muoto:", kEllipseForm, "Ellipsillä ja sen tangentilla on",
                               "täsmälleen yksi yhteinen piste."},
                  .figure = "analytic_ellipsin_tangentti",
                  .explanation = {
                      "Ohjelma ratkaisee ellipsin tangentit, kun tunnetaan ellipsin yhtälö sekä jokin piste, jonka "
                      "kautta tangentit kulkevat."}});
    // The fields give a case for the inside-the-ellipse message: x² + y² − 4 = 0 with the point at
    // the origin. In the worked solution's terms, P = −4·1·(−4) = 16, Q = 0, R = 16 and Δ = 0 −
    // 4·16·16 = −1024 < 0, so no tangent passes through it.
    c.messages =
        Messages(ReadingFaults(c), Says({"Vastaus", MessageIcon::None,
                                         "Piste sijaitsee ellipsin sisällä,\r\njoten sen kautta ei kulje tangentteja."},
                                        {.fields = {{"txtEllipsinTangentitA", "1"},
                                                    {"txtEllipsinTangentitB", "1"},
                                                    {"txtEllipsinTangentitC", "0"},
                                                    {"txtEllipsinTangentitD", "0"},
                                                    {"txtEllipsinTangentitE", "-4"},
                                                    {"txtEllipsinTangentitX", "0"},
                                                    {"txtEllipsinTangentitY", "0"}}}));
    c.compute = analytic::EllipseTangents;
    c.sketch = analytic::EllipseTangentsFigure;
    return c;
}

Calculator LineInSpaceCalculator()
{
    // Tab 6 puts points A and B in space on rows 1 and 3, with label slots 0–2 and 3–5 of
    // lblSuoraAvaruudessaKirjain. The answers form three rows, one per axis.
    Calculator c{.window = kWindow,
                 .button = "cmdSuoraAvaruudessa",
                 .tab = 6,
                 .tabCaption = "Suora avaruudessa",
                 .buttonCaption = "Ratkaise suoran yhtälö"};
    c.headings = {
        {.name = "lblSuoraAvaruudessa(0)", .caption = "Pisteen A koordinaatit:", .row = 0, .column = 0, .span = 3},
        {.name = "lblSuoraAvaruudessa(1)", .caption = "Pisteen B koordinaatit:", .row = 2, .column = 0, .span = 3}};
    AddPointRow(c, 1, {"txtSuoraAvaruudessaAX", "txtSuoraAvaruudessaAY", "txtSuoraAvaruudessaAZ"},
                "lblSuoraAvaruudessaKirjain", 0);
    AddPointRow(c, 3, {"txtSuoraAvaruudessaBX", "txtSuoraAvaruudessaBY", "txtSuoraAvaruudessaBZ"},
                "lblSuoraAvaruudessaKirjain", 3);
    // x = [x0] + r [sx], one row per axis.
    const char* const starts[] = {"x =", "y =", "z ="};
    // Even i opens a row with x =, y = or z = (starts[i / 2]) and odd i follows with + r. For i =
    // 3 that gives row 1, column 1, caption + r, element 3.
    for (int i = 0; i < 6; ++i)
        c.answers.push_back(Cell(Element("SuoraAvaruudessaVastaus", i, i % 2 ? "+ r" : starts[i / 2]), i / 2, i % 2));
    SetFrames(c, {.formulaCaption = "Kaava",
                  .formulas = {"Suoran yhtälö parametrimuodossa:", "x = x_{0} + r·s_{x}", "y = y_{0} + r·s_{y}",
                               "z = z_{0} + r·s_{z},  r ∈ ℝ"},
                  .figure = "analytic_suora_avaruudessa",
                  .explanation = {"Ohjelma ratkaisee kahden pisteen kautta kulkevan suoran yhtälön."}});
    c.messages = ReadingFaults(c);
    c.compute = analytic::LineInSpace;
    return c;
}

Calculator PlaneCalculator()
{
    Calculator c{
        .window = kWindow, .button = "cmdTaso", .tab = 7, .tabCaption = "Taso", .buttonCaption = "Laske vastaukset"};
    const char* const points[] = {"A", "B", "C"};
    // Per point p, heading lblTaso(p) goes on row 2p and fields txtTaso(3p) to txtTaso(3p + 2) on
    // row 2p + 1, with label slots from 3p. For p = 1 the heading is on row 2 and txtTaso(3), (4),
    // (5) are on row 3. The nine fields form one indexed array, which the messages and worked
    // solution address as txtTaso(0) to txtTaso(8).
    for (int p = 0; p < 3; ++p) {
        c.headings.push_back({.name = Indexed("lblTaso", p),
                              .caption = std::string("Pisteen ") + points[p] + " koordinaatit:",
                              .row = 2 * p,
                              .span = 3});
        AddPointRow(c, 2 * p + 1,
                    {Indexed("txtTaso", 3 * p), Indexed("txtTaso", 3 * p + 1), Indexed("txtTaso", 3 * p + 2)},
                    "lblTasoKirjain", 3 * p);
    }
    c.answers = {Element("TasoVastaus", 0, "a:"), Element("TasoVastaus", 1, "b:"), Element("TasoVastaus", 2, "c:"),
                 Element("TasoVastaus", 3, "d:")};
    SetFrames(c, {.formulaCaption = "Kaava",
                  .formulas = {"Tason yhtälö normaalimuodossa:", kPlaneForm},
                  .figure = "analytic_taso",
                  .explanation = {
                      "Ohjelma ratkaisee tason yhtälön yleisessä muodossa, kun kolme tasolla sijaitsevaa pistettä "
                      "tunnetaan."}});
    // The collinear case has A = (0, 0, 0), B = (1, 1, 1), C = (2, 2, 2). That gives AB = (1, 1,
    // 1) and AC = (2, 2, 2), whose cross product is (0, 0, 0), so no plane is fixed.
    c.messages = Messages(ReadingFaults(c), Says(CoincidentPointsMessage(), Typed(c, "0")),
                          Says(CollinearPointsMessage(), {.fields = {{"txtTaso(0)", "0"},
                                                                     {"txtTaso(1)", "0"},
                                                                     {"txtTaso(2)", "0"},
                                                                     {"txtTaso(3)", "1"},
                                                                     {"txtTaso(4)", "1"},
                                                                     {"txtTaso(5)", "1"},
                                                                     {"txtTaso(6)", "2"},
                                                                     {"txtTaso(7)", "2"},
                                                                     {"txtTaso(8)", "2"}}}));
    c.compute = analytic::PlaneThroughPoints;
    return c;
}

Calculator PointPlaneCalculator()
{
    // Tab 8 puts the point on row 1 with label slots 0–2, and the plane's a, b, c, d on row 3 with
    // slots 3–6. The headings come from their own array, lblPisteTasoOtsikko, and span four
    // columns to cover the coefficient row.
    Calculator c{.window = kWindow,
                 .button = "cmdPisteTaso",
                 .tab = 8,
                 .tabCaption = "Pisteen etäisyys tasosta",
                 .buttonCaption = "Laske etäisyys"};
    c.headings = {
        {.name = "lblPisteTasoOtsikko(0)", .caption = "Pisteen koordinaatit:", .row = 0, .column = 0, .span = 4},
        {.name = "lblPisteTasoOtsikko(1)", .caption = "Tason kertoimet:", .row = 2, .column = 0, .span = 4}};
    AddPointRow(c, 1, {"txtPisteTasoX", "txtPisteTasoY", "txtPisteTasoZ"}, "lblPisteTaso", 0);
    const char* const letters[] = {"A", "B", "C", "D"};
    const char* const captions[] = {"&a:", "&b:", "&c:", "&d:"};
    for (int i = 0; i < 4; ++i)
        c.inputs.push_back(
            Cell(LabelledField(std::string("txtPisteTaso") + letters[i], "lblPisteTaso", 3 + i, captions[i]), 3, i));
    c.answers = {Field("PisteTasoVastaus", "Etäisyys h:")};
    SetFrames(c, {.formulaCaption = "Kaava",
                  .formulas = {"Tason yhtälö normaalimuodossa:", kPlaneForm},
                  .figure = "analytic_piste_taso",
                  .explanation = {"Ohjelma ratkaisee tason ja jonkin pisteen välisen etäisyyden, kun tason yhtälö on "
                                  "normaalimuodossa."}});
    c.messages = ReadingFaults(c);
    c.compute = analytic::PointPlaneDistance;
    return c;
}

Calculator AngleBetweenPlanesCalculator()
{
    Calculator c{.window = kWindow,
                 .button = "cmdTasoKulma",
                 .tab = 9,
                 .tabCaption = "Tasojen välinen kulma",
                 .buttonCaption = "Laske kulman suuruus"};
    c.headings = {{.name = "lblTasoKulma(0)", .caption = "Taso 1:", .row = 0, .column = 0, .span = 4},
                  {.name = "lblTasoKulma(1)", .caption = "Taso 2:", .row = 2, .column = 0, .span = 4}};
    const char* const captions[] = {"&a:", "&b:", "&c:", "&d:"};
    // i / 4 picks the plane and so the row, 1 or 3; i % 4 picks the column and caption.
    // txtTasoKulma(0–3) hold plane 1 and (4–7) hold plane 2. The worked solution takes the normals
    // from slots 0–2 and 4–6, so neither d value enters the angle.
    for (int i = 0; i < 8; ++i)
        c.inputs.push_back(Cell(LabelledField(Indexed("txtTasoKulma", i), "lblTasoKulmaKirjain", i, captions[i % 4]),
                                1 + 2 * (i / 4), i % 4));
    c.answers = {Field("TasoKulmaVastaus", "Kulma:")};
    SetFrames(c, {.formulaCaption = "Kaava",
                  .formulas = {"Tason yhtälö normaalimuodossa:", kPlaneForm, "Tasojen välisen kulman saa määritettyä",
                               "esimerkiksi normaalivektoreiden avulla."},
                  .figure = "analytic_tasojen_kulma",
                  .explanation = {
                      "Ohjelma ratkaisee kahden tason välisen kulman, kun tasojen yhtälöt ovat normaalimuodossa."}});
    c.angles = {"txtTasoKulmaVastaus"};
    c.messages = ReadingFaults(c);
    c.compute = analytic::AngleBetweenPlanes;
    return c;
}

} // namespace

// Builds each page afresh on every call, in the order of the tab indices 0 to 9 set in the
// builders.
std::vector<Calculator> AnalyticGeometryCalculators()
{
    return {LineCalculator(),       AngleBetweenLinesCalculator(), PointLineCalculator(),   ParabolaCalculator(),
            EllipseCalculator(),    EllipseTangentsCalculator(),   LineInSpaceCalculator(), PlaneCalculator(),
            PointPlaneCalculator(), AngleBetweenPlanesCalculator()};
}

} // namespace kolvanti
