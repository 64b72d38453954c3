#pragma once

#include <vector>

#include "calculators/description.h"

namespace kolvanti {

// The pages of frmAvaruus, in tab order.
std::vector<Calculator> SolidCalculators();

namespace solids {

// Compute functions of the pages, one per calculate button.
void Cube(Run& r);
void Cuboid(Run& r);
void Cylinder(Run& r);
void Cone(Run& r);
void Frustum(Run& r);
void Sphere(Run& r);
void SphericalSegment(Run& r);
void SphericalSector(Run& r);
void Ellipsoid(Run& r);
void Paraboloid(Run& r);

}  // namespace solids
}  // namespace kolvanti
