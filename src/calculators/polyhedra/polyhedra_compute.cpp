// Formulas of the regular polyhedra. Every result is computed before any is
// written, so an overflow leaves all answers as they were.
#include <string>
#include <vector>

#include "calculators/answers.h"
#include "calculators/polyhedra/polyhedra.h"

namespace kolvanti::polyhedra {

namespace {

struct Results {
    Real area, volume;
    std::optional<Real> inner, outer; // sphere radii, for the first three solids
};

// Rounds and writes the results in order, then hands them to the clipboard.
void Show(Run& r, const std::string& stem, const Results& x)
{
    std::vector<CaptionedValue> lines{{"Pinta-ala: ", r.answer("txt" + stem + "Vastaus1", x.area)},
                                      {"Tilavuus: ", r.answer("txt" + stem + "Vastaus2", x.volume)}};
    if (x.inner && x.outer) {
        lines.push_back({"Sisään piirretty pallo: ", r.answer("txt" + stem + "Vastaus3", *x.inner)});
        lines.push_back({"Ympäri piirretty pallo: ", r.answer("txt" + stem + "Vastaus4", *x.outer)});
    }
    CopyCaptioned(r, lines);
}

Real Edge(Run& r, const std::string& stem) { return r.readPositive("txt" + stem)[0]; }

} // namespace

void Tetrahedron(Run& r)
{
    const Real a = Edge(r, "Tetraedri");
    Results x;
    x.area = Pow(a, 2) * Sqrt(3);
    x.volume = Pow(a, 3) * Sqrt(2) / 12;
    // The true radii: a√6/12 inside, a√6/4 around (from a, not from r).
    x.inner = a * Sqrt(6) / 12;
    x.outer = a * Sqrt(6) / 4;
    Show(r, "Tetraedri", x);
}

void Hexahedron(Run& r)
{
    const Real a = Edge(r, "Heksaedri");
    Results x;
    x.area = Pow(a, 2) * 6;
    x.volume = Pow(a, 3);
    x.inner = a / 2;
    x.outer = a * Sqrt(3) / 2;
    Show(r, "Heksaedri", x);
}

void Octahedron(Run& r)
{
    const Real a = Edge(r, "Oktaedri");
    Results x;
    const Real a2 = Pow(a, 2);
    x.area = (a2 + a2) * Sqrt(3);
    x.volume = Pow(a, 3) * Sqrt(2) / 3;
    x.inner = a * Sqrt(6) / 6; // the true inscribed radius
    x.outer = a * Sqrt(2) / 2;
    Show(r, "Oktaedri", x);
}

void Dodecahedron(Run& r)
{
    const Real a = Edge(r, "Dodekaedri");
    Results x;
    const Real root5 = Sqrt(5);
    x.area = Pow(a, 2) * 3 * Sqrt((root5 + root5 + 5) * 5);
    x.volume = Pow(a, 3) * (root5 * 7 + 15) / 4;
    Show(r, "Dodekaedri", x);
}

void Icosahedron(Run& r)
{
    const Real a = Edge(r, "Ikosaedri");
    Results x;
    x.area = Pow(a, 2) * 5 * Sqrt(3);
    x.volume = Pow(a, 3) * 5 * (Sqrt(5) + 3) / 12;
    Show(r, "Ikosaedri", x);
}

} // namespace kolvanti::polyhedra
