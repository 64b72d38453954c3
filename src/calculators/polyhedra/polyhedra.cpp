// The pages of the regular polyhedra window as data; the formulas are in polyhedra_compute.cpp.
#include "calculators/polyhedra/polyhedra.h"

#include <utility>

#include "calculators/declared_messages.h"
#include "calculators/page_builder.h"

namespace kolvanti {

namespace {

const char* const kWindow = "frmMonitahokkaat";

// One solid's page: the edge field, then area and volume, and the two radii
// where `labelOfAnswer` lists four captions. The labels are elements of the
// page's label array, element 0 the edge.
Calculator SolidPage(int tab, const std::string& stem, const char* tabCaption, const std::vector<int>& labelOfAnswer,
                     std::vector<std::string> formulas, const char* figure, const char* explanation)
{
    static const char* const kAnswerCaptions[] = {"Pinta-ala:", "Tilavuus:", "Säde r:", "Säde R:"};
    Calculator s = Page(kWindow, tab, tabCaption, "cmd" + stem, "Laske vastaukset");
    s.inputs = {LabelledField("txt" + stem, "lbl" + stem, 0, "&Särmä:")};
    for (size_t i = 0; i < labelOfAnswer.size(); ++i) {
        s.answers.push_back(LabelledField("txt" + stem + "Vastaus" + std::to_string(i + 1), "lbl" + stem,
                                          labelOfAnswer[i], kAnswerCaptions[i]));
    }
    SetFormula(s, tab, "Kaavat", std::move(formulas), figure);
    SetExplanation(s, tab, {explanation});
    s.messages = PositiveReadingFaults(s);
    return s;
}

} // namespace

// A thin space (\u2009) keeps a power's exponent clear of the root sign that follows it.
std::vector<Calculator> PolyhedronCalculators()
{
    Calculator tetrahedron =
        SolidPage(0, "Tetraedri", "Tetraedri", {1, 2, 3, 4},
                  {"A = a²\u2009\\sqrt{3}", "V = \\frac{a³\u2009\\sqrt{2}}{12}", "r = \\frac{a\\sqrt{6}}{12}",
                   "R = \\frac{a\\sqrt{6}}{4}"},
                  "polyhedron_tetraedri",
                  "Ohjelma ratkaisee tetraedrin pinta-alan ja tilavuuden sekä sen sisään ja ympäri piirrettyjen "
                  "pallojen säteet, kun kappaleen särmä tunnetaan.");
    tetrahedron.compute = polyhedra::Tetrahedron;

    // The cube's label array skips element 2.
    Calculator hexahedron =
        SolidPage(1, "Heksaedri", "Heksaedri", {1, 3, 4, 5},
                  {"A = 6a²", "V = a³", "r = \\frac{a}{2}", "R = \\frac{a\\sqrt{3}}{2}"}, "polyhedron_heksaedri",
                  "Ohjelma ratkaisee heksaedrin pinta-alan ja tilavuuden sekä sen sisään ja ympäri piirrettyjen "
                  "pallojen säteet, kun kappaleen särmä tunnetaan.");
    hexahedron.compute = polyhedra::Hexahedron;

    Calculator octahedron =
        SolidPage(2, "Oktaedri", "Oktaedri", {1, 2, 3, 4},
                  {"A = 2a²\u2009\\sqrt{3}", "V = \\frac{a³\u2009\\sqrt{2}}{3}", "r = \\frac{a\\sqrt{6}}{6}",
                   "R = \\frac{a\\sqrt{2}}{2}"},
                  "polyhedron_oktaedri",
                  "Ohjelma ratkaisee oktaedrin pinta-alan ja tilavuuden sekä sen sisään ja ympäri piirrettyjen "
                  "pallojen säteet, kun kappaleen särmä tunnetaan.");
    octahedron.compute = polyhedra::Octahedron;

    Calculator dodecahedron =
        SolidPage(3, "Dodekaedri", "Dodekaedri", {1, 2},
                  {"A = 3a²\u2009\\sqrt{5(5 + 2\\sqrt{5})}", "V = \\frac{a³(15 + 7\\sqrt{5})}{4}"}, "polyhedron_dodekaedri",
                  "Ohjelma ratkaisee dodekaedrin pinta-alan ja tilavuuden, kun kappaleen särmä tunnetaan.");
    dodecahedron.compute = polyhedra::Dodecahedron;

    Calculator icosahedron =
        SolidPage(4, "Ikosaedri", "Ikosaedri", {1, 2},
                  {"A = 5a²\u2009\\sqrt{3}", "V = \\frac{5a³(3 + \\sqrt{5})}{12}"}, "polyhedron_ikosaedri",
                  "Ohjelma ratkaisee ikosaedrin pinta-alan ja tilavuuden, kun kappaleen särmä tunnetaan.");
    icosahedron.compute = polyhedra::Icosahedron;

    return {tetrahedron, hexahedron, octahedron, dodecahedron, icosahedron};
}

} // namespace kolvanti
