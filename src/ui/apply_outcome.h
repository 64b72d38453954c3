#pragma once

// Puts what a run or a mode switch decided onto the widgets of a page.
#include <QWidget>
#include <string>
#include <vector>

#include "calculators/run.h"

namespace kolvanti {

// Marks a field's cell that it shares with its angle unit: the cell hides with the field.
inline constexpr const char* kUnitCell = "unitCell";

// Screen readers say the formula as text.
void DescribeFormula(QWidget& view, const std::vector<std::string>& lines);

// Puts an outcome's field texts and caption/visibility changes on the controls
// of `page`, found by objectName; a name the page does not have is looked up in
// `window` (a page may empty another page's answer), else skipped. A run's
// figure to scale replaces the fixed one.
void ApplyOutcome(QWidget& page, const Outcome& outcome, QWidget* window = nullptr);

}  // namespace kolvanti
