// The four vector pages: answers, messages and what the coordinate switches do.
#include <map>
#include <string>
#include <vector>

#include "calculators/vectors/vectors.h"
#include "page_runs.h"

namespace kolvanti::vector_tests {
namespace {

using namespace kolvanti::testing;

constexpr char kWindow[] = "frmVektorit";

const std::string kOnLine = "Pisteet ovat samalla suoralla.";
const std::string kOffLine = "Pisteet eivät ole samalla suoralla.";
const std::string kInPlane = "Piste D on tasossa ABC.";
const std::string kOffPlane = "Piste D ei ole tasossa ABC.";

const std::string kLength = "cmdPituus";
const std::string kAngle = "cmdKulma";
const std::string kPlane = "cmdTaso";
const std::string kLine = "cmdSuora";

// The fields of a page in the order a case lists them: point by point (A then
// B ...), x, y, z each; for the angle, vector a then b.
const std::map<std::string, std::vector<std::string>> kCaseOrder{
    {kLength, {"txtPituusX1", "txtPituusY1", "txtPituusZ1", "txtPituusX2", "txtPituusY2", "txtPituusZ2"}},
    {kAngle, {"txtKulmaAI", "txtKulmaAJ", "txtKulmaAK", "txtKulmaBI", "txtKulmaBJ", "txtKulmaBK"}},
    {kPlane, {"txtTasoAX", "txtTasoAY", "txtTasoAZ", "txtTasoBX", "txtTasoBY", "txtTasoBZ", "txtTasoCX", "txtTasoCY",
              "txtTasoCZ", "txtTasoDX", "txtTasoDY", "txtTasoDZ"}},
    {kLine, {"txtSuoraAX", "txtSuoraAY", "txtSuoraAZ", "txtSuoraBX", "txtSuoraBY", "txtSuoraBZ", "txtSuoraCX",
             "txtSuoraCY", "txtSuoraCZ"}},
};

// One press: the inputs in kCaseOrder (missing ones are empty), the comma as
// decimal sign, and either the one answer (written and copied) or a message.
struct VectorCase : PageCase {
    VectorCase(std::string button, int mode, std::vector<std::string> inputs, const std::string& answer,
               const std::string& message, AngleUnit unit = kDeg)
        : PageCase{kWindow, button, mode, unit, std::move(inputs),
                   answer.empty() ? std::vector<std::string>{} : std::vector<std::string>{answer},
                   ErrorUnlessEmpty(message), std::nullopt, ",", kCaseOrder.at(button)}
    {
    }
};

class VectorPages : public ::testing::TestWithParam<VectorCase> {};

// A success writes the one answer and copies the same text; a failure writes
// nothing (but the coincident points empty both point-set answers) and copies nothing.
TEST_P(VectorPages, AnswerOrMessage)
{
    const VectorCase& c = GetParam();
    if (c.message.text != kCoincident) {
        ExpectCase(c);
        return;
    }
    const Outcome out = RunCase(c);
    EXPECT_EQ(out.writes, (std::vector<FieldWrite>{{"txtSuoraVastaus", ""}, {"txtTasoVastaus", ""}}));
    ExpectFailure(out, c.message);
}

INSTANTIATE_TEST_SUITE_P(
    Length, VectorPages,
    ::testing::Values(
        VectorCase{kLength, 0, {"1", "2", "3", "4", "6", "3"}, "5", ""},
        VectorCase{kLength, 0, {"-1", "-2", "-3", "2", "2", "-3"}, "5", ""},
        VectorCase{kLength, 0, {"0,1", "0,1", "0,1", "0,4", "0,5", "0,1"}, "0,5", ""},
        VectorCase{kLength, 0, {"0", "0", "0", "1", "1", "1"}, "1,7320508076", ""},
        VectorCase{kLength, 1, {"1", "2", "18101984", "4", "6", "x"}, "5", ""},  // hidden z not read
        VectorCase{kLength, 0, {"1", "2", "", "4", "6", "3"}, "", kMissing},
        VectorCase{kLength, 1, {"1", "", "", "4", "6", ""}, "", kMissing},
        // y is read before x, and z last: of two bad fields the first read is reported.
        VectorCase{kLength, 0, {"1E400", "2", "3", "4", "", "3"}, "", kMissing},
        VectorCase{kLength, 0, {"1E400", "2", "", "4", "6", "3"}, "", kTooLarge},
        VectorCase{kLength, 0, {"1E200", "0", "0", "-1E200", "0", "0"}, "", kTooLarge}));

INSTANTIATE_TEST_SUITE_P(
    Angle, VectorPages,
    ::testing::Values(
        VectorCase{kAngle, 0, {"1", "0", "0", "0", "1", "0"}, "90", ""},
        VectorCase{kAngle, 0, {"1", "0", "0", "0", "1", "0"}, "1,5707963268", "", kRad},
        VectorCase{kAngle, 0, {"1", "0", "0", "2", "0", "0"}, "0", ""},
        VectorCase{kAngle, 0, {"1", "0", "0", "-1", "0", "0"}, "180", ""},
        VectorCase{kAngle, 0, {"1", "1", "0", "0", "1", "1"}, "60", ""},
        VectorCase{kAngle, 1, {"1", "0", "x", "1", "1", "x"}, "45", ""},  // hidden k neither read nor compared
        // The texts decide "the same vector": 03 is not 3, and all-empty fields are the same.
        VectorCase{kAngle, 0, {"1", "2", "3", "1", "2", "03"}, "0", ""},
        VectorCase{kAngle, 0, {"1", "2", "3", "1", "2", "3"}, "", kInvalid},
        VectorCase{kAngle, 0, {}, "", kInvalid},
        VectorCase{kAngle, 1, {"1", "2", "3", "1", "2", "4"}, "", kInvalid},
        VectorCase{kAngle, 0, {"0", "0", "0", "1", "2", "3"}, "", kInvalid},
        VectorCase{kAngle, 1, {"1", "2", "3", "0", "0", "3"}, "", kInvalid},
        VectorCase{kAngle, 0, {"1", "", "0", "0", "1", "0"}, "", kMissing},
        VectorCase{kAngle, 0, {"1E200", "0", "0", "1", "0", "0"}, "", kTooLarge}));

INSTANTIATE_TEST_SUITE_P(
    PointInPlane, VectorPages,
    ::testing::Values(
        VectorCase{kPlane, 0, {"0", "0", "0", "1", "0", "0", "0", "1", "0", "5", "7", "0"}, kInPlane, ""},
        VectorCase{kPlane, 0, {"0", "0", "0", "1", "0", "0", "0", "1", "0", "5", "7", "1"}, kOffPlane, ""},
        // The plane x = 0: AB and AC are parallel seen from above.
        VectorCase{kPlane, 0, {"0", "0", "0", "0", "1", "0", "0", "0", "1", "0", "5", "7"}, kInPlane, ""},
        VectorCase{kPlane, 0, {"0", "0", "0", "0", "1", "0", "0", "0", "1", "1", "5", "7"}, kOffPlane, ""},
        // The vertical plane x = y.
        VectorCase{kPlane, 0, {"0", "0", "0", "1", "1", "0", "0", "0", "1", "2", "2", "5"}, kInPlane, ""},
        VectorCase{kPlane, 0, {"0", "0", "0", "1", "1", "0", "0", "0", "1", "2", "3", "5"}, kOffPlane, ""},
        // Decimal points in a plane, exactly and moved off by 1e-6.
        VectorCase{kPlane, 0, {"0,1", "0,2", "0,3", "0,4", "0,1", "0,7", "0,2", "0,9", "0,5", "0,26", "0,66", "0,56"},
                   kInPlane, ""},
        VectorCase{kPlane, 0,
                   {"0,1", "0,2", "0,3", "0,4", "0,1", "0,7", "0,2", "0,9", "0,5", "0,26", "0,66", "0,560001"},
                   kOffPlane, ""},
        // Large coordinates on a vertical plane: the products cancel to noise above the tenth decimal.
        VectorCase{kPlane, 0,
                   {"-8801,1", "-480,6", "-5131,7", "-8798,3", "-468", "4591,9", "-8803,1", "-489,6", "3438,2",
                    "-8812,7", "-532,8", "756,5"},
                   kInPlane, ""},
        VectorCase{kPlane, 0,
                   {"-8801,1", "-480,6", "-5131,7", "-8798,3", "-468", "4591,9", "-8803,1", "-489,6", "3438,2",
                    "-8812,7", "-532,799999", "756,5"},
                   kOffPlane, ""},
        // D is read only once A, B and C make a plane.
        VectorCase{kPlane, 0, {"0", "0", "0", "1", "1", "1", "2", "2", "2"}, "", kCollinear},
        VectorCase{kPlane, 0, {"0", "0", "0", "1", "1", "1", "1", "1", "1"}, "", kCoincident},
        VectorCase{kPlane, 0, {"0", "0", "0", "1", "0", "0", "0", "1", "0"}, "", kMissing},
        VectorCase{kPlane, 0, {"0", "0", "", "1", "0", "0", "0", "1", "0", "5", "7", "0"}, "", kMissing},
        VectorCase{kPlane, 0, {"0", "0", "0", "10", "0", "0", "0", "10", "0", "1E308", "1E308", "0"}, "", kTooLarge}));

INSTANTIATE_TEST_SUITE_P(
    PointsOnLine, VectorPages,
    ::testing::Values(
        VectorCase{kLine, 0, {"0", "0", "0", "1", "1", "1", "2", "2", "2"}, kOnLine, ""},
        VectorCase{kLine, 0, {"0", "0", "0", "1", "2", "3", "2", "4", "7"}, kOffLine, ""},
        VectorCase{kLine, 0, {"0", "0", "0", "1", "1", "1", "0", "2", "2"}, kOffLine, ""},
        VectorCase{kLine, 0, {"1", "5", "0", "1", "5", "2", "1", "5", "9"}, kOnLine, ""},
        VectorCase{kLine, 0, {"0", "0", "0", "0,1", "0,2", "0,3", "0,3", "0,6", "0,9"}, kOnLine, ""},
        VectorCase{kLine, 0, {"0", "0", "0", "0,1", "0,2", "0,3", "0,3", "0,6", "0,900001"}, kOffLine, ""},
        VectorCase{kLine, 1, {"0", "0", "x", "1", "1", "", "3", "3", "18101984"}, kOnLine, ""},
        VectorCase{kLine, 1, {"0", "0", "1", "1", "1", "2", "3", "4", "3"}, kOffLine, ""},
        VectorCase{kLine, 1, {"1", "2", "1", "1", "2", "2", "3", "3", "3"}, "", kCoincident},  // z not counted
        VectorCase{kLine, 0, {"1", "2", "3", "1", "2", "3", "4", "5", "6"}, "", kCoincident},
        VectorCase{kLine, 0, {"0", "0", "0", "1", "1", "1", "2", "2"}, "", kMissing},
        VectorCase{kLine, 0, {"-1E308", "0", "0", "1E308", "1", "0", "0", "2", "1"}, "", kTooLarge}));

TEST(VectorModes, PlaneHidesTheThirdCoordinatesAndShortensTheLengthFormula)
{
    const Calculator& length = CalculatorOf(kWindow, kLength);
    const NumberFormat comma{","};
    const Outcome plane = SwitchMode(length, 1, Fields{{"txtPituusZ1", ""}, {"txtPituusZ2", "7,5"}}, comma);
    EXPECT_EQ(plane.writes, (std::vector<FieldWrite>{{"txtPituusZ1", "18101984"}}));
    for (const char* control : {"txtPituusZ1", "txtPituusZ2", "lblPituus(4)", "lblPituus(5)"})
        EXPECT_EQ(VisibilityIn(plane.layout, control), false) << control;
    EXPECT_EQ(CaptionIn(plane.layout, "lblKaava"), "AB = \\sqrt{(x_{2} - x_{1})² + (y_{2} - y_{1})²}");
    EXPECT_EQ(CaptionIn(plane.layout, "picKuvio"), "vector_pituus_xy");

    // Back in space: the placeholder and any non-number go, a typed number stays.
    const Outcome space =
        SwitchMode(length, 0, Fields{{"txtPituusZ1", "18101984"}, {"txtPituusZ2", "abc"}}, comma);
    EXPECT_EQ(space.writes, (std::vector<FieldWrite>{{"txtPituusZ1", ""}, {"txtPituusZ2", ""}}));
    EXPECT_TRUE(SwitchMode(length, 0, Fields{{"txtPituusZ1", "-3"}, {"txtPituusZ2", "7,5"}}, comma).writes.empty());
    EXPECT_EQ(VisibilityIn(space.layout, "lblPituus(5)"), true);
    EXPECT_EQ(CaptionIn(space.layout, "lblPituus(5)"), "&z₂:");
    EXPECT_EQ(CaptionIn(space.layout, "picKuvio"), "vector_pituus");

    const Outcome angle = SwitchMode(CalculatorOf(kWindow, kAngle), 1, {}, comma);
    EXPECT_EQ(angle.writes, (std::vector<FieldWrite>{{"txtKulmaAK", "18101984"}, {"txtKulmaBK", "18101984"}}));
    EXPECT_EQ(VisibilityIn(angle.layout, "lblKulma(5)"), false);
    EXPECT_EQ(CaptionIn(angle.layout, "lblKaava"), std::nullopt);  // the angle's formula stays
}

TEST(VectorModes, BothLineModesEmptyItsAnswer)
{
    const Calculator& line = CalculatorOf(kWindow, kLine);
    const Fields typed{{"txtSuoraAZ", "1"}, {"txtSuoraBZ", ""}, {"txtSuoraCZ", "2"}};
    const Outcome plane = SwitchMode(line, 1, typed, NumberFormat{","});
    EXPECT_EQ(plane.writes, (std::vector<FieldWrite>{{"txtSuoraBZ", "18101984"}, {"txtSuoraVastaus", ""}}));
    EXPECT_EQ(VisibilityIn(plane.layout, "lblSuoraKirjain(5)"), false);
    EXPECT_EQ(VisibilityIn(plane.layout, "lblSuoraKirjain(4)"), std::nullopt);
    EXPECT_EQ(SwitchMode(line, 0, typed, NumberFormat{","}).writes,
              (std::vector<FieldWrite>{{"txtSuoraVastaus", ""}}));
}

TEST(VectorPagesData, MatchTheWindowStrip)
{
    const std::vector<Calculator> pages = VectorCalculators();
    ASSERT_NO_FATAL_FAILURE(ExpectPagesMatchTheStrip(pages, kWindow));
    const std::vector<int> modeFrames{0, 1, -1, 2};
    for (size_t i = 0; i < pages.size(); ++i) {
        SCOPED_TRACE(pages[i].button);
        EXPECT_EQ(pages[i].modeFrame, modeFrames[i]);
    }
}

}  // namespace
}  // namespace kolvanti::vector_tests
