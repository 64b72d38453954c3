#pragma once

#include <string>
#include <vector>

#include "calculators/description.h"

namespace kolvanti {

// The pages of frmMonikulmiot, in tab order.
std::vector<Calculator> PolygonCalculators();

namespace polygons {

// Compute functions of the pages, one per calculate button.
void Parallelogram(Run& r);
void Trapezoid(Run& r);
void Quadrilateral(Run& r);
void RegularPolygon(Run& r);

// Their figures to scale (polygons_figures.cpp).
Scene ParallelogramFigure(const FigureInput& in);
Scene TrapezoidFigure(const FigureInput& in);
Scene QuadrilateralFigure(const FigureInput& in);
Scene RegularPolygonFigure(const FigureInput& in);

// A regular polygon's vertex count is whole and at least 3; the run ends with
// the message otherwise. The circles window checks its polygons the same way.
void RequireVertexCount(Run& r, Real n);

// The messages of that check, for the pages that make it.
std::vector<DeclaredMessage> VertexCountMessages(const std::string& sizeField, const std::string& countField);

}  // namespace polygons
}  // namespace kolvanti
