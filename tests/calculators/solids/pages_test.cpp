// The solids window's pages as data, and what their mode switches do.
#include <map>
#include <optional>
#include <set>

#include "calculators/run.h"
#include "calculators/solids/solids.h"
#include "solid_runs.h"

namespace kolvanti::solid_tests {
namespace {

// Page i must sit on tab i and use formula and explanation frame i. Its figure name must start
// with "solid_". It has exactly two modes on the four tabs with an option frame, and none
// elsewhere.
TEST(SolidPages, MatchTheWindowStrip)
{
    const std::vector<Calculator> pages = SolidCalculators();
    ASSERT_NO_FATAL_FAILURE(ExpectPagesMatchTheStrip(pages, kWindow));
    EXPECT_EQ(FindCategory(kWindow)->tabsPerRow, 8);
    // Option frames are fraValinta 0 to 3 on tabs 2, 3, 4 and 8.
    const std::map<int, int> optionFrames{{2, 0}, {3, 1}, {4, 2}, {8, 3}};
    // Tabs 7 and 9 show a single formula and take the caption "Kaava"; every other tab takes
    // "Kaavat".
    const std::set<int> oneFormula{7, 9};
    for (size_t i = 0; i < pages.size(); ++i) {
        const Calculator& p = pages[i];
        const int tab = static_cast<int>(i);
        SCOPED_TRACE(p.button);
        // at() throws if the window lists fewer pages than SolidCalculators returned, which fails
        // the test rather than reading past the end.
        EXPECT_EQ(FindCalculator(p.id()), CalculatorsOf("frmAvaruus").at(i));
        EXPECT_EQ(p.formulaFrame, tab);
        EXPECT_EQ(p.explanationFrame, tab);
        EXPECT_EQ(p.formulaCaption, oneFormula.count(tab) ? "Kaava" : "Kaavat");
        // rfind with position 0 only looks at the start, so 0 means the name begins with "solid_";
        // npos fails.
        EXPECT_EQ(p.figure.rfind("solid_", 0), 0u);
        const auto frame = optionFrames.find(tab);
        // A tab missing from optionFrames expects frame -1 and no modes. For example, tab 8
        // expects frame 3.
        EXPECT_EQ(p.modeFrame, frame == optionFrames.end() ? -1 : frame->second);
        EXPECT_EQ(p.modes.size(), frame == optionFrames.end() ? 0u : 2u);
    }
}

TEST(SolidPages, ModeLayoutsNameRealControlsAndModeZeroRestoresTheStart)
{
    ExpectModesNameRealControlsAndModeZeroRestoresTheStart(SolidCalculators());
}

// What a mode shows, keyed by control: its caption, or "hidden".
std::map<std::string, std::string> Shown(const std::vector<LayoutChange>& layout)
{
    // Hidden wins over a caption in the same change, and a caption wins over plain showing. A
    // change with neither adds nothing, and a later change to the same control replaces an earlier
    // entry.
    std::map<std::string, std::string> shown;
    for (const LayoutChange& c : layout) {
        if (c.visible == false) {
            shown[c.control] = "hidden";
        } else if (c.caption) {
            shown[c.control] = *c.caption;
        } else if (c.visible) {
            shown[c.control] = "shown";
        }
    }
    return shown;
}

// For each page, collects the controls whose state under mode 1 differs from mode 0 and compares
// them with the expected set.
TEST(SolidModes, SecondOptionsRelabelAndHideRows)
{
    struct Expected {
        std::string button;
        std::map<std::string, std::string> changed;  // controls that differ from the page's start
    };
    const std::vector<Expected> cases{
        {"cmdKartio",
         {{"lblKartio(1)", "Pohjan pinta-&ala:"},
          {"lblKartio(2)", "hidden"},
          {"txtKartioAlin", "hidden"},
          {"lblKartio(3)", "Tilavuus:"},
          {"lblKartio(4)", "hidden"},
          {"txtKartioVastaus2", "hidden"},
          {"cmdKartio", "Laske tilavuus"}}},
        {"cmdLierio",
         {{"lblLierio(0)", "Pinta-&ala:"},
          {"lblLierio(2)", "Tilavuus:"},
          {"lblLierio(3)", "hidden"},
          {"txtLierioVastaus2", "hidden"},
          {"lblLierio(4)", "hidden"},
          {"txtLierioVastaus3", "hidden"},
          {"cmdLierio", "Laske tilavuus"}}},
        {"cmdKatkaistuKartio",
         {{"lblKatkaistuKartio(1)", "Pinta-&ala A₁:"}, {"lblKatkaistuKartio(2)", "&Pinta-ala A₂:"}}},
        {"cmdPyorahdysellipsoidi", {}},  // the axis only matters to the calculation
    };
    for (const Expected& e : cases) {
        SCOPED_TRACE(e.button);
        const Calculator& p = SolidCalculator(e.button);
        // No fields are given, since only the layout is compared here.
        const auto start = Shown(SwitchMode(p, 0, {}, NumberFormat{","}).layout);
        std::map<std::string, std::string> changed;
        for (const auto& [control, state] : Shown(SwitchMode(p, 1, {}, NumberFormat{","}).layout)) {
            // at() throws when mode 1 touches a control that mode 0's layout does not name. So
            // mode 0 must list every control mode 1 changes.
            if (start.at(control) != state) changed[control] = state;
        }
        // Whole maps are compared, so a missing difference and an extra one both fail. The
        // ellipsoid's empty map means both modes look alike.
        EXPECT_EQ(changed, e.changed);
    }
}

// The cone's slant field is written in two cases only. Switching to mode 1 puts "18101984" into an
// empty field. Switching to mode 0 empties a field that holds that value in the current decimal
// sign, or holds no number. Every other text is left alone.
TEST(SolidModes, ConeSlantFieldHoldsThePlaceholderWhileHidden)
{
    const Calculator& p = SolidCalculator("cmdKartio");
    const std::string slant = "txtKartioAlin";
    struct Case {
        int mode;
        std::string before;
        std::optional<std::string> after;  // nothing: the field is left alone
        std::string decimalSign = ",";
    };
    const std::vector<Case> cases{
        {1, "", "18101984"},
        {1, "-1", std::nullopt},  // only an empty field gets the placeholder
        {1, "18101984", std::nullopt},
        {0, "18101984", ""},
        {0, "18101984,0", ""},
        {0, "18101984.0", "", "."},
        {0, "abc", ""},  // no number is dropped as well
        {0, "7", std::nullopt},
        {0, "-1", std::nullopt},
        {0, "", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.mode) + " \"" + c.before + '"');
        // Only the slant field is passed in. The expected list is empty or holds one write, so a
        // write to any other field also fails.
        const Outcome out = SwitchMode(p, c.mode, Fields{{slant, c.before}}, NumberFormat{c.decimalSign});
        std::vector<FieldWrite> expected;
        if (c.after) expected.push_back({slant, *c.after});
        EXPECT_EQ(out.writes, expected);
    }
}

}  // namespace
}  // namespace kolvanti::solid_tests
