#pragma once

#include <vector>

#include "calculators/calculator.h"

namespace kolvanti {

// The pages of frmMonikulmiot, in tab order.
std::vector<Calculator> PolygonCalculators();

}  // namespace kolvanti
