#include "calculators/circles/circles.h"

namespace kolvanti {

std::vector<Calculator> CircleCalculators() { return {}; }

}  // namespace kolvanti
