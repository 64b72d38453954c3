#pragma once

#include <map>
#include <string>
#include <vector>

#include "calculators/calculator.h"

namespace kolvanti {

// Small helpers that every subject uses to describe its pages as data.

// A field and its caption label named after the same stem: "txt" + stem, "lbl" + stem.
FieldSpec Field(const std::string& stem, std::string caption);

CalculatorSpec Page(std::string window, int tab, std::string tabCaption, std::string button, std::string buttonCaption);

// One option of a page: its caption, the captions that differ from the page's
// defaults (labels or the button), and the input fields it hides (they get the placeholder).
struct ModeData {
    std::string caption;
    std::map<std::string, std::string> captions;
    std::vector<std::string> hidden;
};

// Gives the page its option array and modes. Each mode carries the page's whole
// state (every caption, the rows that can hide, the button), so selecting it
// restores the page whatever came before.
void SetModes(CalculatorSpec& page, std::string optionArray, int frame, std::string frameCaption,
              const std::vector<ModeData>& modes);

void SetFormula(CalculatorSpec& page, int frame, std::string caption, std::vector<std::string> lines,
                std::string figure);

void SetExplanation(CalculatorSpec& page, int frame, std::vector<std::string> lines);

} // namespace kolvanti
