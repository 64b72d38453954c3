// The analytic geometry pages as data: strip, frames, figures and cell grids.
#include <filesystem>
#include <set>
#include <utility>

#include "calculators/run.h"
#include "analytic_runs.h"
#include "calculators/analytic_geometry/analytic_geometry.h"

namespace kolvanti::analytic_tests {
namespace {

std::filesystem::path FigureFile(const std::string& name)
{
    return std::filesystem::path(__FILE__).parent_path() / "../../../src/ui/resources/figures" / (name + ".svg");
}

TEST(AnalyticPages, MatchTheStripWithTheirOwnFramesAndFigures)
{
    const std::vector<Calculator> pages = AnalyticGeometryCalculators();
    ASSERT_NO_FATAL_FAILURE(ExpectPagesMatchTheStrip(pages, kWindow));
    for (size_t i = 0; i < pages.size(); ++i) {
        const Calculator& p = pages[i];
        SCOPED_TRACE(p.button);
        EXPECT_EQ(p.formulaFrame, p.tab);
        EXPECT_EQ(p.explanationFrame, p.tab);
        EXPECT_EQ(p.explanations.size(), 1u);
        EXPECT_TRUE(std::filesystem::exists(FigureFile(p.figure))) << p.figure;
        EXPECT_EQ(p.modes.empty(), p.button != "cmdParaabeli");
    }
    const Calculator& parabola = pages[3];
    EXPECT_EQ(parabola.modeFrame, 0);
    EXPECT_TRUE(std::filesystem::exists(FigureFile("analytic_paraabeli_huippu")));
}

// Inputs are listed top to bottom, left to right; no two cells or headings share a place.
TEST(AnalyticPages, CellGridsAreInReadingOrderWithoutOverlaps)
{
    for (const Calculator& p : AnalyticGeometryCalculators()) {
        SCOPED_TRACE(p.button);
        for (const bool answers : {false, true}) {
            const std::vector<FieldInfo>& fields = answers ? p.answers : p.inputs;
            std::set<std::pair<int, int>> taken;
            std::pair<int, int> previous{-1, -1};
            for (const FieldInfo& f : fields) {
                if (f.row < 0) continue;
                EXPECT_TRUE(taken.insert({f.row, f.column}).second) << f.name;
                EXPECT_LT(previous, std::make_pair(f.row, f.column)) << f.name;
                previous = {f.row, f.column};
            }
            for (const HeadingInfo& h : p.headings) {
                if (h.answers != answers) continue;
                for (int c = h.column; c < h.column + h.span; ++c)
                    EXPECT_TRUE(taken.insert({h.row, c}).second) << h.name;
            }
        }
    }
}

} // namespace
} // namespace kolvanti::analytic_tests
