#pragma once

#include <vector>

#include "calculators/calculator.h"

namespace kolvanti {

// The pages of frmFunktiot, in tab order.
std::vector<Calculator> FunctionCalculators();

}  // namespace kolvanti
