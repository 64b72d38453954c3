#pragma once

#include <vector>

#include "calculators/calculator.h"

namespace kolvanti {

// The pages of frmYmpyrat, in tab order.
std::vector<Calculator> CircleCalculators();

}  // namespace kolvanti
