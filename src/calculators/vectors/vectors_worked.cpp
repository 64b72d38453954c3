// Worked solutions of the vectors pages.
#include "calculators/worked_tables.h"

namespace kolvanti {

WorkedTable VectorWorked()
{
    return {};
}

}  // namespace kolvanti
