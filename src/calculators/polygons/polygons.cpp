#include "calculators/polygons/polygons.h"

namespace kolvanti {

std::vector<Calculator> PolygonCalculators() { return {}; }

}  // namespace kolvanti
