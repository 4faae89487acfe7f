/*
 * Turns a coefficient file, as the attenuation viewer's reader parses it, into single-precision
 * rows for the spline worker, with each energy converted to keV. Rows are gathered in a local
 * vector and handed to `table` only after every point has passed, so a refused file leaves `table`
 * as it was.
 */
#include "spline/CoefficientTable.h"

#include <cmath>

#include "atten/CoefficientFile.h"
#include "text/FileRefusal.h"

namespace quilbo::spline {

namespace {

// A positive value that single precision holds as a positive finite number.
bool fitsSinglePrecision(float value) { return value > 0.0f && std::isfinite(value); }

}  // namespace

bool readCoefficientTable(const std::string& path, CoefficientTable& table, std::string* error) {
  const atten::FullReadResult read = atten::readCoefficientFile(path);
  if (read.error != atten::ReadError::None) {
    if (error) *error = atten::readErrorText(read, path);
    return false;
  }
  const atten::DisplayedMaterial& m = read.material;
  const auto refuse = [&](int point, const char* what) {
    if (error) *error = text::FileRefusal(path)
                           .at("point", point, CoefficientTable::lineOf(static_cast<std::size_t>(point - 1)))
                           .has(what);
    return false;
  };

  std::vector<CoefficientRow> rows;
  rows.reserve(static_cast<std::size_t>(m.PointCount));
  // The reader's arrays are read from index 1 to PointCount.
  for (int i = 1; i <= m.PointCount; ++i) {
    CoefficientRow row;
    row.energyMeV = static_cast<float>(m.Energy[i]);
    // MeV to keV, held in single precision: 0.001 MeV becomes exactly 1 keV.
    row.energyKeV = static_cast<float>(static_cast<double>(row.energyMeV) * 1000.0);
    row.coefficient = {static_cast<float>(m.MassAttenuation[i]), static_cast<float>(m.MassEnergyTransfer[i]),
                       static_cast<float>(m.MassEnergyAbsorption[i])};
    if (!fitsSinglePrecision(row.energyKeV) || !fitsSinglePrecision(row.coefficient[0]) ||
        !fitsSinglePrecision(row.coefficient[1]) || !fitsSinglePrecision(row.coefficient[2])) {
      return refuse(i, "a number beyond the range of single precision");
    }
    // Equal energies in the file are kept, since they mark an absorption edge. A pair is refused
    // only when the file holds the energies apart but rounding joins them, because splitAtEdges
    // would take that pair for an edge.
    if (i > 1 && row.energyKeV == rows.back().energyKeV && m.Energy[i] != m.Energy[i - 1]) {
      return refuse(i, "an energy that single precision does not tell apart from the one before it");
    }
    rows.push_back(row);
  }
  // Assigned last, so a refusal above never leaves a half-filled table.
  table.path = path;
  table.rows = std::move(rows);
  return true;
}

}  // namespace quilbo::spline
