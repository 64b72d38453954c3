#pragma once

#include <vector>

#include "calculators/calculator.h"

namespace kolvanti {

// The pages of frmMonitahokkaat, in tab order.
std::vector<Calculator> PolyhedronCalculators();

}  // namespace kolvanti
