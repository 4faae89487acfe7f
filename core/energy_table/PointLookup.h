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

// The column at `energyMeV` in the bracket of points j - 1 and j. At the energy of either
// point it is that point's value exactly, the first's when both share the energy (an
// absorption edge: the value below it). Elsewhere it lies on the straight line through the
// two points on log-log scales, and a value or energy without a logarithm (0 or negative)
// gives 0 there: the zero rule, so a pair-production column reads 0 strictly inside the
// bracket that straddles its threshold, and its first value above 0 at that point itself.
double valueInBracket(const double* energy, const double* column, int j, double energyMeV);

// The energy at which the column takes `value` on the log-log line through points j - 1
// and j: a point's own energy exactly when `value` is that point's value, so the other
// columns there (valueInBracket) are that point's values. Nothing when the two values are
// equal or a logarithm is missing.
std::optional<double> energyInBracket(const double* energy, const double* column, int j,
                                      double value);

}  // namespace quilbo::energy_table
