#pragma once
#include <cstddef>
#include <string>

namespace quilbo::spline {

// The even energy grid of a resample request: EO(i) = (i - 1) DE + 1 keV, i = 1 to NOUT.
struct ResampleGrid {
  // The most grid energies the worker holds: every request the viewer can write
  // (EMAX at most 500.0 keV, DE at least 0.1 keV) gives at most 4991.
  static constexpr std::size_t kMaxPoints = 5000;
  // The grid runs up to the last step not above EMAX + 0.011 keV; the constant is held in
  // single precision.
  static constexpr float kEndAllowanceKeV = 0.989f;

  // NOUT = the integer part of (EMAX - 0.989) / DE, plus 1, the quotient formed without
  // rounding the difference. False, with `error` set, for a step not above 0, a count
  // below 1 or above kMaxPoints.
  static bool pointCount(float upperEnergyKeV, float stepKeV, std::size_t& count,
                         std::string* error);

  // EO(i) for the 1-based index i, rounded to single precision.
  static float energyKeV(std::size_t index, float stepKeV);
};

}  // namespace quilbo::spline
