// The seven circle calculators: answers, messages and the order faults are found in.
#include "circle_runs.h"

namespace kolvanti::circle_tests {
namespace {

// Fixture for all seven circle suites; a CircleCase carries the page button, a mode and angle unit
// where needed, the inputs in field order, and either answers or one message.
class CircleCalculators : public ::testing::TestWithParam<CircleCase> {};

// Cases that expect a message give empty answers, so for them only the message is checked.
TEST_P(CircleCalculators, AnswersOrMessage) { ExpectCase(GetParam()); }

// Mode 0 takes the radius, mode 1 the area, mode 2 the perimeter. Radius 1,5 gives 2,25π =
// 7,0685834706 and 3π = 9,4247779608. Area 2 gives r = √(2/π) = 0.7978845608 and 2πr =
// 5.0132565493.
const std::string kBasic = "cmdPeruslaskut";
const std::string kSector = "cmdSektori";
// Heights 9 and 11 in a circle of radius 10 cut it into 137.1130161923 and 177.0462491667, which
// sum to 314.159… = 100π. A height above the diameter 2r gives kDivision.
const std::string kHeight = "cmdSegmentinKorkeus";
// Area π·a·b: semi-axes 2 and 3 give 6π = 18,8495559215.
const std::string kEllipse = "cmdEllipsi";
// Sides 3, 4, 5 give area 6 and half perimeter 6, so the inradius is 6/6 = 1 and the circumradius
// abc / (4·area) = 60/24 = 2.5. A flat triangle gives kDivision; sides that cannot close give
// kInvalid.
const std::string kTriangle = "cmdKolmionSisaanPiirrettyYmpyra";
// Radius and vertex count give the sides of the inscribed and circumscribed regular polygon: r = 1
// and n = 4 give 2·sin(π/4) = 1.4142135624 and 2·tan(π/4) = 2.
const std::string kPolygons = "cmdYmpyraMonikulmiot";
// Side s and count n give the inradius s / (2·tan(π/n)) and the circumradius s / (2·sin(π/n)): s =
// 2 and n = 4 give 1 and 1.4142135624.
const std::string kCircles = "cmdMonikulmioYmpyrat";

// The answer order follows the mode: mode 1 gives radius then perimeter, and mode 2 gives area
// then radius. A zero or negative input gives kNonPositive in any mode.
INSTANTIATE_TEST_SUITE_P(
    BasicCircle, CircleCalculators,
    ::testing::Values(
        CircleCase({.button = kBasic, .inputs = {"1"}, .answers = {"3.1415926536", "6.2831853072"}}),
        CircleCase(
            {.button = kBasic, .inputs = {"1,5"}, .answers = {"7,0685834706", "9,4247779608"}, .decimalSign = ","}),
        CircleCase({.button = kBasic, .mode = 1, .inputs = {"3.14159265358979"}, .answers = {"1", "6.2831853072"}}),
        // The perimeter comes from the unrounded radius (...492 from the rounded one).
        CircleCase({.button = kBasic, .mode = 1, .inputs = {"2"}, .answers = {"0.7978845608", "5.0132565493"}}),
        CircleCase({.button = kBasic, .mode = 2, .inputs = {"6.28318530717958"}, .answers = {"3.1415926536", "1"}}),
        CircleCase({.button = kBasic, .inputs = {"0"}, .answers = {}, .message = kNonPositive}),
        CircleCase({.button = kBasic, .mode = 2, .inputs = {"-1"}, .answers = {}, .message = kNonPositive}),
        CircleCase({.button = kBasic, .mode = 1, .inputs = {""}, .answers = {}, .message = kMissing}),
        CircleCase({.button = kBasic, .inputs = {"1E200"}, .answers = {}, .message = kTooLarge})));

// The range message depends on the unit: 400 in degrees gives kDegreeRange, 7 in radians, above 2π
// ≈ 6.283, gives kRadianRange. A full 360° is accepted and gives 4π for arc, sector and segment at
// radius 2.
INSTANTIATE_TEST_SUITE_P(
    SectorAndSegment, CircleCalculators,
    ::testing::Values(
        CircleCase(
            {.button = kSector, .inputs = {"1", "90"}, .answers = {"1.5707963268", "0.7853981634", "0.2853981634"}}),
        CircleCase(
            {.button = kSector, .inputs = {"1", "180"}, .answers = {"3.1415926536", "1.5707963268", "1.5707963268"}}),
        // Beyond a half turn the triangle is added to the sector.
        CircleCase(
            {.button = kSector, .inputs = {"1", "270"}, .answers = {"4.7123889804", "2.3561944902", "2.8561944902"}}),
        CircleCase({.button = kSector,
                    .inputs = {"2", "360"},
                    .answers = {"12.5663706144", "12.5663706144", "12.5663706144"}}),
        // In radians the first form always applies; the sine's sign still gives the right segment.
        CircleCase({.button = kSector,
                    .unit = kRad,
                    .inputs = {"1", "3.14159265358979"},
                    .answers = {"3.1415926536", "1.5707963268", "1.5707963268"}}),
        CircleCase({.button = kSector,
                    .unit = kRad,
                    .inputs = {"1", "4.71238898038469"},
                    .answers = {"4.7123889804", "2.3561944902", "2.8561944902"}}),
        CircleCase({.button = kSector, .inputs = {"1", "400"}, .answers = {}, .message = kDegreeRange}),
        CircleCase({.button = kSector, .unit = kRad, .inputs = {"1", "7"}, .answers = {}, .message = kRadianRange}),
        CircleCase({.button = kSector, .inputs = {"1", "0"}, .answers = {}, .message = kNonPositive}),
        CircleCase({.button = kSector, .inputs = {"-1", "400"}, .answers = {}, .message = kNonPositive}), // before the
                                                                                                          // angle check
        CircleCase({.button = kSector, .inputs = {"-1", "x"}, .answers = {}, .message = kMissing}), // both read before
                                                                                                    // any test
        CircleCase({.button = kSector,
                    .inputs = {"1E300", "400"},
                    .answers = {},
                    .message = kTooLarge}))); // the sector overflows first

// Radius 1 with height 2 fills the circle, π, and height 1 is half of it, π/2. A zero radius gives
// kNonPositive, and 1E200 for both must give kTooLarge.
INSTANTIATE_TEST_SUITE_P(
    SegmentByHeight, CircleCalculators, // inputs: radius, height
    ::testing::Values(
        CircleCase(
            {.button = kHeight, .inputs = {"1", "2"}, .answers = {"3.1415926536"}}), // the height equal to the diameter
        CircleCase({.button = kHeight, .inputs = {"1", "1"}, .answers = {"1.5707963268"}}),
        CircleCase({.button = kHeight, .inputs = {"10", "9"}, .answers = {"137.1130161923"}}),
        CircleCase(
            {.button = kHeight, .inputs = {"10", "11"}, .answers = {"177.0462491667"}}), // together the whole circle
        CircleCase({.button = kHeight, .inputs = {"1", "2.0000001"}, .answers = {}, .message = kDivision}),
        CircleCase({.button = kHeight, .inputs = {"0", "1"}, .answers = {}, .message = kNonPositive}),
        CircleCase({.button = kHeight, .inputs = {"1E400", ""}, .answers = {}, .message = kMissing}), // the height is
                                                                                                      // read first
        CircleCase({.button = kHeight, .inputs = {"1E200", "1E200"}, .answers = {}, .message = kTooLarge})));

// Either semi-axis at zero gives kNonPositive, an empty one kMissing, and 1E200 for both
// kTooLarge.
INSTANTIATE_TEST_SUITE_P(
    EllipseArea, CircleCalculators,
    ::testing::Values(
        CircleCase({.button = kEllipse, .inputs = {"2", "3"}, .answers = {"18,8495559215"}, .decimalSign = ","}),
        CircleCase({.button = kEllipse, .inputs = {"2", "0"}, .answers = {}, .message = kNonPositive}),
        CircleCase({.button = kEllipse, .inputs = {"", "3"}, .answers = {}, .message = kMissing}),
        CircleCase({.button = kEllipse, .inputs = {"1E200", "1E200"}, .answers = {}, .message = kTooLarge})));

// Equilateral side 1 gives r = √3/6 = 0.2886751346 and R = √3/3 = 0.5773502692. A negative side
// gives kNonPositive even though 3, 4, 5 would otherwise be valid.
INSTANTIATE_TEST_SUITE_P(
    TriangleCircles, CircleCalculators,
    ::testing::Values(
        CircleCase({.button = kTriangle, .inputs = {"3", "4", "5"}, .answers = {"1", "2.5"}}),
        CircleCase({.button = kTriangle, .inputs = {"1", "1", "1"}, .answers = {"0.2886751346", "0.5773502692"}}),
        CircleCase({.button = kTriangle, .inputs = {"1", "2", "3"}, .answers = {}, .message = kDivision}), // flat
        CircleCase({.button = kTriangle, .inputs = {"1", "2", "4"}, .answers = {}, .message = kInvalid}), // no triangle
        // Flat as typed, though the half perimeter carries rounding noise either way.
        CircleCase({.button = kTriangle, .inputs = {"0.1", "0.2", "0.3"}, .answers = {}, .message = kDivision}),
        CircleCase({.button = kTriangle,
                    .inputs = {"0,3", "0,6", "0,9"},
                    .answers = {},
                    .message = kDivision,
                    .decimalSign = ","}),
        CircleCase({.button = kTriangle, .inputs = {"3", "-4", "5"}, .answers = {}, .message = kNonPositive}),
        CircleCase({.button = kTriangle, .inputs = {"1E200", "1E200", "1E200"}, .answers = {}, .message = kTooLarge})));

// A count under 3 gives kFewSides before the whole-number test, so 1.5 gives kFewSides while 3,5
// gives kNotWhole. With n = 1E20, π/n is about 3E-20, so both sides print as 0 at ten decimals.
INSTANTIATE_TEST_SUITE_P(
    PolygonsOfCircle, CircleCalculators, // inputs: radius, vertex count
    ::testing::Values(
        CircleCase({.button = kPolygons, .inputs = {"1", "4"}, .answers = {"1.4142135624", "2"}}),
        CircleCase({.button = kPolygons, .inputs = {"1", "6"}, .answers = {"1", "1.1547005384"}}),
        CircleCase({.button = kPolygons, .inputs = {"1", "3"}, .answers = {"1.7320508076", "3.4641016151"}}),
        CircleCase({.button = kPolygons, .inputs = {"1", "1E20"}, .answers = {"0", "0"}}), // a huge count is whole
        CircleCase({.button = kPolygons, .inputs = {"1", "2"}, .answers = {}, .message = kFewSides}),
        CircleCase({.button = kPolygons, .inputs = {"1", "1.5"}, .answers = {}, .message = kFewSides}),
        CircleCase(
            {.button = kPolygons, .inputs = {"1", "3,5"}, .answers = {}, .message = kNotWhole, .decimalSign = ","}),
        CircleCase({.button = kPolygons, .inputs = {"1", "0"}, .answers = {}, .message = kNonPositive}),
        CircleCase({.button = kPolygons, .inputs = {"x", "0"}, .answers = {}, .message = kMissing}),
        CircleCase({.button = kPolygons, .inputs = {"1", "1E308"}, .answers = {}, .message = kTooLarge})));

// Side 1 with n = 3 gives the same radii as the equilateral triangle, 0.2886751346 and
// 0.5773502692; 2 gives kFewSides and 4.5 gives kNotWhole.
INSTANTIATE_TEST_SUITE_P(
    CirclesOfPolygon, CircleCalculators, // inputs: side, vertex count
    ::testing::Values(
        CircleCase({.button = kCircles, .inputs = {"2", "4"}, .answers = {"1", "1.4142135624"}}),
        CircleCase({.button = kCircles, .inputs = {"1", "3"}, .answers = {"0.2886751346", "0.5773502692"}}),
        CircleCase({.button = kCircles,
                    .inputs = {"-1", "2"},
                    .answers = {},
                    .message = kNonPositive}), // before the vertex checks
        CircleCase({.button = kCircles, .inputs = {"1", "2"}, .answers = {}, .message = kFewSides}),
        CircleCase({.button = kCircles, .inputs = {"1", "4.5"}, .answers = {}, .message = kNotWhole}),
        CircleCase({.button = kCircles, .inputs = {"1", "1E308"}, .answers = {}, .message = kTooLarge})));

// Answers are written only at the end, so a fault leaves every field as it was;
// the clipboard gets each answer with its caption.
TEST(CircleClipboard, CaptionedLinesInAnswerOrder)
{
    // Pairs a run with the exact clipboard text it must leave; the runs give no answers, since
    // only the copy is compared.
    struct Copy {
        CircleCase run;
        std::string text;
    };
    // Lines are joined by \r\n in the mode's answer order, so mode 2 copies the area before the
    // radius. Pages with a single answer copy the bare number with no caption, and each text keeps
    // the case's decimal sign.
    const std::vector<Copy> copies{
        {CircleCase({.button = kBasic, .inputs = {"1"}}), "Pinta-ala: 3.1415926536\r\nPiiri: 6.2831853072"},
        {CircleCase({.button = kBasic, .mode = 1, .inputs = {"3.14159265358979"}}), "Säde: 1\r\nPiiri: 6.2831853072"},
        {CircleCase({.button = kBasic, .mode = 2, .inputs = {"6,28318530717958"}, .decimalSign = ","}),
         "Pinta-ala: 3,1415926536\r\nSäde: 1"},
        {CircleCase({.button = kSector, .inputs = {"1", "180"}}),
         "Kaaren pituus: 3.1415926536\r\nSektorin pinta-ala: 1.5707963268\r\nSegmentin pinta-ala: 1.5707963268"},
        {CircleCase({.button = kHeight, .inputs = {"1", "1"}}), "1.5707963268"},
        {CircleCase({.button = kEllipse, .inputs = {"2", "3"}, .decimalSign = ","}), "18,8495559215"},
        {CircleCase({.button = kTriangle, .inputs = {"3", "4", "5"}, .decimalSign = ","}),
         "Sisään piirretty ympyrä: 1\r\nYmpäri piirretty ympyrä: 2,5"},
        {CircleCase({.button = kPolygons, .inputs = {"1", "4"}}), "Sivu a: 1.4142135624\r\nSivu A: 2"},
        {CircleCase({.button = kCircles, .inputs = {"2", "4"}}), "Säde r: 1\r\nSäde R: 1.4142135624"},
    };
    // SCOPED_TRACE prints the failing case, and EXPECT_EQ lets the loop go on, so one bad entry
    // does not hide the others.
    for (const Copy& c : copies) {
        SCOPED_TRACE(c.run);
        EXPECT_EQ(RunCase(c.run).clipboard, c.text);
    }
}

} // namespace
} // namespace kolvanti::circle_tests
