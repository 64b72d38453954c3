#pragma once

#include "page_runs.h"

namespace kolvanti::solid_tests {

using namespace kolvanti::testing;

inline constexpr char kWindow[] = "frmAvaruus";

// One calculation of a solids page: inputs in the page's field order, and either
// the answer texts in answer order or the one message it must show. No angle is
// typed here; a single answer goes to the clipboard as it is shown.
struct SolidCase : PageCase {
    SolidCase(std::string button, int mode, std::vector<std::string> inputs, std::vector<std::string> answers,
              const std::string& message, std::string decimalSign = ",")
        : PageCase{kWindow, std::move(button), mode, kDeg, std::move(inputs), std::move(answers),
                   ErrorUnlessEmpty(message), std::nullopt, std::move(decimalSign)}
    {
    }
};

inline const Calculator& SolidCalculator(const std::string& button) { return CalculatorOf(kWindow, button); }

}  // namespace kolvanti::solid_tests
