#include "SplineResampler.h"

#include <cmath>
#include <optional>
#include <vector>

#include "spline/EdgeSegment.h"
#include "spline/NotAKnotSpline.h"
#include "spline/ResampleGrid.h"
#include "text/DecimalText.h"

namespace quilbo::spline {

namespace {

float logOf(float value) { return static_cast<float>(std::log(static_cast<double>(value))); }

std::string describe(float value) {
  return text::shortText(static_cast<double>(value));
}

}  // namespace

bool SplineResampler::resample(const CoefficientTable& table, float upperEnergyKeV,
                               float stepKeV, ResampleResult& result, std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = why;
    return false;
  };
  std::size_t gridCount = 0;
  if (!ResampleGrid::pointCount(upperEnergyKeV, stepKeV, gridCount, error)) return false;
  if (table.rows.empty()) return fail("the table holds no data line");

  const std::size_t rows = table.rows.size();
  std::vector<float> energies(rows);
  for (std::size_t r = 0; r < rows; ++r) energies[r] = table.rows[r].energyKeV;
  const std::vector<EdgeSegment> segments = splitAtEdges(energies);

  // Logarithms of the energies and of every coefficient, in single precision.
  std::vector<double> lnEnergy(rows);
  std::array<std::vector<double>, 3> lnCoefficient;
  for (auto& column : lnCoefficient) column.resize(rows);
  for (std::size_t r = 0; r < rows; ++r) {
    lnEnergy[r] = logOf(table.rows[r].energyKeV);
    for (std::size_t c = 0; c < 3; ++c) lnCoefficient[c][r] = logOf(table.rows[r].coefficient[c]);
  }

  // One spline per segment and column, built when a grid energy first needs it.
  std::vector<std::array<std::optional<NotAKnotSpline>, 3>> splines(segments.size());
  auto splineFor = [&](std::size_t s, std::size_t c, std::string* why) -> const NotAKnotSpline* {
    if (!splines[s][c]) {
      const EdgeSegment& seg = segments[s];
      const auto first = lnEnergy.begin() + static_cast<std::ptrdiff_t>(seg.firstRow);
      const auto firstValue = lnCoefficient[c].begin() + static_cast<std::ptrdiff_t>(seg.firstRow);
      const std::vector<double> x(first, first + static_cast<std::ptrdiff_t>(seg.pointCount));
      const std::vector<double> y(firstValue,
                                  firstValue + static_cast<std::ptrdiff_t>(seg.pointCount));
      splines[s][c] = NotAKnotSpline::build(x, y, why);
      if (!splines[s][c]) return nullptr;
    }
    return &*splines[s][c];
  };

  ResampleResult out;
  out.energyKeV.resize(gridCount);
  out.coefficient.resize(gridCount);
  std::size_t segment = 0;
  for (std::size_t i = 1; i <= gridCount; ++i) {
    const float energy = ResampleGrid::energyKeV(i, stepKeV);
    // The first segment whose upper energy is not below the grid energy.
    segment = 0;
    while (segment < segments.size() && segments[segment].upperEnergyKeV < energy) ++segment;
    if (segment == segments.size()) {
      return fail("the grid energy " + describe(energy) + " keV lies above the table's last energy " +
                  describe(segments.back().upperEnergyKeV) + " keV");
    }
    const double x = logOf(energy);
    out.energyKeV[i - 1] = energy;
    for (std::size_t c = 0; c < 3; ++c) {
      std::string why;
      const NotAKnotSpline* spline = splineFor(segment, c, &why);
      if (!spline) {
        const EdgeSegment& seg = segments[segment];
        return fail("the spline refuses rows " + std::to_string(seg.firstRow + 1) + " to " +
                    std::to_string(seg.firstRow + seg.pointCount) + " of the table: " + why);
      }
      const float lnValue = static_cast<float>((*spline)(x));
      const float value = static_cast<float>(std::exp(static_cast<double>(lnValue)));
      if (!std::isfinite(value) || value <= 0.0f) {
        return fail("the value at " + describe(energy) +
                    " keV lies beyond the single-precision range");
      }
      out.coefficient[i - 1][c] = value;
    }
  }
  result = std::move(out);
  return true;
}

}  // namespace quilbo::spline
