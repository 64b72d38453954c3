#include "calculators/solids/solids.h"

namespace kolvanti {

std::vector<Calculator> SolidCalculators() { return {}; }

}  // namespace kolvanti
