#pragma once
#include <array>
#include <optional>

#include "atten/CoefficientColumns.h"

namespace quilbo::atten {

// The energies the look-ups accept and produce, both ends included (MeV).
constexpr double kLookupLowestEnergyMeV = 0.001;
constexpr double kLookupHighestEnergyMeV = 20.0;
// Chart positions (chart::readoutPosition): x = ln E + 6.909 for an energy, y = ln v +
// 6.909 for a coefficient.

enum class CoefficientLookupStatus {
  Ok,
  OutOfRange,        // "This energy is out of range." / "This value is out of range."
  CalculationError,  // "Calculation error"
};

// The values at one energy with the chart marks that show them.
struct CoefficientLookup {
  CoefficientLookupStatus status = CoefficientLookupStatus::OutOfRange;
  double energyMeV = 0;
  std::array<double, kCoefficientCount> value{};  // by Coefficient
  double markerX = 0;                              // ln E + 6.909
  // ln v + 6.909 for each coefficient; none where the value has no logarithm.
  std::array<std::optional<double>, kCoefficientCount> markerY{};
  // Mass energy-absorption over mass energy-transfer; none when the transfer value is
  // not above 0.
  std::optional<double> ratio;
};

// Tabulated point i (1 to pointCount): its own values, marks and ratio.
CoefficientLookup coefficientsAtPoint(const CoefficientColumns& table, int i);

// The forward look-up: the three coefficients at `energyMeV` by the log-log bracket rule.
// Out of range outside 0.001 to 20 MeV, above the last tabulated energy, or for a table
// too short for a bracket.
CoefficientLookup coefficientsAtEnergy(const CoefficientColumns& table, double energyMeV);

// The inverse look-up on one coefficient: the energy at which it takes `value`, and the
// other two there in the same bracket. Out of range outside [minimum, maximum] or
// without a bracket; a calculation error when the bracket's two values are equal or the
// energy found lies outside 0.001 to 20 MeV. The searched value stays as typed.
CoefficientLookup energyForCoefficient(const CoefficientColumns& table, Coefficient searched,
                                       double value, double minimum, double maximum);

}  // namespace quilbo::atten
