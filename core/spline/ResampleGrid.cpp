/*
 * Computes the grid size and each grid energy in double precision from single-precision inputs,
 * rounding only the energy it returns.
 */
#include "spline/ResampleGrid.h"

#include <cmath>

namespace quilbo::spline {

bool ResampleGrid::pointCount(float upperEnergyKeV, float stepKeV, std::size_t& count,
                              std::string* error) {
  // The negated test refuses a NaN step as well.
  if (!(stepKeV > 0.0f)) {
    if (error) *error = "the energy step is not above 0 keV";
    return false;
  }
  const double quotient =
      (static_cast<double>(upperEnergyKeV) - static_cast<double>(kEndAllowanceKeV)) /
      static_cast<double>(stepKeV);
  // For EMAX 500 and DE 0.1 the quotient is about 4990.11, which gives 4991 energies. trunc rounds
  // toward zero, so a quotient between -1 and 0 still gives one energy.
  const double whole = std::trunc(quotient) + 1.0;
  if (!(whole >= 1.0)) {
    if (error) *error = "the upper energy gives no grid energy";
    return false;
  }
  if (whole > static_cast<double>(kMaxPoints)) {
    if (error) {
      *error = "the grid holds more than " + std::to_string(kMaxPoints) + " energies";
    }
    return false;
  }
  count = static_cast<std::size_t>(whole);
  return true;
}

float ResampleGrid::energyKeV(std::size_t index, float stepKeV) {
  return static_cast<float>(static_cast<double>(index - 1) * static_cast<double>(stepKeV) + 1.0);
}

}  // namespace quilbo::spline
