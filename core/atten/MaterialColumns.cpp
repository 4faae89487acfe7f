/*
 * Gives a view onto the displayed material's arrays without copying them, so it stays valid only
 * while that material lives.
 */
#include "atten/MaterialColumns.h"

#include <algorithm>

namespace quilbo::atten {

CoefficientColumns columnsOf(const DisplayedMaterial& material) {
  CoefficientColumns c;
  c.energy = material.Energy.data();
  c.coefficient[index(Coefficient::Attenuation)] = material.MassAttenuation.data();
  c.coefficient[index(Coefficient::Transfer)] = material.MassEnergyTransfer.data();
  c.coefficient[index(Coefficient::Absorption)] = material.MassEnergyAbsorption.data();
  // The clamp keeps a damaged count from sending a reader past the 151-entry arrays.
  c.pointCount = std::clamp(material.PointCount, 0, kMaxPoints);
  return c;
}

}  // namespace quilbo::atten
