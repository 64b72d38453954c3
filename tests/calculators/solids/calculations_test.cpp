// Answers and messages of the ten solid pages.
#include "solid_runs.h"

namespace kolvanti::solid_tests {
namespace {

class SolidCalculations : public ::testing::TestWithParam<SolidCase> {};

TEST_P(SolidCalculations, AnswersOrMessage) { ExpectCase(GetParam()); }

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

INSTANTIATE_TEST_SUITE_P(
    CubeAndCuboid, SolidCalculations,
    ::testing::Values(
        SolidCase{kCube, 0, {"1"}, {"1,4142135624", "1,7320508076", "6", "1"}, ""},
        SolidCase{kCube, 0, {"1.5"}, {"2.1213203436", "2.5980762114", "13.5", "3.375"}, "", "."},
        SolidCase{kCube, 0, {"0"}, {}, kNonPositive},
        SolidCase{kCube, 0, {"-2"}, {}, kNonPositive},
        SolidCase{kCube, 0, {""}, {}, kMissing},
        SolidCase{kCube, 0, {"1E103"}, {}, kTooLarge},  // only the volume overflows
        // The volume is finite but its rounding is not: no answer may be written before.
        SolidCase{kCube, 0, {"5.6438030941223618e102"}, {}, kTooLarge, "."},
        SolidCase{kBox, 0, {"3", "4", "12"}, {"13", "192", "144"}, ""},
        SolidCase{kBox, 0, {"0,1", "0,2", "0,3"}, {"0,3741657387", "0,22", "0,006"}, ""},
        SolidCase{kBox, 0, {"3", "0", "4"}, {}, kNonPositive},
        SolidCase{kBox, 0, {"3", "-4", "x"}, {}, kMissing},  // every field is read before any test
        SolidCase{kBox, 0, {"1E200", "1", "1"}, {}, kTooLarge}));

// Cylinder inputs: radius (or base area), height.
INSTANTIATE_TEST_SUITE_P(
    Cylinder, SolidCalculations,
    ::testing::Values(SolidCase{kCyl, 0, {"1", "1"}, {"6,2831853072", "12,5663706144", "3,1415926536"}, ""},
                      SolidCase{kCyl, 1, {"5", "2"}, {"10"}, ""},
                      SolidCase{kCyl, 0, {"1E200", "1E100"}, {}, kTooLarge},  // the total area overflows last
                      SolidCase{kCyl, 1, {"0", "2"}, {}, kNonPositive},
                      SolidCase{kCyl, 0, {"1", ""}, {}, kMissing}));

// Cone inputs: height, radius (or base area), slant height.
INSTANTIATE_TEST_SUITE_P(
    Cone, SolidCalculations,
    ::testing::Values(
        SolidCase{kCone, 0, {"4", "3", "5"}, {"47,1238898038", "37,6991118431"}, ""},
        // Only the triangle inequalities are checked: s = 6 is used as typed.
        SolidCase{kCone, 0, {"4", "3", "6"}, {"56,5486677646", "37,6991118431"}, ""},
        SolidCase{kCone, 0, {"3", "1", "2,000001"}, {"6,2831884488", "3,1415926536"}, ""},
        SolidCase{kCone, 0, {"4", "3", "7"}, {}, kImpossible},  // r + h = s
        SolidCase{kCone, 0, {"7", "3", "4"}, {}, kImpossible},  // r + s = h
        SolidCase{kCone, 0, {"3", "7", "4"}, {}, kImpossible},  // s + h = r
        // The same flat triangles in decimals, whose sums carry rounding noise.
        SolidCase{kCone, 0, {"0,3", "0,1", "0,2"}, {}, kImpossible},
        SolidCase{kCone, 0, {"0,2", "0,3", "0,1"}, {}, kImpossible},
        SolidCase{kCone, 0, {"0,2", "0,1", "0,3"}, {}, kImpossible},
        SolidCase{kCone, 0, {"1E308", "1E308", "1E308"}, {}, kTooLarge},
        SolidCase{kCone, 0, {"-1", "x", "3"}, {}, kMissing},
        SolidCase{kCone, 1, {"2", "6", "18101984"}, {"4"}, ""},
        // The triangle test belongs to the right circular cone only.
        SolidCase{kCone, 1, {"2", "6", "1"}, {"4"}, ""},
        SolidCase{kCone, 1, {"2", "6", "-1"}, {}, kNonPositive},
        SolidCase{kCone, 1, {"2", "6", "abc"}, {}, kMissing}));

// Frustum inputs: height, then two radii (or two base areas).
INSTANTIATE_TEST_SUITE_P(
    Frustum, SolidCalculations,
    ::testing::Values(SolidCase{kFrus, 0, {"3", "1", "2"}, {"21,9911485751"}, ""},
                      SolidCase{kFrus, 0, {"3", "2", "1"}, {"21,9911485751"}, ""},
                      SolidCase{kFrus, 0, {"2", "1", "1"}, {"6,2831853072"}, ""},  // equal radii: a cylinder
                      SolidCase{kFrus, 1, {"3", "1", "4"}, {"7"}, ""},
                      SolidCase{kFrus, 1, {"3", "0", "4"}, {}, kNonPositive},
                      SolidCase{kFrus, 0, {"1E300", "1E300", "1"}, {}, kTooLarge}));

// Sphere, segment and sector inputs: radius, then height.
INSTANTIATE_TEST_SUITE_P(
    Spheres, SolidCalculations,
    ::testing::Values(SolidCase{kBall, 0, {"1"}, {"12,5663706144", "4,1887902048"}, ""},
                      SolidCase{kBall, 0, {"-1"}, {}, kNonPositive},
                      SolidCase{kBall, 0, {"1E103"}, {}, kTooLarge},
                      SolidCase{kSeg, 0, {"1", "2"}, {"12,5663706144", "4,1887902048"}, ""},  // the whole sphere
                      SolidCase{kSeg, 0, {"1", "1"}, {"6,2831853072", "2,0943951024"}, ""},
                      SolidCase{kSeg, 0, {"1", "2,0000001"}, {}, kImpossible},
                      SolidCase{kSeg, 0, {"1", "-3"}, {}, kNonPositive},  // positivity is tested first
                      SolidCase{kSeg, 0, {"1E308", "1"}, {}, kTooLarge},
                      SolidCase{kSect, 0, {"3", "1"}, {"18,8495559215"}, ""},
                      SolidCase{kSect, 0, {"1", "2"}, {"4,1887902048"}, ""},
                      SolidCase{kSect, 0, {"1", "2,0000001"}, {}, kImpossible},
                      SolidCase{kSect, 0, {"0", "1"}, {}, kNonPositive}));

// Ellipsoid inputs: semi-axes a and b; paraboloid: radius, height.
INSTANTIATE_TEST_SUITE_P(
    Revolution, SolidCalculations,
    ::testing::Values(SolidCase{kEll, 0, {"2", "1"}, {"8,3775804096"}, ""},
                      SolidCase{kEll, 1, {"2", "1"}, {"16,7551608191"}, ""},
                      SolidCase{kEll, 0, {"1E200", "1"}, {"4,18879020478639E+200"}, ""},
                      SolidCase{kEll, 1, {"1E200", "1"}, {}, kTooLarge},  // now a is squared
                      SolidCase{kEll, 0, {"2", ""}, {}, kMissing},
                      SolidCase{kPar, 0, {"2", "3"}, {"18,8495559215"}, ""},
                      SolidCase{kPar, 0, {"2", "0"}, {}, kNonPositive}));

TEST(SolidClipboard, SeveralAnswersGoAsCaptionedLines)
{
    const std::vector<std::pair<SolidCase, std::string>> cases{
        // The space diagonal is d, as on the page.
        {{kCube, 0, {"1"}, {}, ""},
         "Lävistäjä a: 1,4142135624\r\nLävistäjä d: 1,7320508076\r\nPinta-ala: 6\r\nTilavuus: 1"},
        {{kBox, 0, {"3", "4", "12"}, {}, ""}, "Lävistäjä: 13\r\nPinta-ala: 192\r\nTilavuus: 144"},
        {{kCyl, 0, {"1", "1"}, {}, ""},
         "Pinta-ala (vaippa): 6,2831853072\r\nPinta-ala (kok): 12,5663706144\r\nTilavuus: 3,1415926536"},
        {{kCone, 0, {"4", "3", "5"}, {}, ""}, "Pinta-ala: 47,1238898038\r\nTilavuus: 37,6991118431"},
        {{kBall, 0, {"1"}, {}, ""}, "Pinta-ala: 12,5663706144\r\nTilavuus: 4,1887902048"},
        {{kSeg, 0, {"1", "1"}, {}, ""}, "Pinta-ala: 6,2831853072\r\nTilavuus: 2,0943951024"},
    };
    for (const auto& [c, text] : cases) EXPECT_EQ(RunCase(c).clipboard, text) << c;
}

}  // namespace
}  // namespace kolvanti::solid_tests
