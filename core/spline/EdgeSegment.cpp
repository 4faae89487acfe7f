/*
 * Counts the rows since the last edge, closing a segment at each edge, and afterwards sets each
 * segment's first row from the counts of the segments before it.
 */
#include "spline/EdgeSegment.h"

namespace quilbo::spline {

std::vector<EdgeSegment> splitAtEdges(const std::vector<float>& energiesKeV) {
  std::vector<EdgeSegment> segments;
  const std::size_t rows = energiesKeV.size();
  if (rows == 0) return segments;
  std::size_t counter = 1;
  for (std::size_t i = 0; i + 1 < rows; ++i) {
    // Resetting to 0 before the increment below makes the row above the edge count as 1 in the new
    // segment.
    if (energiesKeV[i + 1] == energiesKeV[i]) {
      segments.push_back({energiesKeV[i], counter, 0});
      counter = 0;
    }
    ++counter;
  }
  segments.push_back({energiesKeV[rows - 1], counter, 0});
  for (std::size_t s = 1; s < segments.size(); ++s) {
    segments[s].firstRow = segments[s - 1].firstRow + segments[s - 1].pointCount;
  }
  return segments;
}

}  // namespace quilbo::spline
