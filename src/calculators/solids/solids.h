#pragma once

#include <vector>

#include "calculators/calculator.h"

namespace kolvanti {

// The pages of frmAvaruus, in tab order.
std::vector<Calculator> SolidCalculators();

}  // namespace kolvanti
