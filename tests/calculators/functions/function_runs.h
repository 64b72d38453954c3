#pragma once

#include "page_runs.h"

namespace kolvanti::function_tests {

using namespace kolvanti::testing;

inline constexpr char kWindow[] = "frmFunktiot";

// One press of a calculate button: inputs in the page's field order, and either
// the texts written into the answer fields (in answer order) with the clipboard
// text, or the one message shown (an answer may come as a message too).
struct FunctionCase : PageCase {
    FunctionCase(std::string button, std::vector<std::string> inputs, std::vector<std::string> answers = {},
                 std::string clipboard = "", Message message = {}, std::string decimalSign = ",")
        : PageCase{kWindow, std::move(button), 0, kDeg, std::move(inputs), std::move(answers), std::move(message),
                   std::move(clipboard), std::move(decimalSign)}
    {
        copied = Copied::CaseText;
    }
};

inline const Calculator& FunctionCalculator(const std::string& button) { return CalculatorOf(kWindow, button); }

} // namespace kolvanti::function_tests
