#include "spline/SplineResampler.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "spline/BoundedSpline.h"
#include "spline/EdgeSegment.h"
#include "spline/ResampleGrid.h"
#include "text/DecimalText.h"

namespace quilbo::spline {

namespace {

// A grid energy and a tabulated energy are each a few roundings to single precision away
// from the decimal numbers they stand for: the step DE is held in single precision, so
// (i - 1) DE errs by up to half a unit in the last place of the product, the grid energy
// is rounded once more, and the tabulated energy is rounded when read in MeV and again
// when turned into keV. That is four roundings of at most half a unit (2^-24 relative)
// each; 1.6 keV at step 0.1 comes out as 1.6000000 on the grid and 1.5999999 in the table,
// one unit apart, and 125.5 keV at step 0.3 as 125.500008 and 125.499992, two units
// apart. Within twice that sum, 4 units in the last place (about 4.8e-7
// relative), a grid energy counts as the tabulated one, so that a grid energy on an
// absorption edge takes the value below the edge, as the linear table gives it. Distinct
// tabulated energies differ by 1e-5 relative at the least (six significant digits), grid
// energies by 2e-4 (0.1 keV at 500 keV): the tolerance never joins two of them.
constexpr double kSameEnergyRelative = 4.0 * std::numeric_limits<float>::epsilon();

bool sameEnergy(float gridKeV, float tableKeV) {
  return std::fabs(static_cast<double>(gridKeV) - static_cast<double>(tableKeV)) <=
         kSameEnergyRelative * static_cast<double>(tableKeV);
}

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
  std::vector<std::array<std::optional<BoundedSpline>, 3>> splines(segments.size());
  auto splineFor = [&](std::size_t s, std::size_t c, std::string* why) -> const BoundedSpline* {
    if (!splines[s][c]) {
      const EdgeSegment& seg = segments[s];
      const auto first = lnEnergy.begin() + static_cast<std::ptrdiff_t>(seg.firstRow);
      const auto firstValue = lnCoefficient[c].begin() + static_cast<std::ptrdiff_t>(seg.firstRow);
      const std::vector<double> x(first, first + static_cast<std::ptrdiff_t>(seg.pointCount));
      const std::vector<double> y(firstValue,
                                  firstValue + static_cast<std::ptrdiff_t>(seg.pointCount));
      splines[s][c] = BoundedSpline::build(x, y, why);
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
    // The first segment whose upper energy is not below the grid energy; a grid energy
    // that stands for the upper energy is evaluated there.
    segment = 0;
    while (segment < segments.size() && segments[segment].upperEnergyKeV < energy &&
           !sameEnergy(energy, segments[segment].upperEnergyKeV)) {
      ++segment;
    }
    if (segment == segments.size()) {
      return fail("the grid energy " + describe(energy) + " keV lies above the table's last energy " +
                  describe(segments.back().upperEnergyKeV) + " keV");
    }
    const float upper = segments[segment].upperEnergyKeV;
    const double x = logOf(sameEnergy(energy, upper) ? upper : energy);
    out.energyKeV[i - 1] = energy;
    for (std::size_t c = 0; c < 3; ++c) {
      std::string why;
      const BoundedSpline* spline = splineFor(segment, c, &why);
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
    // The energy transfer is a part of the attenuation and the energy absorption a part of
    // the energy transfer; every data row keeps that order, and so does the log-log linear
    // table, but three columns interpolated each on its own may cross where one bends
    // more than the other (a steep drop just above an edge). A part is held at the whole
    // it belongs to. That keeps every value within the rows around it: the attenuation is
    // never below the lower of its two rows, and each of those rows is at least the energy
    // transfer there (likewise one step down), so at a tabulated energy nothing changes.
    auto& row = out.coefficient[i - 1];
    row[1] = std::min(row[1], row[0]);
    row[2] = std::min(row[2], row[1]);
  }
  result = std::move(out);
  return true;
}

}  // namespace quilbo::spline
