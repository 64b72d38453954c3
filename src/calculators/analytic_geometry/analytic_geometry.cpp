#include "calculators/analytic_geometry/analytic_geometry.h"

namespace kolvanti {

std::vector<Calculator> AnalyticGeometryCalculators() { return {}; }

}  // namespace kolvanti
