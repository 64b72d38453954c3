#pragma once

#include "page_runs.h"

namespace kolvanti::solid_tests {

using namespace kolvanti::testing;

inline constexpr char kWindow[] = "frmAvaruus";

// One calculation of a solids page: inputs in the page's field order, and either
// the answer texts in answer order or the one message it must show. No angle is
// typed here; a single answer goes to the clipboard as it is shown.
struct SolidRow {
    std::string button;
    int mode = 0;
    std::vector<std::string> inputs;
    std::vector<std::string> answers;
    std::string message;
    std::string decimalSign = ",";
};

struct SolidCase : PageCase {
    explicit SolidCase(SolidRow row)
        : PageCase{kWindow,
                   std::move(row.button),
                   row.mode,
                   kDeg,
                   std::move(row.inputs),
                   std::move(row.answers),
                   ErrorUnlessEmpty(row.message),
                   std::nullopt,
                   std::move(row.decimalSign)}
    {
    }
};

inline const Calculator& SolidCalculator(const std::string& button) { return CalculatorOf(kWindow, button); }

} // namespace kolvanti::solid_tests
