#pragma once

#include "page_runs.h"

namespace kolvanti::circle_tests {

using namespace kolvanti::testing;

inline const std::string kDivision = "11 Lähtöarvot virheellisiä";  // this window words 11 as invalid input

inline constexpr char kWindow[] = "frmYmpyrat";

// One calculation of a circles page: inputs in the page's field order, and
// either the answer texts in answer order or the one message it must show.
// A success copies some text.
using CircleCase = UnitCase<kWindow, Copied::SomeText>;

inline const Calculator& CircleCalculator(const std::string& button) { return CalculatorOf(kWindow, button); }

}  // namespace kolvanti::circle_tests
