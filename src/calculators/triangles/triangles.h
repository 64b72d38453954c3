#pragma once

#include <vector>

#include "calculators/description.h"

namespace kolvanti {

// The seven pages of frmKolmiot, in tab order.
std::vector<Calculator> TriangleCalculators();

namespace triangles {

// Compute functions of the pages, one per calculate button.
void Pythagoras(Run& r);
void CosineLaw(Run& r);
void SineLaw(Run& r);
void TriangleArea(Run& r);
void EquilateralArea(Run& r);
void LegOrAngle(Run& r);
void BisectorAndMedian(Run& r);

}  // namespace triangles
}  // namespace kolvanti
