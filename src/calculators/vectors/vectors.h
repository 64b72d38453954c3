#pragma once

#include <vector>

#include "calculators/description.h"

namespace kolvanti {

// The pages of frmVektorit, in tab order.
std::vector<Calculator> VectorCalculators();

namespace vectors {

// Compute functions of the pages, one per calculate button.
void Length(Run& r);
void Angle(Run& r);
void PointInPlane(Run& r);
void PointsOnLine(Run& r);

}  // namespace vectors
}  // namespace kolvanti
