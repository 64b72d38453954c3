#pragma once

#include "page_runs.h"

namespace kolvanti::triangle_tests {

using namespace kolvanti::testing;

inline constexpr char kWindow[] = "frmKolmiot";

// One calculation of a triangles page: inputs in the page's field order, and
// either the answer texts in answer order or the one message it must show. A
// single answer goes to the clipboard as it is shown.
using TriangleCase = UnitCase<kWindow>;

inline const Calculator& TriangleCalculator(const std::string& button) { return CalculatorOf(kWindow, button); }

}  // namespace kolvanti::triangle_tests
