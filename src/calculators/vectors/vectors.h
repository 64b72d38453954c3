#pragma once

#include <vector>

#include "calculators/calculator.h"

namespace kolvanti {

// The pages of frmVektorit, in tab order.
std::vector<Calculator> VectorCalculators();

}  // namespace kolvanti
