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

// Graphs of the equations (functions_figures.cpp).
Scene QuadraticFigure(const FigureInput& in);
Scene CubicFigure(const FigureInput& in);
Scene LinearPairFigure(const FigureInput& in);

// Real odd-index root: x^(1/n), mirrored for a negative x.
Real CubeRoot(const Real& x);

} // namespace functions
} // namespace kolvanti
