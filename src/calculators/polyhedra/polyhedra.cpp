// The pages of the regular polyhedra window as data; the formulas are in polyhedra_compute.cpp.
#include "calculators/polyhedra/polyhedra.h"

#include <utility>

#include "calculators/declared_messages.h"
#include "calculators/page_builder.h"

namespace kolvanti {

namespace {

// Every page built here gets this window. Describe aborts if a page's window differs from its
// category's window, so this must equal the window in Categories().
const char* const kWindow = "frmMonitahokkaat";

// What sets one solid's page apart; its caption and control names are the stem.
struct Polyhedron {
    // Copied into Calculator.tab. The registry places pages by their position in the returned
    // vector, so tab should match that position.
    int tab = 0;
    std::string stem;
    // The label array's element of each answer: area, volume and, where four
    // are given, the two radii. Element 0 labels the edge.
    std::vector<int> answerLabels;
    // Shown on the page, one formula per answer, in the same order as answerLabels.
    std::vector<std::string> formulas;
    std::string figure;
    std::string explanation;
    // Show in polyhedra_compute.cpp writes Vastaus3 and Vastaus4 only when both radii are set.
    // That matches the solids here that have four answerLabels.
    ComputeFn compute = nullptr;
};

Calculator PolyhedronCalculator(const Polyhedron& solid)
{
    // Indexed by answer position, so answerLabels may hold at most four entries.
    static const char* const kAnswerCaptions[] = {"Pinta-ala:", "Tilavuus:", "Säde r:", "Säde R:"};
    const std::string& stem = solid.stem;
    // For the stem "Tetraedri", the button is "cmdTetraedri". The id
    // "frmMonitahokkaat.cmdTetraedri" is also the key that Solid builds for the worked table.
    Calculator c{.window = kWindow,
                 .button = "cmd" + stem,
                 .tab = solid.tab,
                 .tabCaption = stem,
                 .buttonCaption = "Laske vastaukset"};
    // The edge is the only input, and it uses element 0 of the label array.
    c.inputs = {LabelledField("txt" + stem, "lbl" + stem, 0, "&Särmä:")};
    for (size_t i = 0; i < solid.answerLabels.size(); ++i) {
        // Answer i gets the field Vastaus(i+1) and the label element answerLabels[i]. For the cube
        // at i = 1, that is txtHeksaedriVastaus2 with label element 3.
        c.answers.push_back(LabelledField("txt" + stem + "Vastaus" + std::to_string(i + 1), "lbl" + stem,
                                          solid.answerLabels[i], kAnswerCaptions[i]));
    }
    // Sets the formula, figure and explanation frames from the solid's data. Only one explanation
    // paragraph is passed.
    SetFrames(c, {.formulas = solid.formulas, .figure = solid.figure, .explanation = {solid.explanation}});
    // Given the finished page, so it runs after the inputs are assigned.
    c.messages = PositiveReadingFaults(c);
    // A null compute is kept as it is. RunCalculator calls compute on every run.
    c.compute = solid.compute;
    return c;
}

} // namespace

// A thin space (\u2009) keeps a power's exponent clear of the root sign that follows it.
std::vector<Calculator> PolyhedronCalculators()
{
    // The vector order is the tab order 0 to 4. Describe aborts unless the count equals the five
    // tab captions of the window's Categories() entry.
    return {
        PolyhedronCalculator({.tab = 0,
                              .stem = "Tetraedri",
                              .answerLabels = {1, 2, 3, 4},
                              .formulas = {"A = a²\u2009\\sqrt{3}", "V = \\frac{a³\u2009\\sqrt{2}}{12}",
                                           "r = \\frac{a\\sqrt{6}}{12}", "R = \\frac{a\\sqrt{6}}{4}"},
                              .figure = "polyhedron_tetraedri",
                              .explanation =
                                  "Ohjelma ratkaisee tetraedrin pinta-alan ja tilavuuden sekä sen sisään ja ympäri "
                                  "piirrettyjen pallojen säteet, kun kappaleen särmä tunnetaan.",
                              .compute = polyhedra::Tetrahedron}),
        // The cube's label array skips element 2.
        PolyhedronCalculator({.tab = 1,
                              .stem = "Heksaedri",
                              .answerLabels = {1, 3, 4, 5},
                              .formulas = {"A = 6a²", "V = a³", "r = \\frac{a}{2}", "R = \\frac{a\\sqrt{3}}{2}"},
                              .figure = "polyhedron_heksaedri",
                              .explanation =
                                  "Ohjelma ratkaisee heksaedrin pinta-alan ja tilavuuden sekä sen sisään ja ympäri "
                                  "piirrettyjen pallojen säteet, kun kappaleen särmä tunnetaan.",
                              .compute = polyhedra::Hexahedron}),
        PolyhedronCalculator({.tab = 2,
                              .stem = "Oktaedri",
                              .answerLabels = {1, 2, 3, 4},
                              .formulas = {"A = 2a²\u2009\\sqrt{3}", "V = \\frac{a³\u2009\\sqrt{2}}{3}",
                                           "r = \\frac{a\\sqrt{6}}{6}", "R = \\frac{a\\sqrt{2}}{2}"},
                              .figure = "polyhedron_oktaedri",
                              .explanation =
                                  "Ohjelma ratkaisee oktaedrin pinta-alan ja tilavuuden sekä sen sisään ja ympäri "
                                  "piirrettyjen pallojen säteet, kun kappaleen särmä tunnetaan.",
                              .compute = polyhedra::Octahedron}),
        PolyhedronCalculator(
            {.tab = 3,
             .stem = "Dodekaedri",
             .answerLabels = {1, 2},
             .formulas = {"A = 3a²\u2009\\sqrt{5(5 + 2\\sqrt{5})}", "V = \\frac{a³(15 + 7\\sqrt{5})}{4}"},
             .figure = "polyhedron_dodekaedri",
             .explanation = "Ohjelma ratkaisee dodekaedrin pinta-alan ja tilavuuden, kun kappaleen särmä tunnetaan.",
             .compute = polyhedra::Dodecahedron}),
        PolyhedronCalculator(
            {.tab = 4,
             .stem = "Ikosaedri",
             .answerLabels = {1, 2},
             .formulas = {"A = 5a²\u2009\\sqrt{3}", "V = \\frac{5a³(3 + \\sqrt{5})}{12}"},
             .figure = "polyhedron_ikosaedri",
             .explanation = "Ohjelma ratkaisee ikosaedrin pinta-alan ja tilavuuden, kun kappaleen särmä tunnetaan.",
             .compute = polyhedra::Icosahedron}),
    };
}

} // namespace kolvanti
