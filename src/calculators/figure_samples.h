#pragma once

// Inputs that show each figure drawn to scale as a student would usually see it
// and at its extremes (a thin shape, huge numbers): the screenshots picture
// them and the tests lay out their labels.
#include <string>
#include <vector>

#include "calculators/run.h"

namespace kolvanti {

struct FigureSample {
    std::string page;  // "frmKolmiot.cmdPythagoraanLause"
    std::string name;  // "typical", "thin", "large", …
    std::vector<std::string> inputs;  // typed into the page's inputs in order
    int mode = 0;
};

const std::vector<FigureSample>& FigureSamples();

// What the page reads after the mode is chosen and the texts are typed: a
// field the mode hides holds the placeholder, as in the window.
Inputs SampleInputs(const Calculator& page, const FigureSample& sample, const NumberFormat& format);

}  // namespace kolvanti
