#pragma once

#include <vector>

#include "calculators/description.h"

namespace kolvanti {

// The pages of frmMonitahokkaat, in tab order.
std::vector<Calculator> PolyhedronCalculators();

namespace polyhedra {

// Compute functions of the pages, one per calculate button.
void Tetrahedron(Run& r);
void Hexahedron(Run& r);
void Octahedron(Run& r);
void Dodecahedron(Run& r);
void Icosahedron(Run& r);

}  // namespace polyhedra
}  // namespace kolvanti
