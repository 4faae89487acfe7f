/*
 * Fills a CoefficientLookup in one of three ways: from one tabulated point, by the forward look-up
 * at an energy, or by the inverse look-up on one coefficient's value. Each way sets the energy and
 * the three values, and on success hands them to finish. finish marks the result Ok and adds the
 * chart positions and the absorption-to-transfer ratio. A result returned before finish keeps the
 * default OutOfRange status, except for the inverse look-up's CalculationError.
 */
#include "atten/CoefficientLookup.h"

#include <cmath>

#include "chart/ChartCoordinates.h"
#include "energy_table/PointLookup.h"

namespace quilbo::atten {
namespace {

// Only values above 0 and finite get a marker, since the position takes their logarithm.
void finish(CoefficientLookup& r) {
  r.status = CoefficientLookupStatus::Ok;
  r.markerX = chart::readoutPosition(r.energyMeV);
  for (int k = 0; k < kCoefficientCount; ++k) {
    const double v = r.value[k];
    if (v > 0 && std::isfinite(v)) r.markerY[k] = chart::readoutPosition(v);
  }
  const double transfer = r.value[index(Coefficient::Transfer)];
  const double absorption = r.value[index(Coefficient::Absorption)];
  if (transfer > 0) {
    const double ratio = absorption / transfer;
    if (std::isfinite(ratio)) r.ratio = ratio;
  }
}

bool inLookupRange(double energyMeV) {
  return energyMeV >= kLookupLowestEnergyMeV && energyMeV <= kLookupHighestEnergyMeV;
}

}  // namespace

CoefficientLookup coefficientsAtPoint(const CoefficientColumns& table, int i) {
  CoefficientLookup r;
  // Entry 0 is not a point, so i starts at 1; any other index returns the default OutOfRange
  // result.
  if (i < 1 || i > table.pointCount) return r;
  r.energyMeV = table.energy[i];
  for (int k = 0; k < kCoefficientCount; ++k) r.value[k] = table.coefficient[k][i];
  // A zero or NaN energy has no chart position, so its values are returned with the status still
  // OutOfRange.
  if (!(r.energyMeV > 0)) return r;
  finish(r);
  return r;
}

CoefficientLookup coefficientsAtEnergy(const CoefficientColumns& table, double energyMeV) {
  CoefficientLookup r;
  if (!inLookupRange(energyMeV)) return r;
  const int j = energy_table::forwardBracket(table.energy, table.pointCount, energyMeV);
  // A j of 0 means no bracket: the energy lies above the last tabulated one, or the table is too
  // short.
  if (j == 0) return r;
  r.energyMeV = energyMeV;
  for (int k = 0; k < kCoefficientCount; ++k) {
    r.value[k] = energy_table::valueInBracket(table.energy, table.coefficient[k], j, energyMeV);
  }
  finish(r);
  return r;
}

CoefficientLookup energyForCoefficient(const CoefficientColumns& table, Coefficient searched,
                                       double value, double minimum, double maximum) {
  CoefficientLookup r;
  // The negated test also refuses a NaN value.
  if (!(value >= minimum && value <= maximum)) return r;
  const double* column = table.coefficient[index(searched)];
  const int j = energy_table::inverseBracket(column, table.pointCount, value);
  if (j == 0) return r;
  const std::optional<double> e = energy_table::energyInBracket(table.energy, column, j, value);
  // An energy the bracket cannot give, or one found outside 0.001 to 20 MeV, is a calculation
  // error rather than out of range.
  if (!e || !inLookupRange(*e)) {
    r.status = CoefficientLookupStatus::CalculationError;
    return r;
  }
  r.energyMeV = *e;
  for (int k = 0; k < kCoefficientCount; ++k) {
    // The searched coefficient keeps the typed value rather than being interpolated again.
    r.value[k] = k == index(searched)
                     ? value
                     : energy_table::valueInBracket(table.energy, table.coefficient[k], j, *e);
  }
  finish(r);
  return r;
}

}  // namespace quilbo::atten
