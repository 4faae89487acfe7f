#pragma once
#include <string>
#include <vector>

#include "RawTables.h"

namespace quilbo::datagen {

// Where a tabulated row stands against the element's absorption edges: at edge
// `edgeIndex` (0-based, ascending) as its below-edge or above-edge row, or at no edge.
struct EdgeSide {
  int edgeIndex = -1;
  bool belowEdge = false;
};

// X, the mean fluorescence energy emitted per photo-absorption, from xraylib: the sum over
// the single transition lines of the cascade fluorescence line cross section times the
// line energy, divided by the total photo-absorption cross section. Held constant above
// the highest energy xraylib tabulates for the element.
class Fluorescence {
 public:
  explicit Fluorescence(int z);

  // X in keV for a row at `energyMeV` of a table whose edges are `edges` (the table's own
  // edge energies, XCOM's labels). The energy is moved across xraylib's own edge where
  // xraylib places an edge on the other side of the row than the table does, so that a
  // below-edge row never gets above-edge fluorescence. `moved` tells whether it was.
  double meanEmittedKeV(double energyMeV, EdgeSide side, const std::vector<XcomEdge>& edges,
                        bool* moved = nullptr) const;

  double highestTabulatedKeV() const { return highestKeV_; }

 private:
  double atKeV(double energyKeV) const;

  int z_;
  double highestKeV_ = 0;
  std::vector<int> lines_;  // xraylib line codes summed, composites only where single lines are empty
};

// The xraylib shell code of an XCOM edge label, or -1.
int shellOfLabel(const std::string& label);

}  // namespace quilbo::datagen
