// The circles window's pages as data, and what the basic circle's option does.
#include <set>

#include "calculators/run.h"
#include "calculators/circles/circles.h"
#include "circle_runs.h"

namespace kolvanti::circle_tests {
namespace {

// Each page's formula and explanation frames sit at its own index, every figure starts with
// circle_ and no two are equal, and only page 0 has options.
TEST(CirclePages, MatchTheWindowStrip)
{
    const std::vector<Calculator> pages = CircleCalculators();
    // Stops the test here if the pages and the window strip disagree, before the loop indexes the
    // pages.
    ASSERT_NO_FATAL_FAILURE(ExpectPagesMatchTheStrip(pages, kWindow));
    std::set<std::string> figures;
    for (size_t i = 0; i < pages.size(); ++i) {
        const Calculator& p = pages[i];
        SCOPED_TRACE(p.button);
        EXPECT_EQ(p.formulaFrame, static_cast<int>(i));
        EXPECT_EQ(p.explanationFrame, static_cast<int>(i));
        EXPECT_FALSE(p.formulas.empty());
        EXPECT_FALSE(p.explanations.empty());
        EXPECT_EQ(p.figure.rfind("circle_", 0), 0u);
        figures.insert(p.figure);
        // Only the basic circle has options, in the window's one option frame.
        EXPECT_EQ(p.modes.size(), i == 0 ? 3u : 0u);
    }
    // The set drops duplicates, so equal sizes mean no two pages share a figure.
    EXPECT_EQ(figures.size(), pages.size());
    EXPECT_EQ(pages[0].modeFrame, 0);
    EXPECT_EQ(pages[0].modeFrameCaption, "&Mikä tunnetaan?");
}

// Keeps the last caption given to each lbl control, and fails the test if any change hides a
// control.
std::map<std::string, std::string> Captions(const Outcome& out)
{
    std::map<std::string, std::string> captions;
    for (const LayoutChange& c : out.layout) {
        EXPECT_FALSE(c.visible.has_value() && !*c.visible) << c.control << " hidden";
        if (c.caption && c.control.rfind("lbl", 0) == 0) captions[c.control] = *c.caption;
    }
    return captions;
}

TEST(BasicCircleMode, RelabelsTheThreeRowsAndClearsNothing)
{
    const Calculator& p = CircleCalculator("cmdPeruslaskut");
    const Fields typed{{"txtPeruslaskutYlin", "2"}};
    const std::vector<std::map<std::string, std::string>> expected{
        {{"lblPeruslaskutYlin", "&Säde:"}, {"lblPeruslaskutVastaus1", "Pinta-ala:"}, {"lblPeruslaskutVastaus2", "Piiri:"}},
        {{"lblPeruslaskutYlin", "Pinta-&ala:"}, {"lblPeruslaskutVastaus1", "Säde:"}, {"lblPeruslaskutVastaus2", "Piiri:"}},
        {{"lblPeruslaskutYlin", "&Piiri:"}, {"lblPeruslaskutVastaus1", "Pinta-ala:"}, {"lblPeruslaskutVastaus2", "Säde:"}},
    };
    const std::vector<std::string> options{"Säde", "Pinta-ala", "Piiri"};
    // Mode 0 comes last, so the return to the first option's captions is checked after a change.
    // The typed 2 stays in place, so no switch writes any field.
    for (int mode : {1, 2, 0}) {
        SCOPED_TRACE(mode);
        const Outcome out = SwitchMode(p, mode, typed, NumberFormat{"."});
        EXPECT_TRUE(out.writes.empty());
        EXPECT_EQ(Captions(out), expected[static_cast<size_t>(mode)]);
        EXPECT_EQ(p.modes[static_cast<size_t>(mode)].caption, options[static_cast<size_t>(mode)]);
    }
}

}  // namespace
}  // namespace kolvanti::circle_tests
