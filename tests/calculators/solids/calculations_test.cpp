// Answers and messages of the ten solid pages.
#include "solid_runs.h"

namespace kolvanti::solid_tests {
namespace {

// Each SolidCase listed in the instantiations below becomes one test of this fixture.
class SolidCalculations : public ::testing::TestWithParam<SolidCase> {};

// ExpectCase runs the case on its page and checks the answers or the message against it.
TEST_P(SolidCalculations, AnswersOrMessage) { ExpectCase(GetParam()); }

// Pages are named by their button. Each case picks its page through one of these names.
const std::string kCube = "cmdKuutio";
const std::string kBox = "cmdSuorakulmainenSarmio";
const std::string kCyl = "cmdLierio";
const std::string kCone = "cmdKartio";
const std::string kFrus = "cmdKatkaistuKartio";
const std::string kBall = "cmdPallo";
const std::string kSeg = "cmdPallosegmentti";
const std::string kSect = "cmdPallosektori";
const std::string kEll = "cmdPyorahdysellipsoidi";
const std::string kPar = "cmdPyorahdysparaboloidi";

// Worked numbers for the cube. Edge 1 gives face diagonal √2, space diagonal √3, area 6a² = 6 and
// volume a³ = 1. Edge 1.5 gives 1.5√2, 1.5√3, 6·2.25 = 13.5 and 3.375. For the box, 3, 4 and 12
// give diagonal √(9+16+144) = 13, area 2(12+36+48) = 192 and volume 144. Answers carry ten
// decimals with trailing zeros dropped, as "6" and "0,22" show. Cases use "," unless they set
// decimalSign, which is why "1.5" sets ".". The box case with 1E200 fails because the area's
// products reach 1E400.
INSTANTIATE_TEST_SUITE_P(
    CubeAndCuboid, SolidCalculations,
    ::testing::Values(
        SolidCase({.button = kCube, .inputs = {"1"}, .answers = {"1,4142135624", "1,7320508076", "6", "1"}}),
        SolidCase({.button = kCube,
                   .inputs = {"1.5"},
                   .answers = {"2.1213203436", "2.5980762114", "13.5", "3.375"},
                   .decimalSign = "."}),
        SolidCase({.button = kCube, .inputs = {"0"}, .answers = {}, .message = kNonPositive}),
        SolidCase({.button = kCube, .inputs = {"-2"}, .answers = {}, .message = kNonPositive}),
        SolidCase({.button = kCube, .inputs = {""}, .answers = {}, .message = kMissing}),
        SolidCase(
            {.button = kCube, .inputs = {"1E103"}, .answers = {}, .message = kTooLarge}), // only the volume overflows
        // The volume is finite but its rounding is not: no answer may be written before.
        SolidCase({.button = kCube,
                   .inputs = {"5.6438030941223618e102"},
                   .answers = {},
                   .message = kTooLarge,
                   .decimalSign = "."}),
        SolidCase({.button = kBox, .inputs = {"3", "4", "12"}, .answers = {"13", "192", "144"}}),
        SolidCase({.button = kBox, .inputs = {"0,1", "0,2", "0,3"}, .answers = {"0,3741657387", "0,22", "0,006"}}),
        SolidCase({.button = kBox, .inputs = {"3", "0", "4"}, .answers = {}, .message = kNonPositive}),
        SolidCase({.button = kBox,
                   .inputs = {"3", "-4", "x"},
                   .answers = {},
                   .message = kMissing}), // every field is read before any test
        SolidCase({.button = kBox, .inputs = {"1E200", "1", "1"}, .answers = {}, .message = kTooLarge})));

// Cylinder inputs: radius (or base area), height.
INSTANTIATE_TEST_SUITE_P(
    Cylinder, SolidCalculations,
    ::testing::Values(
        SolidCase({.button = kCyl, .inputs = {"1", "1"}, .answers = {"6,2831853072", "12,5663706144", "3,1415926536"}}),
        SolidCase({.button = kCyl, .mode = 1, .inputs = {"5", "2"}, .answers = {"10"}}),
        SolidCase({.button = kCyl,
                   .inputs = {"1E200", "1E100"},
                   .answers = {},
                   .message = kTooLarge}), // the total area overflows last
        SolidCase({.button = kCyl, .mode = 1, .inputs = {"0", "2"}, .answers = {}, .message = kNonPositive}),
        SolidCase({.button = kCyl, .inputs = {"1", ""}, .answers = {}, .message = kMissing})));

// Cone inputs: height, radius (or base area), slant height.
INSTANTIATE_TEST_SUITE_P(
    Cone, SolidCalculations,
    ::testing::Values(
        SolidCase({.button = kCone, .inputs = {"4", "3", "5"}, .answers = {"47,1238898038", "37,6991118431"}}),
        // Only the triangle inequalities are checked: s = 6 is used as typed.
        SolidCase({.button = kCone, .inputs = {"4", "3", "6"}, .answers = {"56,5486677646", "37,6991118431"}}),
        SolidCase({.button = kCone, .inputs = {"3", "1", "2,000001"}, .answers = {"6,2831884488", "3,1415926536"}}),
        SolidCase({.button = kCone, .inputs = {"4", "3", "7"}, .answers = {}, .message = kImpossible}), // r + h = s
        SolidCase({.button = kCone, .inputs = {"7", "3", "4"}, .answers = {}, .message = kImpossible}), // r + s = h
        SolidCase({.button = kCone, .inputs = {"3", "7", "4"}, .answers = {}, .message = kImpossible}), // s + h = r
        // The same flat triangles in decimals, whose sums carry rounding noise.
        SolidCase({.button = kCone, .inputs = {"0,3", "0,1", "0,2"}, .answers = {}, .message = kImpossible}),
        SolidCase({.button = kCone, .inputs = {"0,2", "0,3", "0,1"}, .answers = {}, .message = kImpossible}),
        SolidCase({.button = kCone, .inputs = {"0,2", "0,1", "0,3"}, .answers = {}, .message = kImpossible}),
        SolidCase({.button = kCone, .inputs = {"1E308", "1E308", "1E308"}, .answers = {}, .message = kTooLarge}),
        SolidCase({.button = kCone, .inputs = {"-1", "x", "3"}, .answers = {}, .message = kMissing}),
        SolidCase({.button = kCone, .mode = 1, .inputs = {"2", "6", "18101984"}, .answers = {"4"}}),
        // The triangle test belongs to the right circular cone only.
        SolidCase({.button = kCone, .mode = 1, .inputs = {"2", "6", "1"}, .answers = {"4"}}),
        SolidCase({.button = kCone, .mode = 1, .inputs = {"2", "6", "-1"}, .answers = {}, .message = kNonPositive}),
        SolidCase({.button = kCone, .mode = 1, .inputs = {"2", "6", "abc"}, .answers = {}, .message = kMissing})));

// Frustum inputs: height, then two radii (or two base areas).
INSTANTIATE_TEST_SUITE_P(
    Frustum, SolidCalculations,
    ::testing::Values(
        SolidCase({.button = kFrus, .inputs = {"3", "1", "2"}, .answers = {"21,9911485751"}}),
        SolidCase({.button = kFrus, .inputs = {"3", "2", "1"}, .answers = {"21,9911485751"}}),
        SolidCase({.button = kFrus, .inputs = {"2", "1", "1"}, .answers = {"6,2831853072"}}), // equal radii: a cylinder
        SolidCase({.button = kFrus, .mode = 1, .inputs = {"3", "1", "4"}, .answers = {"7"}}),
        SolidCase({.button = kFrus, .mode = 1, .inputs = {"3", "0", "4"}, .answers = {}, .message = kNonPositive}),
        SolidCase({.button = kFrus, .inputs = {"1E300", "1E300", "1"}, .answers = {}, .message = kTooLarge})));

// Sphere, segment and sector inputs: radius, then height.
INSTANTIATE_TEST_SUITE_P(
    Spheres, SolidCalculations,
    ::testing::Values(SolidCase({.button = kBall, .inputs = {"1"}, .answers = {"12,5663706144", "4,1887902048"}}),
                      SolidCase({.button = kBall, .inputs = {"-1"}, .answers = {}, .message = kNonPositive}),
                      SolidCase({.button = kBall, .inputs = {"1E103"}, .answers = {}, .message = kTooLarge}),
                      SolidCase({.button = kSeg,
                                 .inputs = {"1", "2"},
                                 .answers = {"12,5663706144", "4,1887902048"}}), // the whole sphere
                      SolidCase({.button = kSeg, .inputs = {"1", "1"}, .answers = {"6,2831853072", "2,0943951024"}}),
                      SolidCase({.button = kSeg, .inputs = {"1", "2,0000001"}, .answers = {}, .message = kImpossible}),
                      SolidCase({.button = kSeg,
                                 .inputs = {"1", "-3"},
                                 .answers = {},
                                 .message = kNonPositive}), // positivity is tested first
                      SolidCase({.button = kSeg, .inputs = {"1E308", "1"}, .answers = {}, .message = kTooLarge}),
                      SolidCase({.button = kSect, .inputs = {"3", "1"}, .answers = {"18,8495559215"}}),
                      SolidCase({.button = kSect, .inputs = {"1", "2"}, .answers = {"4,1887902048"}}),
                      SolidCase({.button = kSect, .inputs = {"1", "2,0000001"}, .answers = {}, .message = kImpossible}),
                      SolidCase({.button = kSect, .inputs = {"0", "1"}, .answers = {}, .message = kNonPositive})));

// Ellipsoid inputs: semi-axes a and b; paraboloid: radius, height.
INSTANTIATE_TEST_SUITE_P(
    Revolution, SolidCalculations,
    ::testing::Values(SolidCase({.button = kEll, .inputs = {"2", "1"}, .answers = {"8,3775804096"}}),
                      SolidCase({.button = kEll, .mode = 1, .inputs = {"2", "1"}, .answers = {"16,7551608191"}}),
                      SolidCase({.button = kEll, .inputs = {"1E200", "1"}, .answers = {"4,18879020478639E+200"}}),
                      SolidCase({.button = kEll,
                                 .mode = 1,
                                 .inputs = {"1E200", "1"},
                                 .answers = {},
                                 .message = kTooLarge}), // now a is squared
                      SolidCase({.button = kEll, .inputs = {"2", ""}, .answers = {}, .message = kMissing}),
                      SolidCase({.button = kPar, .inputs = {"2", "3"}, .answers = {"18,8495559215"}}),
                      SolidCase({.button = kPar, .inputs = {"2", "0"}, .answers = {}, .message = kNonPositive})));

// A page with several answers copies one line per answer: its caption, ": " and the text as
// written to the field. The lines are joined by "\r\n", with none after the last.
TEST(SolidClipboard, SeveralAnswersGoAsCaptionedLines)
{
    // These inputs repeat cases from the instantiations above, so the copied texts must match the
    // answers those cases expect. The cylinder's two area lines are told apart by their
    // parenthesised qualifiers.
    const std::vector<std::pair<SolidCase, std::string>> cases{
        // The space diagonal is d, as on the page.
        {SolidCase({.button = kCube, .inputs = {"1"}}),
         "Lävistäjä a: 1,4142135624\r\nLävistäjä d: 1,7320508076\r\nPinta-ala: 6\r\nTilavuus: 1"},
        {SolidCase({.button = kBox, .inputs = {"3", "4", "12"}}), "Lävistäjä: 13\r\nPinta-ala: 192\r\nTilavuus: 144"},
        {SolidCase({.button = kCyl, .inputs = {"1", "1"}}),
         "Pinta-ala (vaippa): 6,2831853072\r\nPinta-ala (kok): 12,5663706144\r\nTilavuus: 3,1415926536"},
        {SolidCase({.button = kCone, .inputs = {"4", "3", "5"}}),
         "Pinta-ala: 47,1238898038\r\nTilavuus: 37,6991118431"},
        {SolidCase({.button = kBall, .inputs = {"1"}}), "Pinta-ala: 12,5663706144\r\nTilavuus: 4,1887902048"},
        {SolidCase({.button = kSeg, .inputs = {"1", "1"}}), "Pinta-ala: 6,2831853072\r\nTilavuus: 2,0943951024"},
    };
    // The clipboard is compared with a plain string, so an outcome that copies nothing fails as
    // well.
    for (const auto& [c, text] : cases)
        EXPECT_EQ(RunCase(c).clipboard, text) << c;
}

} // namespace
} // namespace kolvanti::solid_tests
