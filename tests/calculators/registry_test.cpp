// Every page of the registry against the facts all pages share: its window's
// strip, its frames and figures, its cell grid and its modes.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <utility>

#include "calculators/registry.h"
#include "page_runs.h"

namespace kolvanti {
namespace {

// Joins KOLVANTI_FIGURES_DIR, a macro the build must define, with the name plus ".svg". The name
// is used as given, so a name that already ends in ".svg" would look for "x.svg.svg".
std::filesystem::path FigureFile(const std::string& name)
{
    return std::filesystem::path(KOLVANTI_FIGURES_DIR) / (name + ".svg");
}

// Checks each registry entry on its own. Its window must have a category, and its tab must index
// that category's caption list and name the same caption. Looking up its id must give back this
// very entry. It needs a compute function, at least one input and a button caption.
TEST(Registry, DescriptorsAreCompleteAndUnique)
{
    for (const Calculator& calculator : Registry()) {
        SCOPED_TRACE(calculator.id());
        const Category* category = FindCategory(calculator.window);
        ASSERT_TRUE(category);
        // ASSERT_LT ends this test before the caption lookup below could index past the end of
        // tabCaptions.
        ASSERT_LT(calculator.tab, static_cast<int>(category->tabCaptions.size()));
        EXPECT_EQ(calculator.tabCaption, category->tabCaptions[static_cast<size_t>(calculator.tab)]);
        // Comparing addresses rather than values catches duplicate ids. Two entries sharing an id
        // get the same pointer back, so at least one of them fails.
        EXPECT_EQ(FindCalculator(calculator.id()), &calculator);
        EXPECT_TRUE(calculator.compute);
        EXPECT_FALSE(calculator.inputs.empty());
        EXPECT_FALSE(calculator.buttonCaption.empty());
        // A page has both modes and an option array, or neither of them.
        EXPECT_EQ(calculator.modes.empty(), calculator.optionArray.empty());
    }
}

TEST(Registry, EveryWindowsPagesStandOnItsStripWithFramesAndFiguresOfTheirOwn)
{
    for (const Category& category : Categories()) {
        SCOPED_TRACE(category.window);
        std::vector<Calculator> pages;
        // The pages are copied into a vector of Calculator values, because that is what the strip
        // helper is handed.
        for (const Calculator* c : CalculatorsOf(category.window)) pages.push_back(*c);
        // A fatal failure inside the helper returns from the whole test body, so the windows after
        // this one go unchecked too.
        ASSERT_NO_FATAL_FAILURE(testing::ExpectPagesMatchTheStrip(pages, category.window));
        // The frame sets are compared with the set of tabs in all. For example, tabs {0,1,2} with
        // formula frames {0,1,1} give {0,1}, which fails.
        std::set<int> formulaFrames, explanationFrames, all;
        std::set<std::string> figures;
        for (const Calculator& p : pages) {
            SCOPED_TRACE(p.button);
            all.insert(p.tab);
            formulaFrames.insert(p.formulaFrame);
            explanationFrames.insert(p.explanationFrame);
            EXPECT_FALSE(p.formulas.empty());
            EXPECT_FALSE(p.explanations.empty());
            EXPECT_TRUE(std::filesystem::exists(FigureFile(p.figure))) << p.figure;
            figures.insert(p.figure);
            for (const ModeInfo& m : p.modes) {
                for (const LayoutChange& c : m.layout) {
                    // A figure-view change with a caption treats that caption as a figure name, so
                    // the file it names must exist too.
                    if (c.control == kFigureView && c.caption) {
                        EXPECT_TRUE(std::filesystem::exists(FigureFile(*c.caption))) << *c.caption;
                    }
                }
            }
            // A single mode would leave nothing to switch between, so a page with modes needs two
            // or more.
            if (!p.modes.empty()) {
                EXPECT_GE(p.modes.size(), 2u);
            }
        }
        // Each page has its own formula and explanation frame, and its own figure.
        EXPECT_EQ(formulaFrames, all);
        EXPECT_EQ(explanationFrames, all);
        // A set drops duplicates, so its size equals the page count only when no two pages of the
        // window share a figure.
        EXPECT_EQ(figures.size(), pages.size());
    }
}

// Inputs and answers are checked separately. Fields with a cell must sit on distinct cells in
// strictly increasing (row, column) order. Headings on the same side must not cover a cell already
// taken.
TEST(Registry, CellGridsAreInReadingOrderWithoutOverlaps)
{
    for (const Calculator& p : Registry()) {
        SCOPED_TRACE(p.id());
        for (const bool answers : {false, true}) {
            const std::vector<FieldInfo>& fields = answers ? p.answers : p.inputs;
            std::set<std::pair<int, int>> taken;
            std::pair<int, int> previous{-1, -1};
            for (const FieldInfo& f : fields) {
                // A negative row means the field has no grid cell, and both checks skip it.
                if (f.row < 0) continue;
                EXPECT_TRUE(taken.insert({f.row, f.column}).second) << f.name;
                // Pairs compare row first: (1,5) < (2,0). The starting value (-1,-1) lets a first
                // field at (0,0) pass.
                EXPECT_LT(previous, std::make_pair(f.row, f.column)) << f.name;
                previous = {f.row, f.column};
            }
            // Headings are checked after the fields against the same set. A span of 3 at column 2
            // claims columns 2, 3 and 4.
            for (const HeadingInfo& h : p.headings) {
                if (h.answers != answers) continue;
                for (int c = h.column; c < h.column + h.span; ++c)
                    EXPECT_TRUE(taken.insert({h.row, c}).second) << h.name;
            }
        }
    }
}

TEST(Registry, ModeLayoutsNameRealControlsAndModeZeroRestoresTheStart)
{
    testing::ExpectModesNameRealControlsAndModeZeroRestoresTheStart(Registry());
}

}  // namespace
}  // namespace kolvanti
