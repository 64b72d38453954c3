#pragma once

// Fills a page's solution template from what a run recorded.
#include <string>
#include <string_view>
#include <vector>

#include "calculators/run.h"

namespace kolvanti {

// One line of a worked solution in three forms.
struct WorkedLine {
    std::string markup;  // for the formula renderer
    std::string plain;   // for the clipboard and screen readers
    std::string latex;   // for math editors
};

struct WorkedSolution {
    // An input error (bad text, overflow, division by zero) leaves the solution
    // shown before; a result or a verdict replaces it.
    bool keepPrevious = false;
    std::vector<WorkedLine> lines;
};

// The solution of `outcome`, a run of `calculator` on `inputs`.
WorkedSolution FillWorked(const Calculator& calculator, const Outcome& outcome, const Inputs& inputs);

// The lines of one template case, or nothing when a slot has no value.
std::optional<std::vector<WorkedLine>> FillCase(const Calculator& calculator, const WorkedCase& worked,
                                                const Outcome& outcome, const Inputs& inputs);

// The markup of a filled line as plain text ("√(3² + 4²)", "½ab") and as LaTeX.
std::string WorkedPlain(std::string_view markup);
std::string WorkedLatex(std::string_view markup, const NumberFormat& format);

// Lines joined for the clipboard: CR LF between them.
std::string JoinWorked(const std::vector<WorkedLine>& lines, bool latex);

}  // namespace kolvanti

namespace kolvanti {

// An input that a page answers in a mode, with its worked solution: small whole
// numbers first, then seeded random ones. The help shows one; the tests sweep them.
struct WorkedExample {
    Inputs inputs;
    Outcome outcome;
    std::vector<WorkedLine> lines;
};
std::optional<WorkedExample> FindWorkedExample(const Calculator& page, int mode, const NumberFormat& format);

}  // namespace kolvanti
