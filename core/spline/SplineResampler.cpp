#include "spline/SplineResampler.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "spline/CoefficientCurves.h"
#include "spline/ResampleGrid.h"

namespace quilbo::spline {

bool SplineResampler::resample(const CoefficientTable& table, float upperEnergyKeV,
                               float stepKeV, ResampleResult& result, std::string* error) {
  std::size_t gridCount = 0;
  if (!ResampleGrid::pointCount(upperEnergyKeV, stepKeV, gridCount, error)) return false;
  const std::optional<CoefficientCurves> curves = CoefficientCurves::build(table, error);
  if (!curves) return false;

  ResampleResult out;
  out.energyKeV.resize(gridCount);
  out.coefficient.resize(gridCount);
  for (std::size_t i = 1; i <= gridCount; ++i) {
    const float energy = ResampleGrid::energyKeV(i, stepKeV);
    out.energyKeV[i - 1] = energy;
    auto& row = out.coefficient[i - 1];
    if (!curves->valuesAt(energy, row, error)) return false;
    // A part is held at the whole it belongs to. That keeps every value within the rows
    // around it: the attenuation is never below the lower of its two rows, and each of
    // those rows is at least the energy transfer there (likewise one step down), so at a
    // tabulated energy nothing changes.
    row[1] = std::min(row[1], row[0]);
    row[2] = std::min(row[2], row[1]);
  }
  result = std::move(out);
  return true;
}

}  // namespace quilbo::spline
