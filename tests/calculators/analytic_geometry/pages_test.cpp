// The analytic geometry pages as data: frames of their own tab and one explanation line.
#include <filesystem>
#include <set>
#include <utility>

#include "analytic_runs.h"
#include "calculators/analytic_geometry/analytic_geometry.h"
#include "calculators/run.h"

namespace kolvanti::analytic_tests {
namespace {

TEST(AnalyticPages, FramesOfTheirTabAndOneExplanationLine)
{
    for (const Calculator& p : AnalyticGeometryCalculators()) {
        SCOPED_TRACE(p.button);
        EXPECT_EQ(p.formulaFrame, p.tab);
        EXPECT_EQ(p.explanationFrame, p.tab);
        EXPECT_EQ(p.explanations.size(), 1u);
        EXPECT_EQ(p.modes.empty(), p.button != "cmdParaabeli");
    }
    EXPECT_EQ(AnalyticCalculator("cmdParaabeli").modeFrame, 0);
}

} // namespace
} // namespace kolvanti::analytic_tests
