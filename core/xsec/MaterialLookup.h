#pragma once
#include <optional>

#include "xsec/DisplayedMaterial.h"

namespace quilbo::xsec {

// The energy range the look-ups accept and produce, both ends included (MeV).
constexpr double kLookupLowestEnergyMeV = 0.001;
constexpr double kLookupHighestEnergyMeV = 100000.0;
// Highest energy at which a picked list row moves the chart cursors (MeV).
constexpr double kChartHighestEnergyMeV = 100.0;
// Chart positions of a looked-up point: x at the read-out position of its energy
// (chart::readoutPosition), y = ln total + 9.212.
constexpr double kMarkerTotalOffset = 9.212;

enum class LookupStatus {
  Ok,
  OutOfRange,        // "This value is out of range."
  CalculationError,  // "Calculation error"
};

// The values at one energy, as the values-at-one-energy window shows them.
struct PointValues {
  double energyMeV = 0;
  double coherent = 0;
  double incoherent = 0;
  double photoElectric = 0;
  double pairNuclear = 0;
  double pairElectron = 0;
  double total = 0;  // cm2/g
};

struct LookupResult {
  LookupStatus status = LookupStatus::OutOfRange;
  PointValues values;
  double markerX = 0;              // ln E + 6.909
  std::optional<double> markerY;   // ln total + 9.212; none when the total has no logarithm
};

// The values at a typed energy: each column by the point look-up in the forward bracket
// (pair columns with the zero rule), the total from TotalAttenuation itself. Out of
// range outside 0.001 to 100000 MeV, above the last tabulated energy, or for a table
// too short for a bracket.
LookupResult lookUpEnergy(const DisplayedMaterial& m, double energyMeV);

// The energy at which the total takes a typed value, and the other columns there in the
// same bracket. Out of range outside MinTotal to MaxTotal or without a bracket; a
// calculation error when the bracket's totals are equal or the energy found lies
// outside 0.001 to 100000 MeV (allowing the last few bits of rounding at either end).
// `values.total` is the typed value; the marker y uses it.
LookupResult lookUpTotal(const DisplayedMaterial& m, double total);

// The values of tabulated point i (1 to PointCount).
PointValues pointValues(const DisplayedMaterial& m, int i);

}  // namespace quilbo::xsec
