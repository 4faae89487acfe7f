#include "spline/CoefficientCurves.h"

#include <cmath>
#include <limits>
#include <utility>

#include "text/DecimalText.h"
#include "text/FileRefusal.h"

namespace quilbo::spline {

namespace {

// A grid energy and a tabulated energy are each a few roundings to single precision away
// from the decimal numbers they stand for: the step DE is held in single precision, so
// (i - 1) DE errs by up to half a unit in the last place of the product, the grid energy
// is rounded once more, and the tabulated energy is rounded when read in MeV and again
// when turned into keV. That is four roundings of at most half a unit (2^-24 relative)
// each; 1.6 keV at step 0.1 comes out as 1.6000000 on the grid and 1.5999999 in the table,
// one unit apart, and 125.5 keV at step 0.3 as 125.500008 and 125.499992, two units apart.
// Within twice that sum, 4 units in the last place (about 4.8e-7 relative), a grid energy
// counts as the tabulated one, so that a grid energy on an absorption edge takes the value
// below the edge, as the linear table gives it. Distinct tabulated energies differ by
// 1e-5 relative at the least (six significant digits), grid energies by 2e-4 (0.1 keV at
// 500 keV): the tolerance never joins two of them.
constexpr double kSameEnergyRelative = 4.0 * std::numeric_limits<float>::epsilon();

bool sameEnergy(float gridKeV, float tableKeV) {
  return std::fabs(static_cast<double>(gridKeV) - static_cast<double>(tableKeV)) <=
         kSameEnergyRelative * static_cast<double>(tableKeV);
}

float logOf(float value) { return static_cast<float>(std::log(static_cast<double>(value))); }

std::string describe(float value) { return text::shortText(static_cast<double>(value)); }

}  // namespace

std::optional<CoefficientCurves> CoefficientCurves::build(const CoefficientTable& table, std::string* error) {
  if (table.rows.empty()) {
    if (error) *error = text::FileRefusal(table.path).has("no data line");
    return std::nullopt;
  }
  std::vector<float> energies;
  for (const CoefficientRow& row : table.rows) energies.push_back(row.energyKeV);

  CoefficientCurves curves;
  curves.segments_ = splitAtEdges(energies);
  for (const EdgeSegment& segment : curves.segments_) {
    std::vector<double> x;
    std::array<std::vector<double>, 3> y;
    for (std::size_t r = segment.firstRow; r < segment.firstRow + segment.pointCount; ++r) {
      x.push_back(logOf(table.rows[r].energyKeV));
      for (std::size_t c = 0; c < 3; ++c) y[c].push_back(logOf(table.rows[r].coefficient[c]));
    }
    for (std::size_t c = 0; c < 3; ++c) {
      std::string why;
      std::optional<SegmentCurve> curve = SegmentCurve::build(x, y[c], &why);
      if (!curve) {
        const std::size_t last = segment.firstRow + segment.pointCount - 1;
        if (error) {
          *error = text::FileRefusal(table.path)
                       .withLines(CoefficientTable::lineOf(segment.firstRow), CoefficientTable::lineOf(last))
                       .has("rows that the spline cannot interpolate, " + why);
        }
        return std::nullopt;
      }
      curves.curves_.push_back(std::move(*curve));
    }
  }
  return curves;
}

bool CoefficientCurves::valuesAt(float energyKeV, std::array<float, 3>& values, std::string* error) const {
  auto fail = [error](const std::string& why) {
    if (error) *error = why;
    return false;
  };
  std::size_t s = 0;
  while (s < segments_.size() && segments_[s].upperEnergyKeV < energyKeV &&
         !sameEnergy(energyKeV, segments_[s].upperEnergyKeV)) {
    ++s;
  }
  if (s == segments_.size()) {
    return fail("the grid energy " + describe(energyKeV) + " keV lies above the table's last energy " +
                describe(segments_.back().upperEnergyKeV) + " keV");
  }
  const float upper = segments_[s].upperEnergyKeV;
  const double x = logOf(sameEnergy(energyKeV, upper) ? upper : energyKeV);
  for (std::size_t c = 0; c < 3; ++c) {
    const float lnValue = static_cast<float>(curve(s, c)(x));
    const float value = static_cast<float>(std::exp(static_cast<double>(lnValue)));
    if (!std::isfinite(value) || value <= 0.0f) {
      return fail("the value at " + describe(energyKeV) + " keV lies beyond the single-precision range");
    }
    values[c] = value;
  }
  return true;
}

}  // namespace quilbo::spline
