#pragma once

#include <vector>

#include "calculators/description.h"

namespace kolvanti {

// The pages of frmFunktiot, in tab order.
std::vector<Calculator> FunctionCalculators();

namespace functions {

// Compute functions of the pages, one per calculate button.
void PrimeCheck(Run& r);
void Quadratic(Run& r);
void Cubic(Run& r);
void LinearPair(Run& r);
void RangeSum(Run& r);

// Real odd-index root: x^(1/n), mirrored for a negative x.
Real CubeRoot(const Real& x);

} // namespace functions
} // namespace kolvanti
