#pragma once

// Answer helpers the compute functions of every window share: rounding as an
// answer is shown, writing and copying, and the clipboard's line texts.
#include <string>
#include <string_view>
#include <vector>

#include "calculators/run.h"

namespace kolvanti {

// Writes the rounded answer and hands the same number to the clipboard.
void AnswerAndCopy(Run& r, std::string_view field, const Real& value);

// Hands the lines to the clipboard joined by CR LF.
void CopyLines(Run& r, const std::vector<std::string>& lines);

// One clipboard line: a caption ("Pinta-ala: ") and an already rounded answer.
struct CaptionedValue {
    std::string caption;
    Real value;
};

// Hands the answers to the clipboard as caption-and-value lines.
void CopyCaptioned(Run& r, const std::vector<CaptionedValue>& lines);

}  // namespace kolvanti
