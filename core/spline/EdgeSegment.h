#pragma once
#include <cstddef>
#include <vector>

namespace quilbo::spline {

// A piece of a coefficient table between absorption edges.
struct EdgeSegment {
  float upperEnergyKeV = 0.0f;  // the energy of its last row
  std::size_t pointCount = 0;
  std::size_t firstRow = 0;     // 0-based index of its first row
};

// Splits a table, given its energies in file order, at every absorption edge (two
// consecutive rows with exactly the same energy): the row below an edge closes one
// segment and the row above it opens the next. Rows at 1, 2, 3, 3, 4, 5 keV give rows
// 0-2 (upper energy 3) and rows 3-5 (upper energy 5). An empty table gives no segment.
std::vector<EdgeSegment> splitAtEdges(const std::vector<float>& energiesKeV);

}  // namespace quilbo::spline
