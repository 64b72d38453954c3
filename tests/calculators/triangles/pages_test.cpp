// The triangles window's pages as data, and what their mode switches do.
#include <algorithm>
#include <set>

#include "calculators/run.h"
#include "calculators/triangles/triangles.h"
#include "triangle_runs.h"

namespace kolvanti::triangle_tests {
namespace {

// Walks the triangle pages in strip order and checks each page's figure, registry slot, compute
// function, texts and frame numbers.
TEST(TrianglePages, MatchTheWindowStripAndCarryTheirFigures)
{
    // The loop uses the page index against both the figure list and Registry()[i], so the triangle
    // pages are expected to fill the first registry slots in this same order.
    const std::vector<Calculator> pages = TriangleCalculators();
    ASSERT_NO_FATAL_FAILURE(ExpectPagesMatchTheStrip(pages, kWindow));
    // Seven figure names, one per page, in strip order.
    const std::vector<std::string> figures{"pythagoras", "kosinilause",  "sinilause", "kolmion_ala",
                                           "tasasivuinen", "kateetti", "puolittaja"};
    // With seven pages, equality with {0..6} at the end means each page uses its own formula frame
    // and its own explanation frame, none shared.
    std::set<int> formulaFrames, explanationFrames;
    for (size_t i = 0; i < pages.size(); ++i) {
        const Calculator& p = pages[i];
        SCOPED_TRACE(p.button);
        EXPECT_EQ(p.figure, figures[i]);
        EXPECT_EQ(FindCalculator(p.id()), &Registry()[i]);
        EXPECT_NE(p.compute, nullptr);
        EXPECT_FALSE(p.formulas.empty());
        EXPECT_FALSE(p.explanations.empty());
        formulaFrames.insert(p.formulaFrame);
        explanationFrames.insert(p.explanationFrame);
        // Pages with options have two; mode frames are numbered as the tab-change handler enables them.
        if (!p.optionArray.empty()) {
            EXPECT_EQ(p.modes.size(), 2u);
            // Worked case: pages 0 to 3 get frames 0 to 3; pages 4 and 6 have no options, so page
            // 5 is the only one reaching the else and must use frame 4.
            EXPECT_EQ(p.modeFrame, i < 4 ? static_cast<int>(i) : 4);
        }
    }
    EXPECT_EQ(formulaFrames, (std::set<int>{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(explanationFrames, (std::set<int>{0, 1, 2, 3, 4, 5, 6}));
    // These two checks keep the mode-frame test above from silently skipping pages that are
    // expected to have modes.
    EXPECT_TRUE(pages[4].optionArray.empty());
    EXPECT_TRUE(pages[6].optionArray.empty());
}

TEST(TrianglePages, ModeLayoutsNameRealControlsAndModeZeroRestoresTheStart)
{
    ExpectModesNameRealControlsAndModeZeroRestoresTheStart(TriangleCalculators());
}

TEST(TriangleAreaMode, HeightHidesTheAngleRowBehindThePlaceholder)
{
    // The area page; mode 1 takes a height instead of an angle.
    const Calculator& p = TriangleCalculator("cmdKolmionAla");
    const NumberFormat dot{"."};

    // An empty angle field gets the placeholder so the hidden row never reads as missing input.
    const Outcome height = SwitchMode(p, 1, Fields{{"txtKolmionAlaAlin", ""}}, dot);
    EXPECT_EQ(height.writes, (std::vector<FieldWrite>{{"txtKolmionAlaAlin", "18101984"}}));
    EXPECT_EQ(VisibilityIn(height.layout, "lblKolmionAlaAlin"), false);
    EXPECT_EQ(VisibilityIn(height.layout, "txtKolmionAlaAlin"), false);
    EXPECT_EQ(CaptionIn(height.layout, "lblKolmionAlaKeskimmainen"), "&Korkeus h:");

    // Switching back removes the placeholder, so the user sees an empty angle field again.
    const Outcome angle = SwitchMode(p, 0, Fields{{"txtKolmionAlaAlin", "18101984"}}, dot);
    EXPECT_EQ(angle.writes, (std::vector<FieldWrite>{{"txtKolmionAlaAlin", ""}}));
    EXPECT_EQ(VisibilityIn(angle.layout, "lblKolmionAlaAlin"), true);
    EXPECT_EQ(VisibilityIn(angle.layout, "txtKolmionAlaAlin"), true);
    EXPECT_EQ(CaptionIn(angle.layout, "lblKolmionAlaAlin"), "&Kulma ß:");
    EXPECT_EQ(CaptionIn(angle.layout, "lblKolmionAlaKeskimmainen"), "Sivu &b:");

    // The same number written with the locale's decimal sign is still the placeholder.
    const Outcome comma = SwitchMode(p, 0, Fields{{"txtKolmionAlaAlin", "18101984,0"}}, NumberFormat{","});
    // The placeholder is recognised by its value, not its exact text.
    EXPECT_EQ(comma.writes, (std::vector<FieldWrite>{{"txtKolmionAlaAlin", ""}}));
}

TEST(TriangleAreaMode, ATypedAngleSurvivesBothSwitches)
{
    const Calculator& p = TriangleCalculator("cmdKolmionAla");
    const Fields typed{{"txtKolmionAlaAlin", "30"}};
    // A real typed angle is neither replaced by the placeholder nor cleared, in either direction.
    EXPECT_TRUE(SwitchMode(p, 1, typed, NumberFormat{"."}).writes.empty());
    EXPECT_TRUE(SwitchMode(p, 0, typed, NumberFormat{"."}).writes.empty());
}

TEST(LegMode, CaptionsFollowWhatIsComputed)
{
    const Calculator& p = TriangleCalculator("cmdKateetinPituus");
    // Mode 1 computes the angle from the legs, so the answer label and the button caption change,
    // and the top input becomes a leg.
    const Outcome angle = SwitchMode(p, 1, {}, NumberFormat{"."});
    EXPECT_TRUE(angle.writes.empty());
    EXPECT_EQ(CaptionIn(angle.layout, "lblKateetinPituusYlin"), "Kateetti &a:");
    EXPECT_EQ(CaptionIn(angle.layout, "lblKateetinPituusVastaus"), "Kulma ß:");
    EXPECT_EQ(CaptionIn(angle.layout, "cmdKateetinPituus"), "Laske kulman ß suuruus");

    // Mode 0 restores the captions for computing leg a from the angle.
    const Outcome leg = SwitchMode(p, 0, {}, NumberFormat{"."});
    EXPECT_EQ(CaptionIn(leg.layout, "lblKateetinPituusYlin"), "&Kulma ß:");
    EXPECT_EQ(CaptionIn(leg.layout, "lblKateetinPituusVastaus"), "Kateetti a:");
    EXPECT_EQ(CaptionIn(leg.layout, "cmdKateetinPituus"), "Laske kateetin a pituus");
}

}  // namespace
}  // namespace kolvanti::triangle_tests
