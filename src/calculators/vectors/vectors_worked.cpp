// Worked solutions of the vector pages.
#include "calculators/worked_tables.h"

namespace kolvanti {

// Returns five lines: AB, AC, the cross-product formula, its products and the verdict. With two
// field names per point the lines are those of the plane, whose cross product has only a z
// component, the others written as 0.
std::vector<std::string> CrossProductLines(const std::vector<std::string>& a, const std::vector<std::string>& b,
                                           const std::vector<std::string>& c, const std::string& verdict)
{
    // Builds the difference of two points field by field. Example with the plane names of B and A:
    // "\vec{AB} = ([txtSuoraBX] − [txtSuoraAX][;][txtSuoraBY] − [txtSuoraAY]) [=(ABx;ABy)]", the
    // closing slot showing the noted ABx and ABy.
    const auto difference = [](const std::vector<std::string>& to, const std::vector<std::string>& from,
                               const std::string& name) {
        std::string line = "\\vec{" + name + "} = (";
        std::string values;
        for (size_t i = 0; i < to.size(); ++i) {
            // Axis letters come from "xyz", so a point has at most three fields.
            const std::string axis(1, "xyz"[i]);
            line += (i ? "[;][" : "[") + to[i] + "] − [" + from[i] + "]";
            values += (i ? ";" : "") + name + axis;
        }
        return line + ") [=(" + values + ")]";
    };
    const std::string products =
        a.size() == 3 ? "[ABy] · [ACz] − [ABz] · [ACy][;][ABz] · [ACx] − [ABx] · [ACz][;][ABx] · [ACy] − [ABy] · [ACx]"
                      : "0[;]0[;][ABx] · [ACy] − [ABy] · [ACx]";
    const std::string formula = a.size() == 3
                                    ? "AB_{y}AC_{z} − AB_{z}AC_{y}[;]AB_{z}AC_{x} − AB_{x}AC_{z}[;]AB_{x}AC_{y} − AB_{y}AC_{x}"
                                    : "0[;]0[;]AB_{x}AC_{y} − AB_{y}AC_{x}";
    // The last two lines need the noted AB×ACx, AB×ACy and AB×ACz, so this case fills only for
    // runs that recorded them.
    return {difference(b, a, "AB"), difference(c, a, "AC"), "\\vec{AB} × \\vec{AC} = (" + formula + ")",
            "= (" + products + ") [=(AB×ACx;AB×ACy;AB×ACz)]", verdict};
}

namespace {

// Field names shared by the four cross-product cases of cmdSuora.
const std::vector<std::string> kSuoraA{"txtSuoraAX", "txtSuoraAY", "txtSuoraAZ"};
const std::vector<std::string> kSuoraB{"txtSuoraBX", "txtSuoraBY", "txtSuoraBZ"};
const std::vector<std::string> kSuoraC{"txtSuoraCX", "txtSuoraCY", "txtSuoraCZ"};

// Keeps only the x and y names, which sends CrossProductLines into its plane branch; the list
// needs at least two entries.
std::vector<std::string> Plane(const std::vector<std::string>& point) { return {point[0], point[1]}; }

}  // namespace

// FillWorked takes the first case of a page whose verdict flag, mode and slots all fit, so the
// order of cases matters; the length and angle pages differ by mode only, the plane forms dropping
// z and k.
WorkedTable VectorWorked()
{
    // For cmdTaso the verdict case explains the collinear-points message; of the others, the one
    // with r and s fills only when the run noted r, s and rABz + sACz, and the last one, without
    // them, covers the other branch. For cmdSuora the [?AB × AC = 0] and [?AB × AC ≠ 0] markers
    // let a cross-product case fill only when the run recorded that marker, and the two cases
    // without products come after them.
    return {
        {"frmVektorit.cmdPituus",
         {{.mode = 0,
           .lines = {"|\\vec{AB}| = \\sqrt{(x_{2} − x_{1})² + (y_{2} − y_{1})² + (z_{2} − z_{1})²} = "
                     "\\sqrt{([txtPituusX2] − [txtPituusX1])² + ([txtPituusY2] − [txtPituusY1])² + "
                     "([txtPituusZ2] − [txtPituusZ1])²} [=txtPituusVastaus]"}},
          {.mode = 1,
           .lines = {"|\\vec{AB}| = \\sqrt{(x_{2} − x_{1})² + (y_{2} − y_{1})²} = \\sqrt{([txtPituusX2] − [txtPituusX1])² + "
                     "([txtPituusY2] − [txtPituusY1])²} [=txtPituusVastaus]"}}}},
        {"frmVektorit.cmdKulma",
         {{.mode = 0,
           .lines = {"cos ß = \\frac{\\vec{a} · \\vec{b}}{|\\vec{a}||\\vec{b}|} = \\frac{[txtKulmaAI] · [txtKulmaBI] + "
                     "[txtKulmaAJ] · [txtKulmaBJ] + [txtKulmaAK] · [txtKulmaBK]}{\\sqrt{[txtKulmaAI]² + [txtKulmaAJ]² + "
                     "[txtKulmaAK]²} · \\sqrt{[txtKulmaBI]² + [txtKulmaBJ]² + [txtKulmaBK]²}} [=cos ß]",
                     "ß = arccos [cos ß] [=txtKulmaVastaus]"}},
          {.mode = 1,
           .lines = {"cos ß = \\frac{\\vec{a} · \\vec{b}}{|\\vec{a}||\\vec{b}|} = \\frac{[txtKulmaAI] · [txtKulmaBI] + "
                     "[txtKulmaAJ] · [txtKulmaBJ]}{\\sqrt{[txtKulmaAI]² + [txtKulmaAJ]²} · \\sqrt{[txtKulmaBI]² + "
                     "[txtKulmaBJ]²}} [=cos ß]",
                     "ß = arccos [cos ß] [=txtKulmaVastaus]"}}}},
        {"frmVektorit.cmdTaso",
         {{.verdict = true,
           .lines = CrossProductLines({"txtTasoAX", "txtTasoAY", "txtTasoAZ"}, {"txtTasoBX", "txtTasoBY", "txtTasoBZ"},
                                             {"txtTasoCX", "txtTasoCY", "txtTasoCZ"},
                           std::string(kCrossIsZero) + ", joten pisteet ovat samalla suoralla eivätkä määrää tasoa.")},
          {.lines = {"\\vec{AB} = ([ABx][;][ABy][;][ABz]), \\vec{AC} = ([ACx][;][ACy][;][ACz]), \\vec{AD} = ([ADx][;][ADy][;][ADz])",
                     "\\vec{AD} = r\\vec{AB} + s\\vec{AC} tasossa xy: r [=r], s [=s]",
                     "z: rAB_{z} + sAC_{z} [=rABz + sACz], AD_{z} [=ADz]"}},
          {.lines = {"\\vec{AB} = ([ABx][;][ABy][;][ABz]), \\vec{AC} = ([ACx][;][ACy][;][ACz]), \\vec{AD} = ([ADx][;][ADy][;][ADz])"}}}},
        {"frmVektorit.cmdSuora",
         {{.mode = 0,
           .lines = CrossProductLines(kSuoraA, kSuoraB, kSuoraC,
                           std::string(kCrossIsZero) + ", joten pisteet ovat samalla suoralla.")},
          {.mode = 0,
           .lines = CrossProductLines(kSuoraA, kSuoraB, kSuoraC,
                           std::string(kCrossIsNotZero) + ", joten pisteet eivät ole samalla suoralla.")},
          {.mode = 1,
           .lines = CrossProductLines(Plane(kSuoraA), Plane(kSuoraB), Plane(kSuoraC),
                           std::string(kCrossIsZero) + ", joten pisteet ovat samalla suoralla.")},
          {.mode = 1,
           .lines = CrossProductLines(Plane(kSuoraA), Plane(kSuoraB), Plane(kSuoraC),
                           std::string(kCrossIsNotZero) + ", joten pisteet eivät ole samalla suoralla.")},
          // Coordinates so large that a product leaves the double range.
          {.mode = 0,
           .lines = {"A = ([txtSuoraAX][;][txtSuoraAY][;][txtSuoraAZ]), B = ([txtSuoraBX][;][txtSuoraBY][;][txtSuoraBZ]), "
                     "C = ([txtSuoraCX][;][txtSuoraCY][;][txtSuoraCZ])",
                     "Samalla suoralla, jos \\vec{AB} = t\\vec{AC} jollakin luvulla t"}},
          {.mode = 1,
           .lines = {"A = ([txtSuoraAX][;][txtSuoraAY]), B = ([txtSuoraBX][;][txtSuoraBY]), C = ([txtSuoraCX][;][txtSuoraCY])",
                     "Samalla suoralla, jos \\vec{AB} = t\\vec{AC} jollakin luvulla t"}}}},
    };
}

}  // namespace kolvanti
