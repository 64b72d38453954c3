// The pages of the vectors window as data; the formulas are in vectors_compute.cpp.
#include "calculators/vectors/vectors.h"

#include <string>

#include "calculators/declared_messages.h"
#include "calculators/page_builder.h"
#include "calculators/vectors/collinearity.h"

namespace kolvanti {

namespace {

// Window name, mode caption and the two coordinate-system choices shared by the pages below.
const char* const kWindow = "frmVektorit";
const char* const kWhichSystem = "&Millainen koordinaatisto?";
const char* const kSpace = "xyz-koordinaatisto";
const char* const kPlane = "xy-koordinaatisto";

// Rows of "x:", "y:", "z:" cells under a heading per point ("Pisteen A koordinaatit:").
void PointRows(Calculator& c, const std::string& stem, const std::string& points)
{
    // Point p gets a heading in row 2p and its x, y, z cells in row 2p + 1. For "ABCD" that is
    // headings in rows 0, 2, 4, 6, cells in rows 1, 3, 5, 7, and names such as txtTasoCY. The last
    // argument advances by three per point: 0, 3, 6, 9.
    for (size_t p = 0; p < points.size(); ++p) {
        const int row = static_cast<int>(2 * p);
        const int index = static_cast<int>(p);
        const std::string point(1, points[p]);
        c.headings.push_back({.name = Indexed("lbl" + stem, index),
                              .caption = "Pisteen " + point + " koordinaatit:",
                              .row = row,
                              .span = 3});
        AddPointRow(c, row + 1, {"txt" + stem + point + "X", "txt" + stem + point + "Y", "txt" + stem + point + "Z"},
                    "lbl" + stem + "Kirjain", 3 * index);
    }
}

Calculator LengthCalculator()
{
    Calculator c{.window = kWindow,
                 .button = "cmdPituus",
                 .tab = 0,
                 .tabCaption = "Vektorin pituus",
                 .buttonCaption = "Laske vektorin pituus"};
    // Point A on the left, B on the right; one row per axis.
    c.inputs = {Cell({.name = "txtPituusX1", .label = "lblPituus(0)", .caption = "&x₁:"}, 0, 0),
                Cell({.name = "txtPituusX2", .label = "lblPituus(1)", .caption = "&x₂:"}, 0, 1),
                Cell({.name = "txtPituusY1", .label = "lblPituus(2)", .caption = "&y₁:"}, 1, 0),
                Cell({.name = "txtPituusY2", .label = "lblPituus(3)", .caption = "&y₂:"}, 1, 1),
                Cell({.name = "txtPituusZ1", .label = "lblPituus(4)", .caption = "&z₁:"}, 2, 0),
                Cell({.name = "txtPituusZ2", .label = "lblPituus(5)", .caption = "&z₂:"}, 2, 1)};
    c.answers = {Field("PituusVastaus", "Vektorin pituus:")};
    SetFrames(c, {.formulaCaption = "Kaava",
                  .formulas = {"AB = \\sqrt{(x_{2} - x_{1})² + (y_{2} - y_{1})² + (z_{2} - z_{1})²}"},
                  .figure = "vector_pituus",
                  .explanation = {
                      "Ohjelma laskee vektorin pituuden, kun sen alku- ja loppupisteiden koordinaatit tunnetaan."}});
    // The plane mode hides both z cells and replaces the formula and figure with their
    // two-dimensional versions. The space mode keeps the defaults set above.
    SetModes(c, {.array = "optPituus", .frame = 0, .caption = kWhichSystem},
             {{.caption = kSpace},
              {.caption = kPlane,
               .hidden = {"txtPituusZ1", "txtPituusZ2"},
               .formulas = {"AB = \\sqrt{(x_{2} - x_{1})² + (y_{2} - y_{1})²}"},
               .figure = "vector_pituus_xy"}});
    c.clearNonNumbersOnShow = true;
    c.messages = ReadingFaults(c);
    c.compute = vectors::Length;
    return c;
}

Calculator AngleCalculator()
{
    Calculator c{.window = kWindow,
                 .button = "cmdKulma",
                 .tab = 1,
                 .tabCaption = "Vektorien välinen kulma",
                 .buttonCaption = "Laske kulman suuruus"};
    // Each vector gets a heading over its own column, with rows 1 to 3 below holding i, j and k.
    // Label indices run 0–2 down vector a and 3–5 down vector b, although the cells are listed row
    // by row.
    c.headings = {{.name = "lblKulmaOtsikko(0)", .caption = "Vektori a:", .row = 0, .column = 0},
                  {.name = "lblKulmaOtsikko(1)", .caption = "Vektori b:", .row = 0, .column = 1}};
    c.inputs = {Cell({.name = "txtKulmaAI", .label = "lblKulma(0)", .caption = "&i:"}, 1, 0),
                Cell({.name = "txtKulmaBI", .label = "lblKulma(3)", .caption = "&i:"}, 1, 1),
                Cell({.name = "txtKulmaAJ", .label = "lblKulma(1)", .caption = "&j:"}, 2, 0),
                Cell({.name = "txtKulmaBJ", .label = "lblKulma(4)", .caption = "&j:"}, 2, 1),
                Cell({.name = "txtKulmaAK", .label = "lblKulma(2)", .caption = "&k:"}, 3, 0),
                Cell({.name = "txtKulmaBK", .label = "lblKulma(5)", .caption = "&k:"}, 3, 1)};
    c.answers = {Field("KulmaVastaus", "Kulma ß:")};
    SetFrames(c, {.formulaCaption = "Kaava",
                  .formulas = {"Pistetulo eli skalaaritulo:",
                               "Vektorien \\vec{a} \\neq \\vec{0} ja \\vec{b} \\neq \\vec{0} pistetulo on",
                               "\\vec{a} · \\vec{b} = ab cos ß", "a = vektorin \\vec{a} pituus",
                               "b = vektorin \\vec{b} pituus", "ß = vektorien \\vec{a} ja \\vec{b} välinen kulma"},
                  .figure = "vector_kulma",
                  .explanation = {"Ohjelma laskee vektorien välisen kulman, kun paikkavektorit tunnetaan."}});
    // Both modes name txtKulmaVastaus as an angle answer. The plane mode only adds hiding the k
    // cells.
    SetModes(c, {.array = "optKulma", .frame = 1, .caption = kWhichSystem},
             {{.caption = kSpace, .angles = {"txtKulmaVastaus"}},
              {.caption = kPlane, .hidden = {"txtKulmaAK", "txtKulmaBK"}, .angles = {"txtKulmaVastaus"}}});
    c.clearNonNumbersOnShow = true;
    // Vectors typed alike, all fields empty included, or a zero vector: error 5.
    auto vectors = [](const char* a, const char* b) {
        // Only the i components vary between witnesses: vector a = (a, 1, 1) and vector b = (b, 2,
        // 3).
        return Witness{.fields = {{"txtKulmaAI", a},
                                  {"txtKulmaAJ", "1"},
                                  {"txtKulmaAK", "1"},
                                  {"txtKulmaBI", b},
                                  {"txtKulmaBJ", "2"},
                                  {"txtKulmaBK", "3"}}};
    };
    // "x" cannot be read as a number, and 1E400 lies beyond the double range. The invalid-argument
    // fault has no witness.
    c.messages = Messages(Fault(ErrorCode::TypeMismatch, vectors("x", "1")),
                          Fault(ErrorCode::Overflow, vectors("1E400", "1")), Fault(ErrorCode::InvalidArgument));
    c.compute = vectors::Angle;
    return c;
}

Calculator PlaneCalculator()
{
    Calculator c{.window = kWindow,
                 .button = "cmdTaso",
                 .tab = 2,
                 .tabCaption = "Onko piste D tasolla ABC",
                 .buttonCaption = "Laske vastaus"};
    // Four points, A to D, in rows 0 to 7.
    PointRows(c, "Taso", "ABCD");
    c.answers = {Field("TasoVastaus", "Vastaus:")};
    c.siblingFields = {"txtSuoraVastaus"}; // two coinciding points empty both verdicts
    SetFrames(c,
              {.formulaCaption = "Määritelmä",
               .formulas = {"Piste D on tasossa ABC täsmälleen silloin,",
                            "kun on olemassa reaaliluvut r ja s, siten että", "\\vec{AD} = r \\vec{AB} + s \\vec{AC}"},
               .figure = "vector_taso",
               .explanation = {"Ohjelma tarkistaa onko piste D tasolla ABC."}});
    // The collinear witness puts A = (0,0,0), B = (1,1,1), C = (2,2,2). AB = (1,1,1) and AC =
    // (2,2,2) give the ratio 0.5 on each axis, so CollinearityOf returns OnOneLine, and no plane
    // ABC exists to test D against.
    c.messages = Messages(ReadingFaults(c), Says(CoincidentPointsMessage(), Typed(c, "0")),
                          Says(CollinearPointsMessage(), {.fields = {{"txtTasoAX", "0"},
                                                                     {"txtTasoAY", "0"},
                                                                     {"txtTasoAZ", "0"},
                                                                     {"txtTasoBX", "1"},
                                                                     {"txtTasoBY", "1"},
                                                                     {"txtTasoBZ", "1"},
                                                                     {"txtTasoCX", "2"},
                                                                     {"txtTasoCY", "2"},
                                                                     {"txtTasoCZ", "2"}}}));
    c.compute = vectors::PointInPlane;
    return c;
}

Calculator LineCalculator()
{
    Calculator c{.window = kWindow,
                 .button = "cmdSuora",
                 .tab = 3,
                 .tabCaption = "Ovatko pisteet A, B ja C samalla suoralla",
                 .buttonCaption = "Laske vastaus"};
    // Three points, A to C, in rows 0 to 5.
    PointRows(c, "Suora", "ABC");
    c.answers = {Field("SuoraVastaus", "Vastaus:")};
    c.siblingFields = {"txtTasoVastaus"};
    SetFrames(c, {.formulaCaption = "Määritelmä",
                  .formulas = {"Pisteet A, B ja C sijaitsevat samalla suoralla täsmälleen silloin,",
                               "kun on olemassa reaaliluku r, siten että", "\\vec{AB} = r \\vec{AC}"},
                  .figure = "vector_suora",
                  .explanation = {"Ohjelma tutkii ovatko A, B ja C samalla suoralla."}});
    // Rows that lose their z cell move into the middle of the shortened row.
    c.centreInputs = true;
    // Both modes clear the answer field, and the plane mode also hides the three z cells.
    SetModes(
        c, {.array = "optSuora", .frame = 2, .caption = kWhichSystem},
        {{.caption = kSpace, .cleared = {"txtSuoraVastaus"}},
         {.caption = kPlane, .hidden = {"txtSuoraAZ", "txtSuoraBZ", "txtSuoraCZ"}, .cleared = {"txtSuoraVastaus"}}});
    c.clearNonNumbersOnShow = true;
    // No collinear-points message here, because lying on one line is the answer this page gives.
    c.messages = Messages(ReadingFaults(c), Says(CoincidentPointsMessage(), Typed(c, "0")));
    c.compute = vectors::PointsOnLine;
    return c;
}

} // namespace

// The order matches the tab indices 0 to 3 set in each calculator.
std::vector<Calculator> VectorCalculators() { return {LengthCalculator(), AngleCalculator(), PlaneCalculator(), LineCalculator()}; }

} // namespace kolvanti
