// The seven circle calculators: answers, messages and the order faults are found in.
#include "circle_runs.h"

namespace kolvanti::circle_tests {
namespace {

class CircleCalculators : public ::testing::TestWithParam<CircleCase> {};

TEST_P(CircleCalculators, AnswersOrMessage) { ExpectCase(GetParam()); }

const std::string kBasic = "cmdPeruslaskut";
const std::string kSector = "cmdSektori";
const std::string kHeight = "cmdSegmentinKorkeus";
const std::string kEllipse = "cmdEllipsi";
const std::string kTriangle = "cmdKolmionSisaanPiirrettyYmpyra";
const std::string kPolygons = "cmdYmpyraMonikulmiot";
const std::string kCircles = "cmdMonikulmioYmpyrat";

INSTANTIATE_TEST_SUITE_P(
    BasicCircle, CircleCalculators,
    ::testing::Values(
        CircleCase{kBasic, 0, kDeg, {"1"}, {"3.1415926536", "6.2831853072"}, ""},
        CircleCase{kBasic, 0, kDeg, {"1,5"}, {"7,0685834706", "9,4247779608"}, "", ","},
        CircleCase{kBasic, 1, kDeg, {"3.14159265358979"}, {"1", "6.2831853072"}, ""},
        // The perimeter comes from the unrounded radius (...492 from the rounded one).
        CircleCase{kBasic, 1, kDeg, {"2"}, {"0.7978845608", "5.0132565493"}, ""},
        CircleCase{kBasic, 2, kDeg, {"6.28318530717958"}, {"3.1415926536", "1"}, ""},
        CircleCase{kBasic, 0, kDeg, {"0"}, {}, kNonPositive},
        CircleCase{kBasic, 2, kDeg, {"-1"}, {}, kNonPositive},
        CircleCase{kBasic, 1, kDeg, {""}, {}, kMissing},
        CircleCase{kBasic, 0, kDeg, {"1E200"}, {}, kTooLarge}));

INSTANTIATE_TEST_SUITE_P(
    SectorAndSegment, CircleCalculators,
    ::testing::Values(
        CircleCase{kSector, 0, kDeg, {"1", "90"}, {"1.5707963268", "0.7853981634", "0.2853981634"}, ""},
        CircleCase{kSector, 0, kDeg, {"1", "180"}, {"3.1415926536", "1.5707963268", "1.5707963268"}, ""},
        // Beyond a half turn the triangle is added to the sector.
        CircleCase{kSector, 0, kDeg, {"1", "270"}, {"4.7123889804", "2.3561944902", "2.8561944902"}, ""},
        CircleCase{kSector, 0, kDeg, {"2", "360"}, {"12.5663706144", "12.5663706144", "12.5663706144"}, ""},
        // In radians the first form always applies; the sine's sign still gives the right segment.
        CircleCase{kSector, 0, kRad, {"1", "3.14159265358979"}, {"3.1415926536", "1.5707963268", "1.5707963268"}, ""},
        CircleCase{kSector, 0, kRad, {"1", "4.71238898038469"}, {"4.7123889804", "2.3561944902", "2.8561944902"}, ""},
        CircleCase{kSector, 0, kDeg, {"1", "400"}, {}, kDegreeRange},
        CircleCase{kSector, 0, kRad, {"1", "7"}, {}, kRadianRange},
        CircleCase{kSector, 0, kDeg, {"1", "0"}, {}, kNonPositive},
        CircleCase{kSector, 0, kDeg, {"-1", "400"}, {}, kNonPositive},  // before the angle check
        CircleCase{kSector, 0, kDeg, {"-1", "x"}, {}, kMissing},        // both read before any test
        CircleCase{kSector, 0, kDeg, {"1E300", "400"}, {}, kTooLarge}));  // the sector overflows first

INSTANTIATE_TEST_SUITE_P(
    SegmentByHeight, CircleCalculators,  // inputs: radius, height
    ::testing::Values(
        CircleCase{kHeight, 0, kDeg, {"1", "2"}, {"3.1415926536"}, ""},  // the height equal to the diameter
        CircleCase{kHeight, 0, kDeg, {"1", "1"}, {"1.5707963268"}, ""},
        CircleCase{kHeight, 0, kDeg, {"10", "9"}, {"137.1130161923"}, ""},
        CircleCase{kHeight, 0, kDeg, {"10", "11"}, {"177.0462491667"}, ""},  // together the whole circle
        CircleCase{kHeight, 0, kDeg, {"1", "2.0000001"}, {}, kDivision},
        CircleCase{kHeight, 0, kDeg, {"0", "1"}, {}, kNonPositive},
        CircleCase{kHeight, 0, kDeg, {"1E400", ""}, {}, kMissing},  // the height is read first
        CircleCase{kHeight, 0, kDeg, {"1E200", "1E200"}, {}, kTooLarge}));

INSTANTIATE_TEST_SUITE_P(
    EllipseArea, CircleCalculators,
    ::testing::Values(CircleCase{kEllipse, 0, kDeg, {"2", "3"}, {"18,8495559215"}, "", ","},
                      CircleCase{kEllipse, 0, kDeg, {"2", "0"}, {}, kNonPositive},
                      CircleCase{kEllipse, 0, kDeg, {"", "3"}, {}, kMissing},
                      CircleCase{kEllipse, 0, kDeg, {"1E200", "1E200"}, {}, kTooLarge}));

INSTANTIATE_TEST_SUITE_P(
    TriangleCircles, CircleCalculators,
    ::testing::Values(
        CircleCase{kTriangle, 0, kDeg, {"3", "4", "5"}, {"1", "2.5"}, ""},
        CircleCase{kTriangle, 0, kDeg, {"1", "1", "1"}, {"0.2886751346", "0.5773502692"}, ""},
        CircleCase{kTriangle, 0, kDeg, {"1", "2", "3"}, {}, kDivision},  // flat
        CircleCase{kTriangle, 0, kDeg, {"1", "2", "4"}, {}, kInvalid},   // no triangle
        // Flat as typed, though the half perimeter carries rounding noise either way.
        CircleCase{kTriangle, 0, kDeg, {"0.1", "0.2", "0.3"}, {}, kDivision},
        CircleCase{kTriangle, 0, kDeg, {"0,3", "0,6", "0,9"}, {}, kDivision, ","},
        CircleCase{kTriangle, 0, kDeg, {"3", "-4", "5"}, {}, kNonPositive},
        CircleCase{kTriangle, 0, kDeg, {"1E200", "1E200", "1E200"}, {}, kTooLarge}));

INSTANTIATE_TEST_SUITE_P(
    PolygonsOfCircle, CircleCalculators,  // inputs: radius, vertex count
    ::testing::Values(
        CircleCase{kPolygons, 0, kDeg, {"1", "4"}, {"1.4142135624", "2"}, ""},
        CircleCase{kPolygons, 0, kDeg, {"1", "6"}, {"1", "1.1547005384"}, ""},
        CircleCase{kPolygons, 0, kDeg, {"1", "3"}, {"1.7320508076", "3.4641016151"}, ""},
        CircleCase{kPolygons, 0, kDeg, {"1", "1E20"}, {"0", "0"}, ""},  // a huge count is whole
        CircleCase{kPolygons, 0, kDeg, {"1", "2"}, {}, kFewSides},
        CircleCase{kPolygons, 0, kDeg, {"1", "1.5"}, {}, kFewSides},
        CircleCase{kPolygons, 0, kDeg, {"1", "3,5"}, {}, kNotWhole, ","},
        CircleCase{kPolygons, 0, kDeg, {"1", "0"}, {}, kNonPositive},
        CircleCase{kPolygons, 0, kDeg, {"x", "0"}, {}, kMissing},
        CircleCase{kPolygons, 0, kDeg, {"1", "1E308"}, {}, kTooLarge}));

INSTANTIATE_TEST_SUITE_P(
    CirclesOfPolygon, CircleCalculators,  // inputs: side, vertex count
    ::testing::Values(
        CircleCase{kCircles, 0, kDeg, {"2", "4"}, {"1", "1.4142135624"}, ""},
        CircleCase{kCircles, 0, kDeg, {"1", "3"}, {"0.2886751346", "0.5773502692"}, ""},
        CircleCase{kCircles, 0, kDeg, {"-1", "2"}, {}, kNonPositive},  // before the vertex checks
        CircleCase{kCircles, 0, kDeg, {"1", "2"}, {}, kFewSides},
        CircleCase{kCircles, 0, kDeg, {"1", "4.5"}, {}, kNotWhole},
        CircleCase{kCircles, 0, kDeg, {"1", "1E308"}, {}, kTooLarge}));

// Answers are written only at the end, so a fault leaves every field as it was;
// the clipboard gets each answer with its caption.
TEST(CircleClipboard, CaptionedLinesInAnswerOrder)
{
    struct Copy {
        CircleCase run;
        std::string text;
    };
    const std::vector<Copy> copies{
        {{kBasic, 0, kDeg, {"1"}, {}, ""}, "Pinta-ala: 3.1415926536\r\nPiiri: 6.2831853072"},
        {{kBasic, 1, kDeg, {"3.14159265358979"}, {}, ""}, "Säde: 1\r\nPiiri: 6.2831853072"},
        {{kBasic, 2, kDeg, {"6,28318530717958"}, {}, "", ","}, "Pinta-ala: 3,1415926536\r\nSäde: 1"},
        {{kSector, 0, kDeg, {"1", "180"}, {}, ""},
         "Kaaren pituus: 3.1415926536\r\nSektorin pinta-ala: 1.5707963268\r\nSegmentin pinta-ala: 1.5707963268"},
        {{kHeight, 0, kDeg, {"1", "1"}, {}, ""}, "1.5707963268"},
        {{kEllipse, 0, kDeg, {"2", "3"}, {}, "", ","}, "18,8495559215"},
        {{kTriangle, 0, kDeg, {"3", "4", "5"}, {}, "", ","}, "Sisään piirretty ympyrä: 1\r\nYmpäri piirretty ympyrä: 2,5"},
        {{kPolygons, 0, kDeg, {"1", "4"}, {}, ""}, "Sivu a: 1.4142135624\r\nSivu A: 2"},
        {{kCircles, 0, kDeg, {"2", "4"}, {}, ""}, "Säde r: 1\r\nSäde R: 1.4142135624"},
    };
    for (const Copy& c : copies) {
        SCOPED_TRACE(c.run);
        EXPECT_EQ(RunCase(c.run).clipboard, c.text);
    }
}

}  // namespace
}  // namespace kolvanti::circle_tests
