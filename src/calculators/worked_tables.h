#pragma once

// The solution templates of each subject, by page id ("frmKolmiot.cmdPythagoraanLause").
#include <string>
#include <utility>
#include <vector>

#include "calculators/worked_case.h"

namespace kolvanti {

using WorkedTable = std::vector<std::pair<std::string, std::vector<WorkedCase>>>;

// AB, AC and AB × AC of points A, B and C from the fields of their coordinates
// (x and y only: points of the plane), for the pages that decide whether the
// points are on one line, ending in the page's verdict.
std::vector<std::string> CrossProductLines(const std::vector<std::string>& a, const std::vector<std::string>& b,
                                           const std::vector<std::string>& c, const std::string& verdict);
// The verdict's beginning, with the marker the run records for it.
inline constexpr const char* kCrossIsZero = "[?AB × AC = 0]\\vec{AB} × \\vec{AC} = \\vec{0}";
inline constexpr const char* kCrossIsNotZero = "[?AB × AC ≠ 0]\\vec{AB} × \\vec{AC} \\neq \\vec{0}";

WorkedTable TriangleWorked();
WorkedTable CircleWorked();
WorkedTable PolygonWorked();
WorkedTable AnalyticGeometryWorked();
WorkedTable SolidWorked();
WorkedTable PolyhedronWorked();
WorkedTable VectorWorked();
WorkedTable FunctionWorked();

}  // namespace kolvanti
