#pragma once

#include <vector>

#include "calculators/description.h"

namespace kolvanti {

// The pages of frmYmpyrat, in tab order.
std::vector<Calculator> CircleCalculators();

namespace circles {

// Compute functions of the pages, one per calculate button.
void BasicCircle(Run& r);
void SectorAndSegment(Run& r);
void SegmentByHeight(Run& r);
void EllipseArea(Run& r);
void TriangleCircles(Run& r);
void PolygonsOfCircle(Run& r);
void CirclesOfPolygon(Run& r);

// Their figures to scale (circles_figures.cpp).
Scene BasicCircleFigure(const FigureInput& in);
Scene SectorFigure(const FigureInput& in);
Scene SegmentHeightFigure(const FigureInput& in);
Scene EllipseAreaFigure(const FigureInput& in);
Scene TriangleCirclesFigure(const FigureInput& in);
Scene PolygonsOfCircleFigure(const FigureInput& in);
Scene CirclesOfPolygonFigure(const FigureInput& in);

}  // namespace circles
}  // namespace kolvanti
