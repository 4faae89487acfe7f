/*
 * Copies a freshly read material into the displayed one, point by point.
 */
#include "xsec/DisplayedMaterial.h"

#include <algorithm>

namespace quilbo::xsec {

void applyLoadedMaterial(const DisplayedMaterial& loaded, DisplayedMaterial& shown) {
  // Clamping keeps the loop inside the arrays: a negative count copies nothing and is stored as 0,
  // and a count above 150 is stored as 150.
  const int n = std::clamp(loaded.PointCount, 0, kMaxPoints);
  shown.MaterialName = loaded.MaterialName;
  shown.PointCount = n;
  shown.DensityGcm3 = loaded.DensityGcm3;
  for (int i = 1; i <= n; ++i) {
    shown.DataLines[i] = loaded.DataLines[i];
    shown.Energy[i] = loaded.Energy[i];
    shown.Coherent[i] = loaded.Coherent[i];
    shown.Incoherent[i] = loaded.Incoherent[i];
    shown.PhotoElectric[i] = loaded.PhotoElectric[i];
    shown.PairNuclear[i] = loaded.PairNuclear[i];
    shown.PairElectron[i] = loaded.PairElectron[i];
    shown.TotalAttenuation[i] = loaded.TotalAttenuation[i];
    shown.CoherentFraction[i] = loaded.CoherentFraction[i];
    shown.IncoherentFraction[i] = loaded.IncoherentFraction[i];
    shown.PhotoElectricFraction[i] = loaded.PhotoElectricFraction[i];
    shown.PairNuclearFraction[i] = loaded.PairNuclearFraction[i];
    shown.PairElectronFraction[i] = loaded.PairElectronFraction[i];
  }
  // The extremes are copied as they were read, not recomputed from the copied points.
  shown.MinTotal = loaded.MinTotal;
  shown.MaxTotal = loaded.MaxTotal;
}

}  // namespace quilbo::xsec
