#include "calculators/polyhedra/polyhedra.h"

namespace kolvanti {

std::vector<Calculator> PolyhedronCalculators() { return {}; }

}  // namespace kolvanti
