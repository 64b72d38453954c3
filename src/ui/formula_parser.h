#pragma once

#include <string_view>

#include "ui/formula_boxes.h"

namespace kolvanti::formula {

// Reads one formula line of markup: plain text with \frac{num}{den}, \sqrt{x},
// x^{sup}, x_{sub}, \vec{v} (a bar), \overrightarrow{v} (an arrow), \neq,
// |x| (bars as tall as x) and \cases{eq}{eq}... (equations under a brace).
// Never fails: markup it cannot read is kept as the characters typed.
BoxPtr Parse(std::string_view markup);

}  // namespace kolvanti::formula
