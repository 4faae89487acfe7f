/*
 * Answers read-outs on a displayed material's table: from a typed energy, from a typed total
 * attenuation, or for one tabulated point. Both look-ups find a bracket in the tables cut to
 * kMaxPoints, interpolate every partial in that same bracket through energy_table, and place the
 * chart marker from the energy and the total. A result starts as OutOfRange and becomes Ok only
 * once its values are filled.
 */
#include "xsec/MaterialLookup.h"

#include <cmath>
#include <limits>

#include "chart/ChartCoordinates.h"
#include "energy_table/PointLookup.h"

namespace quilbo::xsec {
namespace {

// exp(ln E) may land a few ulps beside E, so an energy found exactly at a tabulated end of
// the range (100000 MeV, 1 keV) is accepted within this relative margin.
constexpr double kRangeEndMargin = 8 * std::numeric_limits<double>::epsilon();

// Widens each end by the margin of about 1.8e-15 relative, so an energy of 100000 * (1 + 1e-15)
// still passes.
bool foundEnergyInRange(double energyMeV) {
  return energyMeV >= kLookupLowestEnergyMeV * (1 - kRangeEndMargin) &&
         energyMeV <= kLookupHighestEnergyMeV * (1 + kRangeEndMargin);
}

void partialsAt(const DisplayedMaterial& m, int j, double energyMeV, PointValues& v) {
  const double* e = m.Energy.data();
  v.pairElectron = energy_table::valueInBracket(e, m.PairElectron.data(), j, energyMeV);
  v.pairNuclear = energy_table::valueInBracket(e, m.PairNuclear.data(), j, energyMeV);
  v.photoElectric = energy_table::valueInBracket(e, m.PhotoElectric.data(), j, energyMeV);
  v.incoherent = energy_table::valueInBracket(e, m.Incoherent.data(), j, energyMeV);
  v.coherent = energy_table::valueInBracket(e, m.Coherent.data(), j, energyMeV);
}

}  // namespace

LookupResult lookUpEnergy(const DisplayedMaterial& m, double energyMeV) {
  LookupResult r;
  // The negated test also turns a NaN energy away as out of range.
  if (!(energyMeV >= kLookupLowestEnergyMeV && energyMeV <= kLookupHighestEnergyMeV)) return r;
  const int n = m.PointCount < kMaxPoints ? m.PointCount : kMaxPoints;
  const int j = energy_table::forwardBracket(m.Energy.data(), n, energyMeV);
  // A bracket index of 0 is taken as no bracket, so the result stays OutOfRange.
  if (j == 0) return r;
  r.values.energyMeV = energyMeV;
  partialsAt(m, j, energyMeV, r.values);
  r.values.total =
      energy_table::valueInBracket(m.Energy.data(), m.TotalAttenuation.data(), j, energyMeV);
  r.status = LookupStatus::Ok;
  r.markerX = chart::readoutPosition(energyMeV);
  // markerY stays empty when the interpolated total is 0 or negative, since it has no logarithm.
  if (r.values.total > 0) r.markerY = std::log(r.values.total) + kMarkerTotalOffset;
  return r;
}

LookupResult lookUpTotal(const DisplayedMaterial& m, double total) {
  LookupResult r;
  if (!(total >= m.MinTotal && total <= m.MaxTotal)) return r;
  const int n = m.PointCount < kMaxPoints ? m.PointCount : kMaxPoints;
  const int j = energy_table::inverseBracket(m.TotalAttenuation.data(), n, total);
  if (j == 0) return r;
  const std::optional<double> e =
      energy_table::energyInBracket(m.Energy.data(), m.TotalAttenuation.data(), j, total);
  // An energy that cannot be found, or lies beyond the range with its margin, is a calculation
  // error rather than out of range.
  if (!e || !foundEnergyInRange(*e)) {
    r.status = LookupStatus::CalculationError;
    return r;
  }
  r.values.energyMeV = *e;
  r.values.total = total;
  partialsAt(m, j, *e, r.values);
  r.status = LookupStatus::Ok;
  r.markerX = chart::readoutPosition(*e);
  r.markerY = std::log(total) + kMarkerTotalOffset;
  return r;
}

PointValues pointValues(const DisplayedMaterial& m, int i) {
  PointValues v;
  // Points are counted from 1, so any i outside 1 to kMaxPoints returns all zeros.
  if (i < 1 || i > kMaxPoints) return v;
  v.energyMeV = m.Energy[i];
  v.coherent = m.Coherent[i];
  v.incoherent = m.Incoherent[i];
  v.photoElectric = m.PhotoElectric[i];
  v.pairNuclear = m.PairNuclear[i];
  v.pairElectron = m.PairElectron[i];
  v.total = m.TotalAttenuation[i];
  return v;
}

}  // namespace quilbo::xsec
