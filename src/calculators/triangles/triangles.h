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

// Their figures to scale (triangles_figures.cpp).
Scene PythagorasFigure(const FigureInput& in);
Scene CosineLawFigure(const FigureInput& in);
Scene SineLawFigure(const FigureInput& in);
Scene TriangleAreaFigure(const FigureInput& in);
Scene EquilateralFigure(const FigureInput& in);
Scene LegFigure(const FigureInput& in);
Scene BisectorFigure(const FigureInput& in);

}  // namespace triangles
}  // namespace kolvanti
