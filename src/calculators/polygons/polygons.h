#pragma once

#include <vector>

#include "calculators/calculator.h"

namespace kolvanti {

// The pages of frmMonikulmiot, in tab order.
std::vector<Calculator> PolygonCalculators();

namespace polygons {

// Compute functions of the pages, one per calculate button.
void Parallelogram(Run& r);
void Trapezoid(Run& r);
void Quadrilateral(Run& r);
void RegularPolygon(Run& r);

}  // namespace polygons
}  // namespace kolvanti
