// Worked solutions of the analytic geometry pages.
#include "calculators/worked_tables.h"

namespace kolvanti {

WorkedTable AnalyticGeometryWorked()
{
    return {};
}

}  // namespace kolvanti
