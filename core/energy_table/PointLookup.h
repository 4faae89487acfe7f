#pragma once
#include <optional>

namespace quilbo::energy_table {

// Log-log bracket interpolation of one column of a table at an energy, and its inverse.
// Tables are 1-based: energy[1..n] ascending (MeV), column[1..n]. A bracket j names the
// points j - 1 and j; 0 means there is none within points 1 to n.

// The first j from 1 with energy[j] >= x, then 2 when that is 1. 0 when no point
// reaches x or the table is too short for a bracket.
int forwardBracket(const double* energy, int n, double energyMeV);

// The first j from 1 with column[j] <= value, then 2 when that is 1. 0 when no point
// is at or below `value` or the table is too short for a bracket.
int inverseBracket(const double* column, int n, double value);

// The straight line on log-log scales through the points (anchorEnergy, anchorValue) and
// (otherEnergy, otherValue), evaluated at `energy` and drawn from the anchor:
//   exp( ln Va + (ln E - ln Ea) x (ln Vo - ln Va) / (ln Eo - ln Ea) ).
// The one log-log interpolation of the system: the look-ups and the coefficient builder
// draw it from the upper point of their bracket, the cross-section builders from the lower
// one; the anchor fixes the last bit of the result. Energies and values must be positive
// and the two energies differ; otherwise the result is not finite.
double logLogLine(double anchorEnergy, double anchorValue, double otherEnergy, double otherValue,
                  double energy);

// The column at `energyMeV` on the straight line through points j - 1 and j on log-log
// scales. A bracket value or energy without a logarithm (0 or negative) gives 0, so the
// pair-production columns below their thresholds read 0. Two points with one energy (an
// absorption edge) give the value of the first.
double valueInBracket(const double* energy, const double* column, int j, double energyMeV);

// The energy at which the column takes `value` on the log-log line through points j - 1
// and j; nothing when the two values are equal or a logarithm is missing.
std::optional<double> energyInBracket(const double* energy, const double* column, int j,
                                      double value);

}  // namespace quilbo::energy_table
