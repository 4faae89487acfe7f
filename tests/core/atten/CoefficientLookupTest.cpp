#include <gtest/gtest.h>

#include <cmath>

#include "core/atten/ColumnsFixture.h"
#include "support/Tolerance.h"
#include "atten/CoefficientFile.h"
#include "atten/CoefficientLookup.h"
#include "atten/MaterialColumns.h"
#include "text/NumberMask.h"

using namespace quilbo::atten;
using quilbo::test::ColumnsFixture;
using quilbo::test::edgeTable;
using quilbo::test::nearlyEqual;
using quilbo::test::powerLaw;

namespace {

TEST(CoefficientLookup, LowestEnergyGivesFirstPointValues) {
  const ColumnsFixture t = edgeTable();
  const CoefficientLookup r = coefficientsAtEnergy(t.view(), 0.001);
  ASSERT_EQ(r.status, CoefficientLookupStatus::Ok);
  EXPECT_TRUE(nearlyEqual(r.value[0], 4000));
  EXPECT_TRUE(nearlyEqual(r.value[1], 3900));
  EXPECT_TRUE(nearlyEqual(r.value[2], 3800));
}

TEST(CoefficientLookup, HighestEnergyGivesLastPointValues) {
  const ColumnsFixture t = edgeTable();
  const CoefficientLookup r = coefficientsAtEnergy(t.view(), 20);
  ASSERT_EQ(r.status, CoefficientLookupStatus::Ok);
  EXPECT_TRUE(nearlyEqual(r.value[0], 0.03));
  EXPECT_TRUE(nearlyEqual(r.value[2], 0.015));
}

TEST(CoefficientLookup, EdgeEnergyGivesValuesBelowTheEdge) {
  const ColumnsFixture t = edgeTable();
  const CoefficientLookup r = coefficientsAtEnergy(t.view(), 0.0015);
  ASSERT_EQ(r.status, CoefficientLookupStatus::Ok);
  EXPECT_TRUE(nearlyEqual(r.value[0], 1500));
  EXPECT_TRUE(nearlyEqual(r.value[1], 1450));
}

TEST(CoefficientLookup, BetweenPointsFollowsLogLogLineWithMarkersAndRatio) {
  const ColumnsFixture t = edgeTable();
  const CoefficientLookup r = coefficientsAtEnergy(t.view(), 0.5);
  ASSERT_EQ(r.status, CoefficientLookupStatus::Ok);
  const double mu = powerLaw(0.1, 0.5, 1, 0.07, 0.5);
  const double tr = powerLaw(0.1, 0.1, 1, 0.03, 0.5);
  const double en = powerLaw(0.1, 0.09, 1, 0.028, 0.5);
  EXPECT_TRUE(nearlyEqual(r.value[0], mu, 1e-12));
  EXPECT_TRUE(nearlyEqual(r.value[1], tr, 1e-12));
  EXPECT_TRUE(nearlyEqual(r.value[2], en, 1e-12));
  EXPECT_TRUE(nearlyEqual(r.markerX, std::log(0.5) + 6.909));
  ASSERT_TRUE(r.markerY[0] && r.markerY[1] && r.markerY[2]);
  EXPECT_TRUE(nearlyEqual(*r.markerY[0], std::log(mu) + 6.909));
  EXPECT_TRUE(nearlyEqual(*r.markerY[1], std::log(tr) + 6.909));
  EXPECT_TRUE(nearlyEqual(*r.markerY[2], std::log(en) + 6.909));
  ASSERT_TRUE(r.ratio);
  EXPECT_TRUE(nearlyEqual(*r.ratio, en / tr));
}

class ForwardOutOfRange : public ::testing::TestWithParam<double> {};

TEST_P(ForwardOutOfRange, IsRefused) {
  // The last point at 10 MeV: energies up to 20 MeV pass the limits but have no bracket.
  const ColumnsFixture t({{0.001, 10, 9, 8}, {1, 1, 0.9, 0.8}, {10, 0.1, 0.09, 0.08}});
  EXPECT_EQ(coefficientsAtEnergy(t.view(), GetParam()).status,
            CoefficientLookupStatus::OutOfRange);
}

INSTANTIATE_TEST_SUITE_P(Energies, ForwardOutOfRange,
                         ::testing::Values(0.0, 0.000999, 20.0001, -1.0, 15.0, std::nan("")));

TEST(CoefficientLookup, OnePointTableHasNoBracket) {
  const ColumnsFixture t({{0.001, 10, 9, 8}});
  EXPECT_EQ(coefficientsAtEnergy(t.view(), 0.001).status, CoefficientLookupStatus::OutOfRange);
  EXPECT_EQ(energyForCoefficient(t.view(), Coefficient::Attenuation, 10, 10, 10).status,
            CoefficientLookupStatus::OutOfRange);
}

TEST(CoefficientLookup, InverseOfFirstPointMaximumGivesLowestEnergy) {
  const ColumnsFixture t({{0.001, 4000, 3900, 3800}, {0.01, 30, 25, 20}, {20, 0.03, 0.02, 0.015}});
  const CoefficientLookup r =
      energyForCoefficient(t.view(), Coefficient::Attenuation, 4000, t.minimum(0), t.maximum(0));
  ASSERT_EQ(r.status, CoefficientLookupStatus::Ok);
  EXPECT_EQ(quilbo::text::formatNumber(r.energyMeV, "0.0000E+00"), "1.0000E-03");
  EXPECT_TRUE(nearlyEqual(r.value[1], 3900, 1e-12));
}

TEST(CoefficientLookup, InverseTakesOtherColumnsInTheSameBracket) {
  const ColumnsFixture t = edgeTable();
  // 0.05 lies between points 5 (0.09) and 6 (0.028) of the absorption column.
  const CoefficientLookup r =
      energyForCoefficient(t.view(), Coefficient::Absorption, 0.05, t.minimum(2), t.maximum(2));
  ASSERT_EQ(r.status, CoefficientLookupStatus::Ok);
  // The power law through (0.1, 0.09) and (1, 0.028) solved for the energy of 0.05.
  const double e = 0.1 * std::pow(0.05 / 0.09, std::log(1 / 0.1) / std::log(0.028 / 0.09));
  EXPECT_TRUE(nearlyEqual(r.energyMeV, e, 1e-12));
  EXPECT_TRUE(nearlyEqual(powerLaw(0.1, 0.09, 1, 0.028, r.energyMeV), 0.05, 1e-12));
  EXPECT_EQ(r.value[2], 0.05);
  EXPECT_TRUE(nearlyEqual(r.value[0], powerLaw(0.1, 0.5, 1, 0.07, e), 1e-12));
  EXPECT_TRUE(nearlyEqual(r.value[1], powerLaw(0.1, 0.1, 1, 0.03, e), 1e-12));
  ASSERT_TRUE(r.ratio);
  EXPECT_TRUE(nearlyEqual(*r.ratio, 0.05 / r.value[1]));
  ASSERT_TRUE(r.markerY[2]);
  EXPECT_TRUE(nearlyEqual(*r.markerY[2], std::log(0.05) + 6.909));
}

TEST(CoefficientLookup, InverseFindsLowestEnergyStretch) {
  // The column takes 3000 below the edge (4000 to 1500) and again above it (5000 to 30):
  // the stretch below the edge wins.
  const ColumnsFixture t = edgeTable();
  const CoefficientLookup r =
      energyForCoefficient(t.view(), Coefficient::Attenuation, 3000, t.minimum(0), t.maximum(0));
  ASSERT_EQ(r.status, CoefficientLookupStatus::Ok);
  EXPECT_LT(r.energyMeV, 0.0015);
  EXPECT_GT(r.energyMeV, 0.001);
}

TEST(CoefficientLookup, ValueAboveFirstPointExtendsFirstSegmentOrFails) {
  const ColumnsFixture t = edgeTable();
  // 5000 is the maximum (above the edge), above point 1's 4000: bracket 1-2 extended
  // below 1 keV, so the energy falls below the limit.
  const CoefficientLookup r =
      energyForCoefficient(t.view(), Coefficient::Attenuation, 5000, t.minimum(0), t.maximum(0));
  EXPECT_EQ(r.status, CoefficientLookupStatus::CalculationError);
}

TEST(CoefficientLookup, ValueOutsideExtremesIsOutOfRange) {
  const ColumnsFixture t = edgeTable();
  for (double v : {0.0, 0.0299, 5000.1, std::nan("")}) {
    EXPECT_EQ(energyForCoefficient(t.view(), Coefficient::Attenuation, v, t.minimum(0),
                                   t.maximum(0))
                  .status,
              CoefficientLookupStatus::OutOfRange)
        << v;
  }
}

TEST(CoefficientLookup, StaleExtremesWithoutBracketAreOutOfRange) {
  const ColumnsFixture t = edgeTable();
  // Extremes of another material: 0.01 passes them, but no point is at or below it.
  EXPECT_EQ(energyForCoefficient(t.view(), Coefficient::Transfer, 0.01, 0.001, 10000).status,
            CoefficientLookupStatus::OutOfRange);
}

TEST(CoefficientLookup, EqualBracketValuesAreCalculationError) {
  const ColumnsFixture t({{0.001, 10, 9, 8}, {0.01, 5, 5, 4}, {20, 5, 5, 3}});
  // Points 1 and 2 of `flat` hold the same value: no energy for it.
  const ColumnsFixture flat({{0.001, 5, 9, 8}, {0.01, 5, 5, 4}, {20, 1, 1, 1}});
  EXPECT_EQ(energyForCoefficient(flat.view(), Coefficient::Attenuation, 5, 1, 5).status,
            CoefficientLookupStatus::CalculationError);
  EXPECT_EQ(energyForCoefficient(t.view(), Coefficient::Attenuation, 5, 5, 10).status,
            CoefficientLookupStatus::Ok);
}

TEST(CoefficientLookup, ZeroCoefficientShowsZeroWithoutMarkerOrRatio) {
  const ColumnsFixture t({{0.001, 10, 0, 8}, {20, 1, 0, 0.8}});
  const CoefficientLookup r = coefficientsAtEnergy(t.view(), 0.1);
  ASSERT_EQ(r.status, CoefficientLookupStatus::Ok);
  EXPECT_EQ(r.value[1], 0);
  EXPECT_FALSE(r.markerY[1]);
  EXPECT_TRUE(r.markerY[0]);
  EXPECT_FALSE(r.ratio);
}

TEST(CoefficientLookup, PointPickShowsTabulatedValues) {
  const ColumnsFixture t = edgeTable();
  const CoefficientLookup r = coefficientsAtPoint(t.view(), 3);
  ASSERT_EQ(r.status, CoefficientLookupStatus::Ok);
  EXPECT_EQ(r.energyMeV, 0.0015);
  EXPECT_EQ(r.value[0], 5000);
  EXPECT_TRUE(nearlyEqual(*r.ratio, 4600.0 / 4800.0));
  EXPECT_TRUE(nearlyEqual(*r.markerY[0], std::log(5000.0) + 6.909));
  EXPECT_EQ(coefficientsAtPoint(t.view(), 8).status, CoefficientLookupStatus::OutOfRange);
  EXPECT_EQ(coefficientsAtPoint(t.view(), 0).status, CoefficientLookupStatus::OutOfRange);
}

// --- A tabulated energy ---------------------------------------------------------------

// The row whose values tabulated energy i shows: its own, or at the second row of an
// absorption edge the first, below the edge.
int shownRow(const CoefficientColumns& t, int i) {
  return i > 1 && t.energy[i] == t.energy[i - 1] ? i - 1 : i;
}

void expectRowValues(const CoefficientLookup& r, const CoefficientColumns& t, int row, const std::string& where) {
  ASSERT_EQ(r.status, CoefficientLookupStatus::Ok) << where;
  EXPECT_EQ(r.energyMeV, t.energy[row]) << where;
  for (int k = 0; k < kCoefficientCount; ++k) EXPECT_EQ(r.value[k], t.coefficient[k][row]) << where << " column " << k;
}

// Every tabulated energy shows its own row exactly (the value below the edge at 1.5 keV),
// and a value typed as tabulated in any column gives that row's energy and values.
TEST(CoefficientLookup, EveryTabulatedEnergyShowsItsRowExactly) {
  const ColumnsFixture f = edgeTable();
  const CoefficientColumns t = f.view();
  for (int i = 1; i <= t.pointCount; ++i) {
    expectRowValues(coefficientsAtEnergy(t, t.energy[i]), t, shownRow(t, i), "energy " + std::to_string(t.energy[i]));
  }
  for (int i : {1, 2, 4, 5, 6, 7}) {  // not the row above the edge: its values are found below 1.5 keV
    for (const Coefficient c : {Coefficient::Attenuation, Coefficient::Transfer, Coefficient::Absorption}) {
      const int k = index(c);
      expectRowValues(energyForCoefficient(t, c, t.coefficient[k][i], f.minimum(k), f.maximum(k)), t, i,
                      "row " + std::to_string(i) + " column " + std::to_string(k));
    }
  }
}

// A column that is 0 at one end of a bracket (no valid file holds one, but the columns can):
// the tabulated energy at its other end shows the value there; strictly inside, 0.
TEST(CoefficientLookup, ZeroAtABracketEndGivesZeroOnlyStrictlyInside) {
  const ColumnsFixture f({{0.001, 10, 0, 8}, {0.01, 5, 2, 4}, {0.1, 1, 0.5, 0.4}, {20, 0.5, 0, 0.2}});
  const CoefficientColumns t = f.view();
  struct Case {
    double energyMeV;
    double transfer;
  } cases[] = {{0.001, 0}, {0.0010001, 0}, {0.005, 0}, {0.0099999, 0}, {0.01, 2}, {0.1, 0.5}, {1, 0}, {20, 0}};
  for (const Case& c : cases) {
    const CoefficientLookup r = coefficientsAtEnergy(t, c.energyMeV);
    ASSERT_EQ(r.status, CoefficientLookupStatus::Ok) << c.energyMeV;
    EXPECT_EQ(r.value[1], c.transfer) << c.energyMeV;
    EXPECT_GT(r.value[0], 0) << c.energyMeV;
  }
  // Found by the attenuation coefficient at 10 keV: the transfer there is the row's 2.
  const CoefficientLookup r = energyForCoefficient(t, Coefficient::Attenuation, 5, f.minimum(0), f.maximum(0));
  ASSERT_EQ(r.status, CoefficientLookupStatus::Ok);
  EXPECT_EQ(r.energyMeV, 0.01);
  EXPECT_EQ(r.value[1], 2);
}

// The supplied iron file as the viewer reads it: each tabulated energy shows its row, and
// the mass attenuation coefficient typed as tabulated three rows from the last (8 MeV,
// where the column is at its lowest so far) finds that row.
TEST(CoefficientLookup, SuppliedIronShowsEveryRowAtItsEnergy) {
  const FullReadResult read = readCoefficientFile(std::string(QUILBO_SOURCE_DIR) + "/data/mu_ele/26_Fe.mut");
  ASSERT_EQ(read.error, ReadError::None);
  const CoefficientColumns t = columnsOf(read.material);
  ASSERT_GT(t.pointCount, 30);
  int edges = 0;
  for (int i = 1; i <= t.pointCount; ++i) {
    if (shownRow(t, i) != i) ++edges;
    const std::string where = quilbo::text::formatNumber(t.energy[i], "0.00000E+00") + " MeV";
    const CoefficientLookup r = coefficientsAtEnergy(t, t.energy[i]);
    expectRowValues(r, t, shownRow(t, i), where);
    ASSERT_TRUE(r.ratio) << where;
    EXPECT_EQ(*r.ratio, t.coefficient[2][shownRow(t, i)] / t.coefficient[1][shownRow(t, i)]) << where;
  }
  EXPECT_GT(edges, 0);
  DisplayedMaterial m = read.material;
  scanExtremes(m);
  const int last = t.pointCount;
  const CoefficientLookup byValue =
      energyForCoefficient(t, Coefficient::Attenuation, t.coefficient[0][last - 3], m.AttenuationMin, m.AttenuationMax);
  expectRowValues(byValue, t, last - 3, "by value");
}

}  // namespace
