#include "calculators/registry.h"

#include "calculators/analytic_geometry/analytic_geometry.h"
#include "calculators/circles/circles.h"
#include "calculators/functions/functions.h"
#include "calculators/polygons/polygons.h"
#include "calculators/polyhedra/polyhedra.h"
#include "calculators/solids/solids.h"
#include "calculators/triangles/triangles.h"
#include "calculators/vectors/vectors.h"
#include "calculators/worked.h"

namespace kolvanti {

const std::vector<Category>& Categories()
{
    static const std::vector<Category> categories{
        {0, "frmKolmiot", "Kolmiot", "tabKolmiot", BadInputsWording(), true, 5,
         {"Pythagoraan lause", "Kosinilause", "Sinilause", "Kolmion pinta-ala", "Tasasivuisen kolmion pinta-ala",
          "Kateetin pituus ja kulman suuruus", "Kulman puolittaja ja keskijana"}},
        {1, "frmYmpyrat", "Ympyrät", "tabYmpyrat", CirclesWording(), true, 5,
         {"Peruslaskutoimitukset", "Sektori ja segmentti", "Segmentin korkeus", "Ellipsi", "Kolmio ja ympyrät",
          "Ympyrä ja monikulmiot", "Monikulmio ja ympyrät"}},
        {2, "frmMonikulmiot", "Monikulmiot", "tabMonikulmiot", BadInputsWording(), true, 6,
         {"Suunnikas", "Puolisuunnikas", "Nelikulmio", "Säännöllinen monikulmio"}},
        {3, "frmAnalyyttinenGeometria", "Analyyttinen geometria", "tabAnalyyttinenGeometria",
         BadInputsWording(), false, 6,
         {"Suora", "Suorien välinen kulma", "Pisteen etäisyys suorasta", "Paraabeli", "Ellipsi",
          "Ellipsin tangentit", "Suora avaruudessa", "Taso", "Pisteen etäisyys tasosta",
          "Tasojen välinen kulma"}},
        {4, "frmAvaruus", "Avaruuskappaleet", "tabAvaruus", BadInputsWording(), true, 8,
         {"Kuutio", "Suorakulmainen särmiö", "Lieriö", "Kartio", "Katkaistu kartio", "Pallo", "Pallosegmentti",
          "Pallosektori", "Pyörähdysellipsoidi", "Pyörähdysparaboloidi"}},
        {5, "frmMonitahokkaat", "Säännölliset monitahokkaat", "tabMonitahokkaat", BadInputsWording(), true, 7,
         {"Tetraedri", "Heksaedri", "Oktaedri", "Dodekaedri", "Ikosaedri"},
         true},
        {6, "frmVektorit", "Vektorit", "tabVektorit", BadInputsWording(), true, 6,
         {"Vektorin pituus", "Vektorien välinen kulma", "Onko piste D tasolla ABC",
          "Ovatko pisteet A, B ja C samalla suoralla"}},
        {7, "frmFunktiot", "Funktiot && yhtälöt", "tabFunktiot", DescriptionWording(), true, 4,
         {"Alkuluvun tarkistaja", "Toisen asteen yhtälön ratkaisin", "3. asteen yhtälön ratkaisin",
          "Yhtälöparin ratkaisija", "Laske luvut x ... y yhteen"}},
    };
    return categories;
}

const Category* FindCategory(std::string_view window)
{
    for (const Category& c : Categories()) {
        if (c.window == window) return &c;
    }
    return nullptr;
}

const std::vector<Calculator>& Registry()
{
    // Each subject adds its calculators here, in window and tab order.
    static const std::vector<Calculator> all = [] {
        std::vector<Calculator> v;
        for (auto&& part : {TriangleCalculators(), CircleCalculators(), PolygonCalculators(),
                            AnalyticGeometryCalculators(), SolidCalculators(), PolyhedronCalculators(),
                            VectorCalculators(), FunctionCalculators()}) {
            v.insert(v.end(), part.begin(), part.end());
        }
        // Each page reports errors in its window's words.
        for (Calculator& c : v) {
            if (const Category* category = FindCategory(c.window)) c.errorWording = category->errorWording;
            c.worked = WorkedCasesOf(c.id());
        }
        return v;
    }();
    return all;
}

const Calculator* FindCalculator(std::string_view id)
{
    // "window.button", compared in its two parts so no id string is built.
    const size_t dot = id.find('.');
    if (dot == std::string_view::npos) return nullptr;
    const std::string_view window = id.substr(0, dot);
    const std::string_view button = id.substr(dot + 1);
    for (const Calculator& c : Registry()) {
        if (c.window == window && c.button == button) return &c;
    }
    return nullptr;
}

std::vector<const Calculator*> CalculatorsOf(std::string_view window)
{
    std::vector<const Calculator*> out;
    for (const Calculator& c : Registry()) {
        if (c.window == window) out.push_back(&c);
    }
    return out;
}

}  // namespace kolvanti
