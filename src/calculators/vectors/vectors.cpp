#include "calculators/vectors/vectors.h"

namespace kolvanti {

std::vector<Calculator> VectorCalculators() { return {}; }

}  // namespace kolvanti
