#pragma once

#include <vector>

#include "calculators/calculator.h"

namespace kolvanti {

// The pages of frmAnalyyttinenGeometria, in tab order.
std::vector<Calculator> AnalyticGeometryCalculators();

}  // namespace kolvanti
