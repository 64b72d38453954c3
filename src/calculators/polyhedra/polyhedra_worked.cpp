// Worked solutions of the regular polyhedra: each answer is a constant times a
// power of the edge.
#include "calculators/worked_tables.h"

namespace kolvanti {

namespace {

// `formulas` are pairs of a formula in a and the same with the edge put in as "#".
std::pair<std::string, std::vector<WorkedCase>> Solid(const std::string& stem,
                                                      const std::vector<std::pair<std::string, std::string>>& formulas)
{
    // One symbol per formula position, so a solid may pass at most four formulas.
    static const char* const kSymbols[] = {"A", "V", "r", "R"};
    WorkedCase c;
    // Formula i writes to answer field Vastaus(i+1), matching the field names that
    // PolyhedronCalculator creates.
    for (size_t i = 0; i < formulas.size(); ++i) {
        std::string filled = formulas[i].second;
        // Each '#' becomes "[txt<stem>]". The search resumes at the start of the inserted text,
        // which holds no '#', so every '#' is replaced once. For example, "\frac{#}{2}" for
        // Heksaedri becomes "\frac{[txtHeksaedri]}{2}".
        for (size_t at = filled.find('#'); at != std::string::npos; at = filled.find('#', at))
            filled.replace(at, 1, "[txt" + stem + "]");
        // For the cube's first pair, the line reads "A = 6a² = 6 · [txtHeksaedri]²
        // [=txtHeksaedriVastaus1]".
        c.lines.push_back(std::string(kSymbols[i]) + " = " + formulas[i].first + " = " + filled + " [=txt" + stem +
                          "Vastaus" + std::to_string(i + 1) + "]");
    }
    // A single case with no mode per solid. The key is built the same way as the page's
    // "window.button" id.
    return {"frmMonitahokkaat.cmd" + stem, {c}};
}

}  // namespace

// Lists the five solids in the same order as their tabs.
WorkedTable PolyhedronWorked()
{
    return {
        Solid("Tetraedri", {{"\\sqrt{3}a²", "\\sqrt{3} · #²"},
                            {"\\frac{\\sqrt{2}}{12}a³", "\\frac{\\sqrt{2}}{12} · #³"},
                            {"\\frac{\\sqrt{6}}{12}a", "\\frac{\\sqrt{6}}{12} · #"},
                            {"\\frac{\\sqrt{6}}{4}a", "\\frac{\\sqrt{6}}{4} · #"}}),
        Solid("Heksaedri", {{"6a²", "6 · #²"}, {"a³", "#³"}, {"\\frac{a}{2}", "\\frac{#}{2}"},
                            {"\\frac{\\sqrt{3}}{2}a", "\\frac{\\sqrt{3}}{2} · #"}}),
        Solid("Oktaedri", {{"2\\sqrt{3}a²", "2\\sqrt{3} · #²"},
                           {"\\frac{\\sqrt{2}}{3}a³", "\\frac{\\sqrt{2}}{3} · #³"},
                           {"\\frac{\\sqrt{6}}{6}a", "\\frac{\\sqrt{6}}{6} · #"},
                           {"\\frac{\\sqrt{2}}{2}a", "\\frac{\\sqrt{2}}{2} · #"}}),
        Solid("Dodekaedri", {{"3\\sqrt{5(5 + 2\\sqrt{5})}a²", "3\\sqrt{5(5 + 2\\sqrt{5})} · #²"},
                             {"\\frac{15 + 7\\sqrt{5}}{4}a³", "\\frac{15 + 7\\sqrt{5}}{4} · #³"}}),
        Solid("Ikosaedri", {{"5\\sqrt{3}a²", "5\\sqrt{3} · #²"},
                            {"\\frac{5(3 + \\sqrt{5})}{12}a³", "\\frac{5(3 + \\sqrt{5})}{12} · #³"}}),
    };
}

}  // namespace kolvanti
