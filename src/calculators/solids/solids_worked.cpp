// Worked solutions of the solids pages.
#include "calculators/worked_tables.h"

namespace kolvanti {

WorkedTable SolidWorked()
{
    return {};
}

}  // namespace kolvanti
