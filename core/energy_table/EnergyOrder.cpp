/*
 * Keeps the last energy taken and its run of equal values to classify each new energy.
 */
#include "energy_table/EnergyOrder.h"

namespace quilbo::energy_table {

EnergyOrder::Step EnergyOrder::next(double energyMeV) {
  // At the start the run is 0, so any first energy is in order.
  if (equalInARow_ > 0 && energyMeV < last_) return Step::Descends;
  if (equalInARow_ > 0 && energyMeV == last_) {
    return ++equalInARow_ > 2 ? Step::ThirdEqual : Step::InOrder;
  }
  last_ = energyMeV;
  equalInARow_ = 1;
  return Step::InOrder;
}

const char* EnergyOrder::stepName(Step step) {
  switch (step) {
    case Step::Descends: return "an energy below the one before it";
    case Step::ThirdEqual: return "a third point at the same energy";
    case Step::InOrder: break;
  }
  return "";
}

}  // namespace quilbo::energy_table
