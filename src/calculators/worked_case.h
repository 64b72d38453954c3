#pragma once

// The solution template of a page: the formula, the numbers put in and the
// result, written in the formula markup with named slots.
#include <optional>
#include <string>
#include <vector>

#include "core/angles.h"

namespace kolvanti {

// Slots: "[name]" is a number the run recorded under that name: a typed input as
// typed (negative ones in brackets, angles with their unit), a noted quantity or
// an answer as shown. "[=name]" puts "=" or "≈" before it, "=" when the shown
// text is the value itself. "[name°]" shows a noted quantity as an angle in the
// user's unit. A case is used when every slot of every line can be filled.
struct WorkedCase {
    int mode = -1;                  // -1: every mode
    bool verdict = false;           // explains a verdict given as a message
    std::optional<AngleUnit> unit;  // only when angles are in this unit
    std::vector<std::string> lines;
};

}  // namespace kolvanti
