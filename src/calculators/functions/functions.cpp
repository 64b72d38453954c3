#include "calculators/functions/functions.h"

namespace kolvanti {

std::vector<Calculator> FunctionCalculators() { return {}; }

}  // namespace kolvanti
