#include <gtest/gtest.h>

#include <cmath>

#include "EnergyTransfer.h"
#include "support/Tolerance.h"

using quilbo::datagen::kElectronRestMeV;
using quilbo::datagen::kleinNishinaTransferFraction;
using quilbo::datagen::radiationYield;
using quilbo::datagen::YieldTable;

namespace {

// The closed form of the Klein-Nishina energy-transfer cross section over the total one,
// fine at these energies (it loses digits to cancellation only far below 100 keV).
double closedFormFraction(double photonMeV) {
  const double k = photonMeV / kElectronRestMeV;
  const double l = std::log(1 + 2 * k);
  const double total = (1 + k) / (k * k) * (2 * (1 + k) / (1 + 2 * k) - l / k) + l / (2 * k) -
                       (1 + 3 * k) / ((1 + 2 * k) * (1 + 2 * k));
  const double transfer = 2 * (1 + k) * (1 + k) / (k * k * (1 + 2 * k)) - (1 + 3 * k) / ((1 + 2 * k) * (1 + 2 * k)) -
                          (1 + k) * (2 * k * k - 2 * k - 1) / (k * k * (1 + 2 * k) * (1 + 2 * k)) -
                          4 * k * k / (3 * std::pow(1 + 2 * k, 3)) -
                          ((1 + k) / (k * k * k) - 1 / (2 * k) + 1 / (2 * k * k * k)) * l;
  return transfer / total;
}

class KleinNishinaFraction : public ::testing::TestWithParam<double> {};

TEST_P(KleinNishinaFraction, MatchesTheClosedForm) {
  EXPECT_NEAR(kleinNishinaTransferFraction(GetParam()), closedFormFraction(GetParam()), 1e-7);
}

INSTANTIATE_TEST_SUITE_P(Energies, KleinNishinaFraction, ::testing::Values(0.1, 0.5, 1.0, 2.0, 10.0, 20.0));

TEST(KleinNishinaFraction, ApproachesPhotonEnergyOverRestEnergyAtLowEnergy) {
  // For k -> 0 the mean transfer fraction is k (1 - 2k + ...).
  const double k = 0.001 / kElectronRestMeV;
  EXPECT_NEAR(kleinNishinaTransferFraction(0.001), k * (1 - 2 * k), 1e-3 * k);
}

YieldTable table() {
  YieldTable t;
  t.energyMeV = {0.01, 0.1, 1.0};
  t.yield = {0.001, 0.01, 0.05};
  return t;
}

TEST(RadiationYield, TakesTabulatedValuesAtTabulatedEnergies) {
  EXPECT_DOUBLE_EQ(radiationYield(table(), 0.01), 0.001);
  EXPECT_DOUBLE_EQ(radiationYield(table(), 0.1), 0.01);
  EXPECT_DOUBLE_EQ(radiationYield(table(), 1.0), 0.05);
}

TEST(RadiationYield, InterpolatesOnTheLogLogLine) {
  // Halfway on the log scale between 0.1 and 1 MeV: the geometric mean of the yields.
  EXPECT_TRUE(quilbo::test::nearlyEqual(radiationYield(table(), std::sqrt(0.1)), std::sqrt(0.01 * 0.05)));
}

TEST(RadiationYield, FallsInProportionToEnergyBelowTheTable) {
  EXPECT_TRUE(quilbo::test::nearlyEqual(radiationYield(table(), 0.001), 0.0001));
  EXPECT_EQ(radiationYield(table(), 0.0), 0.0);
}

TEST(RadiationYield, HoldsTheLastValueAboveTheTableAndScales) {
  EXPECT_DOUBLE_EQ(radiationYield(table(), 20.0), 0.05);
  EXPECT_TRUE(quilbo::test::nearlyEqual(radiationYield(table(), 0.1, 2.0 / 3.0), 0.01 * 2.0 / 3.0));
}

}  // namespace
