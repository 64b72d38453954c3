#pragma once

// The solution templates of each subject, by page id ("frmKolmiot.cmdPythagoraanLause").
#include <string>
#include <utility>
#include <vector>

#include "calculators/worked_case.h"

namespace kolvanti {

using WorkedTable = std::vector<std::pair<std::string, std::vector<WorkedCase>>>;

WorkedTable TriangleWorked();
WorkedTable CircleWorked();
WorkedTable PolygonWorked();
WorkedTable AnalyticGeometryWorked();
WorkedTable SolidWorked();
WorkedTable PolyhedronWorked();
WorkedTable VectorWorked();
WorkedTable FunctionWorked();

}  // namespace kolvanti
