/*
 * Finds brackets by a forward scan from point 1 and interpolates on log-log scales within them, in
 * either direction.
 */
#include "energy_table/PointLookup.h"

#include <cmath>

namespace quilbo::energy_table {

int forwardBracket(const double* energy, int n, double energyMeV) {
  int j = 1;
  while (j <= n && !(energy[j] >= energyMeV)) ++j;
  if (j > n) return 0;
  // A target at or below point 1 gets the first bracket, points 1 and 2, and is extrapolated from
  // it.
  if (j == 1) j = 2;
  return j <= n ? j : 0;
}

int inverseBracket(const double* column, int n, double value) {
  int j = 1;
  while (j <= n && !(column[j] <= value)) ++j;
  if (j > n) return 0;
  if (j == 1) j = 2;
  return j <= n ? j : 0;
}

double logLogLine(double anchorEnergy, double anchorValue, double otherEnergy, double otherValue,
                  double energy) {
  const double lnAnchorValue = std::log(anchorValue);
  const double lnAnchorEnergy = std::log(anchorEnergy);
  return std::exp(lnAnchorValue + (std::log(energy) - lnAnchorEnergy) *
                                      (std::log(otherValue) - lnAnchorValue) /
                                      (std::log(otherEnergy) - lnAnchorEnergy));
}

double valueInBracket(const double* energy, const double* column, int j, double energyMeV) {
  const double c0 = column[j - 1];
  const double c1 = column[j];
  const double e0 = energy[j - 1];
  const double e1 = energy[j];
  // A tabulated energy shows its own point, whatever the other end of the bracket holds.
  if (energyMeV == e0) return c0;
  if (energyMeV == e1) return c1;
  if (!(c0 > 0) || !(c1 > 0)) return 0;
  if (!(e0 > 0) || !(e1 > 0) || !(energyMeV > 0)) return 0;
  // Two points at one energy, with the target elsewhere, give the lower point's value instead of
  // dividing by zero.
  if (e0 == e1) return c0;
  // For example, with points (1 MeV, 10) and (10 MeV, 1) the log-log slope is -1, so 2 MeV gives
  // 5.
  const double v = logLogLine(e1, c1, e0, c0, energyMeV);
  return std::isfinite(v) ? v : 0;
}

std::optional<double> energyInBracket(const double* energy, const double* column, int j,
                                      double value) {
  const double c0 = column[j - 1];
  const double c1 = column[j];
  const double e0 = energy[j - 1];
  const double e1 = energy[j];
  if (!(c0 > 0) || !(c1 > 0) || !(value > 0) || !(e0 > 0) || !(e1 > 0)) return std::nullopt;
  // Equal values have no single energy and would divide by zero below.
  if (c0 == c1) return std::nullopt;
  if (value == c0) return e0;
  if (value == c1) return e1;
  // The line is solved from the lower point j - 1. With points (1, 10) and (10, 1), value 5 gives
  // 2 MeV.
  const double e = std::exp(std::log(e0) - (std::log(e0) - std::log(e1)) *
                                               (std::log(c0) - std::log(value)) /
                                               (std::log(c0) - std::log(c1)));
  if (!std::isfinite(e)) return std::nullopt;
  return e;
}

}  // namespace quilbo::energy_table
