/*
 * Lists the eight category windows and builds every calculator page of the program on demand.
 * Slots reserves one Calculator per tab caption, so every page keeps a fixed address. Describe
 * fills one window's slots exactly once. While doing so, it checks the page count and the window
 * name, sets the window's error wording and attaches the matching worked cases. Registry describes
 * all windows, while CalculatorsOf and FindCalculator describe only the window they are asked
 * about. kSubjects must list the builders in the order of the Category indices, because SubjectOf
 * uses a category's index to choose the builder.
 */
#include "calculators/registry.h"

#include "calculators/analytic_geometry/analytic_geometry.h"
#include "calculators/circles/circles.h"
#include "calculators/functions/functions.h"
#include "calculators/polygons/polygons.h"
#include "calculators/polyhedra/polyhedra.h"
#include "calculators/solids/solids.h"
#include "calculators/triangles/triangles.h"
#include "calculators/vectors/vectors.h"
#include "calculators/worked_tables.h"

#include <cstdlib>
#include <iterator>
#include <mutex>

namespace kolvanti {

const std::vector<Category>& Categories()
{
    // A function-local static, built once on first use. Each index must equal its position,
    // because Slots counts pages by position while SubjectOf goes by index. The tab caption counts
    // fix the number of pages per window.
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

// A linear search over the eight windows. It returns nullptr for an unknown window.
const Category* FindCategory(std::string_view window)
{
    for (const Category& c : Categories()) {
        if (c.window == window) return &c;
    }
    return nullptr;
}

namespace {

// One subject per window, in window order.
struct Subject {
    std::vector<Calculator> (*calculators)();
    WorkedTable (*worked)();
};
// Position i holds the builders of the window whose Category index is i.
constexpr Subject kSubjects[] = {
    {TriangleCalculators, TriangleWorked},   {CircleCalculators, CircleWorked},
    {PolygonCalculators, PolygonWorked},     {AnalyticGeometryCalculators, AnalyticGeometryWorked},
    {SolidCalculators, SolidWorked},         {PolyhedronCalculators, PolyhedronWorked},
    {VectorCalculators, VectorWorked},       {FunctionCalculators, FunctionWorked},
};
constexpr size_t kSubjectCount = std::size(kSubjects);

// Every page has its slot from the start, so addresses never change; a window's
// pages are described when first asked for. A start describes one window's
// pages, not all 52.
struct Slots {
    std::vector<Calculator> all;
    // Prefix sums of the page counts. Window i owns the slots from first[i] up to first[i+1].
    size_t first[kSubjectCount + 1] = {};
    // One flag per window, so each window's pages are built only once, even with concurrent
    // callers.
    std::once_flag described[kSubjectCount];

    Slots()
    {
        // The caption counts 7, 7, 4, 10, 10, 5, 4, 5 give first = 0, 7, 14, 18, 28, 38, 43, 47,
        // 52.
        for (size_t i = 0; i < kSubjectCount; ++i) first[i + 1] = first[i] + Categories()[i].tabCaptions.size();
        // The only resize. The vector never grows afterwards, so the pointers that CalculatorsOf
        // hands out stay valid.
        all.resize(first[kSubjectCount]);
    }
};

Slots& TheSlots()
{
    static Slots slots;
    return slots;
}

void Describe(Slots& slots, size_t subject)
{
    // Concurrent callers wait for the first one to finish. If the lambda throws, the flag stays
    // unset and a later call builds the window again.
    std::call_once(slots.described[subject], [&] {
        std::vector<Calculator> pages = kSubjects[subject].calculators();
        const WorkedTable worked = kSubjects[subject].worked();
        const Category& category = Categories()[subject];
        // The strip's captions fix each window's page count.
        if (pages.size() != slots.first[subject + 1] - slots.first[subject]) std::abort();
        for (size_t i = 0; i < pages.size(); ++i) {
            Calculator& c = pages[i];
            if (c.window != category.window) std::abort();
            // Each page reports errors in its window's words.
            c.errorWording = category.errorWording;
            // A later entry with the same id overwrites an earlier one. A page with no entry keeps
            // the worked cases it was built with.
            for (const auto& [page, cases] : worked) {
                if (page == c.id()) c.worked = cases;
            }
            // Slot order follows the builder's order, not each page's tab field.
            slots.all[slots.first[subject] + i] = std::move(c);
        }
    });
}

// The subject of a window, or kSubjectCount for none.
size_t SubjectOf(std::string_view window)
{
    const Category* category = FindCategory(window);
    // Uses the category's index directly as the kSubjects position.
    return category ? static_cast<size_t>(category->index) : kSubjectCount;
}

}  // namespace

const std::vector<Calculator>& Registry()
{
    Slots& slots = TheSlots();
    // Builds every window, unlike CalculatorsOf, which builds only one.
    for (size_t i = 0; i < kSubjectCount; ++i) Describe(slots, i);
    return slots.all;
}

const Calculator* FindCalculator(std::string_view id)
{
    // "window.button", compared in its two parts so no id string is built.
    const size_t dot = id.find('.');
    // An id without a dot finds nothing. Only the first dot splits the window from the button.
    if (dot == std::string_view::npos) return nullptr;
    const std::string_view window = id.substr(0, dot);
    const std::string_view button = id.substr(dot + 1);
    for (const Calculator* c : CalculatorsOf(window)) {
        if (c->button == button) return c;
    }
    return nullptr;
}

std::vector<const Calculator*> CalculatorsOf(std::string_view window)
{
    std::vector<const Calculator*> out;
    const size_t subject = SubjectOf(window);
    // An unknown window gives an empty list without building anything.
    if (subject == kSubjectCount) return out;
    Slots& slots = TheSlots();
    Describe(slots, subject);
    // Pointers into slots.all, which stay valid because the vector is never resized again.
    for (size_t i = slots.first[subject]; i < slots.first[subject + 1]; ++i) out.push_back(&slots.all[i]);
    return out;
}

}  // namespace kolvanti
