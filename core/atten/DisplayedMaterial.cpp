/*
 * Recomputes the six coefficient extremes of the shared displayed material in one pass over its
 * points.
 */
#include "atten/DisplayedMaterial.h"

#include <algorithm>

namespace quilbo::atten {

void scanExtremes(DisplayedMaterial& m) {
  // The reset comes first so a shorter file never keeps an extreme from an earlier, longer one;
  // with PointCount 0 the maxima stay 0 and the minima 100000.
  m.AttenuationMax = kExtremeMaxStart;
  m.TransferMax = kExtremeMaxStart;
  m.AbsorptionMax = kExtremeMaxStart;
  m.AttenuationMin = kExtremeMinStart;
  m.TransferMin = kExtremeMinStart;
  m.AbsorptionMin = kExtremeMinStart;
  // The clamp keeps a negative count from looping and a count above 150 from reading past the
  // arrays; the loop starts at 1 because index 0 is unused.
  const int n = std::clamp(m.PointCount, 0, kMaxPoints);
  for (int i = 1; i <= n; ++i) {
    if (m.MassAttenuation[i] > m.AttenuationMax) m.AttenuationMax = m.MassAttenuation[i];
    if (m.MassAttenuation[i] < m.AttenuationMin) m.AttenuationMin = m.MassAttenuation[i];
    if (m.MassEnergyTransfer[i] > m.TransferMax) m.TransferMax = m.MassEnergyTransfer[i];
    if (m.MassEnergyTransfer[i] < m.TransferMin) m.TransferMin = m.MassEnergyTransfer[i];
    if (m.MassEnergyAbsorption[i] > m.AbsorptionMax) m.AbsorptionMax = m.MassEnergyAbsorption[i];
    if (m.MassEnergyAbsorption[i] < m.AbsorptionMin) m.AbsorptionMin = m.MassEnergyAbsorption[i];
  }
}

}  // namespace quilbo::atten
