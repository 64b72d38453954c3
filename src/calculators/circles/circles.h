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

}  // namespace circles
}  // namespace kolvanti
