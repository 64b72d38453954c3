#pragma once

#include <string_view>

#include "ui/formula_boxes.h"

namespace kolvanti::formula {

// Sets one formula line of markup (see calculators/formula_markup.h) as boxes.
// Never fails: markup it cannot read is kept as the characters typed.
BoxPtr Parse(std::string_view markup);

}  // namespace kolvanti::formula
