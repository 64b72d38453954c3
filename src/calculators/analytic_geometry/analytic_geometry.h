#pragma once

#include <vector>

#include "calculators/description.h"

namespace kolvanti {

// The pages of frmAnalyyttinenGeometria, in tab order.
std::vector<Calculator> AnalyticGeometryCalculators();

namespace analytic {

// Compute functions of the pages, one per calculate button.
void Line(Run& r);
void AngleBetweenLines(Run& r);
void PointLineDistance(Run& r);
void Parabola(Run& r);
void Ellipse(Run& r);
void EllipseTangents(Run& r);
void LineInSpace(Run& r);
void PlaneThroughPoints(Run& r);
void PointPlaneDistance(Run& r);
void AngleBetweenPlanes(Run& r);

// Figures of the plane pages (analytic_figures.cpp).
Scene LineFigure(const FigureInput& in);
Scene AngleBetweenLinesFigure(const FigureInput& in);
Scene PointLineFigure(const FigureInput& in);
Scene ParabolaFigure(const FigureInput& in);
Scene EllipseFigure(const FigureInput& in);
Scene EllipseTangentsFigure(const FigureInput& in);

} // namespace analytic
} // namespace kolvanti
