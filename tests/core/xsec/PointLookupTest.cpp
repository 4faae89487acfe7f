#include <gtest/gtest.h>

#include <cmath>

#include "support/Tolerance.h"
#include "text/NumberMask.h"
#include "xsec/CrossSectionFile.h"
#include "xsec/MaterialLookup.h"
#include "energy_table/PointLookup.h"

using namespace quilbo::energy_table;
using namespace quilbo::xsec;
using quilbo::test::nearlyEqual;
using quilbo::test::powerLaw;
using quilbo::text::formatNumber;

namespace {

struct Pt {
  double e, coh, inc, pe, pn, pel;
};

DisplayedMaterial makeMaterial(const std::vector<Pt>& points) {
  DisplayedMaterial m;
  m.PointCount = static_cast<int>(points.size());
  m.MinTotal = kMinTotalStart;
  m.MaxTotal = kMaxTotalStart;
  for (int i = 1; i <= m.PointCount; ++i) {
    const Pt& p = points[i - 1];
    m.Energy[i] = p.e;
    m.Coherent[i] = p.coh;
    m.Incoherent[i] = p.inc;
    m.PhotoElectric[i] = p.pe;
    m.PairNuclear[i] = p.pn;
    m.PairElectron[i] = p.pel;
    m.TotalAttenuation[i] = (((p.coh + p.inc) + p.pe) + p.pn) + p.pel;
    if (m.TotalAttenuation[i] > m.MaxTotal) m.MaxTotal = m.TotalAttenuation[i];
    if (m.TotalAttenuation[i] < m.MinTotal) m.MinTotal = m.TotalAttenuation[i];
  }
  return m;
}

// A small table with an absorption edge at 2 keV and the pair thresholds: pair nuclear
// starts at point 5, pair electron at point 6. Totals: 1011, 209.5, 809.5, 24, 1.021,
// 0.612 (the minimum), 0.7002 (rising again).
DisplayedMaterial fixture() {
  return makeMaterial({
      {0.001, 10, 1, 1000, 0, 0},
      {0.002, 8, 1.5, 200, 0, 0},
      {0.002, 8, 1.5, 800, 0, 0},
      {0.01, 2, 2, 20, 0, 0},
      {1.5, 0.01, 1, 0.01, 0.001, 0},
      {10, 0.001, 0.5, 0.001, 0.1, 0.01},
      {100, 1e-4, 0.1, 1e-4, 0.5, 0.1},
  });
}

std::string box(double v) { return formatNumber(v, "0.000E+00"); }

// --- Brackets ---------------------------------------------------------------------------

struct BracketCase {
  const char* label;
  double x;
  int forward;
};

class ForwardBracket : public ::testing::TestWithParam<BracketCase> {};

TEST_P(ForwardBracket, FindsFirstEnergyAtOrAboveX) {
  const DisplayedMaterial m = fixture();
  EXPECT_EQ(forwardBracket(m.Energy.data(), m.PointCount, GetParam().x), GetParam().forward);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ForwardBracket,
    ::testing::Values(BracketCase{"FirstPointTakesTheFirstSegment", 0.001, 2},
                      BracketCase{"BelowFirstPointExtendsFirstSegment", 0.0005, 2},
                      BracketCase{"EdgeEnergyBracketsWithFirstOfPair", 0.002, 2},
                      BracketCase{"JustAboveEdgeBracketsAboveIt", 0.0021, 4},
                      BracketCase{"LastPoint", 100, 7},
                      BracketCase{"BeyondLastPointHasNone", 100.5, 0}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(PointLookup, BracketNeedsTwoPoints) {
  const DisplayedMaterial one = makeMaterial({{0.001, 1, 1, 1, 0, 0}});
  EXPECT_EQ(forwardBracket(one.Energy.data(), 1, 0.001), 0);
  EXPECT_EQ(inverseBracket(one.TotalAttenuation.data(), 1, 3), 0);
  EXPECT_EQ(forwardBracket(one.Energy.data(), 0, 0.001), 0);
}

TEST(PointLookup, BracketSearchStopsAtN) {
  DisplayedMaterial m = fixture();
  m.Energy[8] = 1000;  // left over from an earlier, longer file
  EXPECT_EQ(forwardBracket(m.Energy.data(), m.PointCount, 500), 0);
}

// --- The log-log line -------------------------------------------------------------------

struct LineCase {
  const char* label;
  double e0, c0, e1, c1, e;
};

class LogLogLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(LogLogLine, IsThePowerLawThroughBothPointsFromEitherAnchor) {
  const LineCase& c = GetParam();
  const double expected = powerLaw(c.e0, c.c0, c.e1, c.c1, c.e);
  EXPECT_TRUE(nearlyEqual(logLogLine(c.e0, c.c0, c.e1, c.c1, c.e), expected, 1e-12));
  EXPECT_TRUE(nearlyEqual(logLogLine(c.e1, c.c1, c.e0, c.c0, c.e), expected, 1e-12));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LogLogLine,
    ::testing::Values(LineCase{"Between", 0.002, 809.5, 0.01, 24, 0.005},
                      LineCase{"AtTheLowerPoint", 0.001, 1000, 0.002, 200, 0.001},
                      LineCase{"AtTheUpperPoint", 0.001, 1000, 0.002, 200, 0.002},
                      LineCase{"RisingColumn", 1.5, 0.001, 10, 0.1, 5},
                      LineCase{"ExtendedBelow", 0.001, 1000, 0.002, 200, 0.0005},
                      LineCase{"ExtendedAbove", 1, 0.07, 20, 0.03, 100}),
    [](const auto& info) { return std::string(info.param.label); });

// The two anchors agree but for the last bit; the look-ups draw from the upper point of
// their bracket, so the values they show and write stay those of the upper anchor.
TEST(LogLogLine, TheLookUpsDrawFromTheUpperPointOfTheirBracket) {
  const double energy[] = {0.002, 0.01};
  const double column[] = {809.5, 24.0};
  int anchorMatters = 0;
  for (int k = 1; k < 200; ++k) {
    const double e = 0.002 + k * (0.01 - 0.002) / 200;
    const double fromUpper = logLogLine(energy[1], column[1], energy[0], column[0], e);
    const double fromLower = logLogLine(energy[0], column[0], energy[1], column[1], e);
    if (fromUpper != fromLower) ++anchorMatters;
    EXPECT_EQ(valueInBracket(energy, column, 1, e), fromUpper) << e;
  }
  // Energies where the anchor changes the result are what make the check above bite.
  EXPECT_GT(anchorMatters, 10);
}

// --- Forward look-up --------------------------------------------------------------------

TEST(ForwardLookup, FirstTabulatedEnergyGivesPointOne) {
  const LookupResult r = lookUpEnergy(fixture(), 0.001);
  ASSERT_EQ(r.status, LookupStatus::Ok);
  EXPECT_EQ(box(r.values.coherent), "1.000E+01");
  EXPECT_EQ(box(r.values.photoElectric), "1.000E+03");
  EXPECT_EQ(box(r.values.total), "1.011E+03");
  EXPECT_TRUE(nearlyEqual(r.values.total, 1011, 1e-12));
}

TEST(ForwardLookup, EdgeEnergyGivesTheValueBelowTheEdge) {
  const LookupResult r = lookUpEnergy(fixture(), 0.002);
  ASSERT_EQ(r.status, LookupStatus::Ok);
  EXPECT_TRUE(nearlyEqual(r.values.photoElectric, 200, 1e-12));
  EXPECT_TRUE(nearlyEqual(r.values.total, 209.5, 1e-12));
}

TEST(ForwardLookup, InterpolatesEachColumnOnLogLogScales) {
  const LookupResult r = lookUpEnergy(fixture(), 0.005);
  ASSERT_EQ(r.status, LookupStatus::Ok);
  EXPECT_TRUE(nearlyEqual(r.values.coherent, powerLaw(0.002, 8, 0.01, 2, 0.005), 1e-12));
  EXPECT_TRUE(nearlyEqual(r.values.incoherent, powerLaw(0.002, 1.5, 0.01, 2, 0.005), 1e-12));
  EXPECT_TRUE(nearlyEqual(r.values.photoElectric, powerLaw(0.002, 800, 0.01, 20, 0.005), 1e-12));
  // The total comes from the totals themselves, not from the sum of the parts.
  EXPECT_TRUE(nearlyEqual(r.values.total, powerLaw(0.002, 809.5, 0.01, 24, 0.005), 1e-12));
  const double sum = r.values.coherent + r.values.incoherent + r.values.photoElectric;
  EXPECT_FALSE(nearlyEqual(r.values.total, sum, 1e-6));
  EXPECT_DOUBLE_EQ(r.values.energyMeV, 0.005);
}

TEST(ForwardLookup, PairColumnsAreZeroWhenANeighbourIsZero) {
  // Bracket 4-5: pair nuclear 0 then 0.001; pair electron 0 at both.
  const LookupResult below = lookUpEnergy(fixture(), 1.0);
  ASSERT_EQ(below.status, LookupStatus::Ok);
  EXPECT_EQ(below.values.pairNuclear, 0.0);
  EXPECT_EQ(below.values.pairElectron, 0.0);
  EXPECT_EQ(box(below.values.pairNuclear), "0.000E+00");
  // Bracket 5-6: pair nuclear on its line, pair electron still straddling its threshold.
  const LookupResult above = lookUpEnergy(fixture(), 5.0);
  ASSERT_EQ(above.status, LookupStatus::Ok);
  EXPECT_TRUE(nearlyEqual(above.values.pairNuclear, powerLaw(1.5, 0.001, 10, 0.1, 5.0), 1e-12));
  EXPECT_EQ(above.values.pairElectron, 0.0);
}

TEST(ForwardLookup, ColumnWithoutLogarithmShowsZero) {
  DisplayedMaterial m = fixture();
  m.Coherent[5] = 0;  // breaks the invariant: no logarithm in the bracket 4-5
  const LookupResult r = lookUpEnergy(m, 1.0);
  ASSERT_EQ(r.status, LookupStatus::Ok);
  EXPECT_EQ(r.values.coherent, 0.0);
  EXPECT_GT(r.values.incoherent, 0.0);
}

TEST(ForwardLookup, MarkersUseTheStoredConstants) {
  const LookupResult r = lookUpEnergy(fixture(), 0.005);
  ASSERT_EQ(r.status, LookupStatus::Ok);
  EXPECT_DOUBLE_EQ(r.markerX, std::log(0.005) + 6.909);
  ASSERT_TRUE(r.markerY.has_value());
  EXPECT_DOUBLE_EQ(*r.markerY, std::log(r.values.total) + 9.212);
}

TEST(ForwardLookup, TotalWithoutLogarithmHasNoHorizontalMarker) {
  DisplayedMaterial m = fixture();
  m.TotalAttenuation[5] = 0;
  const LookupResult r = lookUpEnergy(m, 1.0);
  ASSERT_EQ(r.status, LookupStatus::Ok);
  EXPECT_EQ(r.values.total, 0.0);
  EXPECT_FALSE(r.markerY.has_value());
}

struct RangeCase {
  const char* label;
  double energy;
  int points;  // table size taken from the fixture
  LookupStatus status;
};

class ForwardRange : public ::testing::TestWithParam<RangeCase> {};

TEST_P(ForwardRange, StatusAtTheLimits) {
  DisplayedMaterial m = fixture();
  m.PointCount = GetParam().points;
  EXPECT_EQ(lookUpEnergy(m, GetParam().energy).status, GetParam().status);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ForwardRange,
    ::testing::Values(RangeCase{"LowestAccepted", 0.001, 7, LookupStatus::Ok},
                      RangeCase{"BelowLowest", 0.000999, 7, LookupStatus::OutOfRange},
                      RangeCase{"NoNumberReadsZero", 0.0, 7, LookupStatus::OutOfRange},
                      RangeCase{"Negative", -1.0, 7, LookupStatus::OutOfRange},
                      RangeCase{"LastTabulated", 100.0, 7, LookupStatus::Ok},
                      RangeCase{"AboveLastTabulated", 150.0, 7, LookupStatus::OutOfRange},
                      RangeCase{"AboveHighest", 100001.0, 7, LookupStatus::OutOfRange},
                      RangeCase{"OnePointTable", 0.001, 1, LookupStatus::OutOfRange},
                      RangeCase{"EmptyTable", 0.001, 0, LookupStatus::OutOfRange}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(ForwardLookup, EnergiesUpTo100000MeVAreLookedUpWhenTabulated) {
  const DisplayedMaterial m = makeMaterial(
      {{0.001, 1, 1, 1, 0, 0}, {100, 0.1, 0.1, 0.1, 0.1, 0.1}, {100000, 0.01, 0.01, 0.01, 1, 1}});
  const LookupResult r = lookUpEnergy(m, 150);
  ASSERT_EQ(r.status, LookupStatus::Ok);
  EXPECT_GT(r.markerX, 11.5);  // beyond the charts' right edge
  EXPECT_EQ(lookUpEnergy(m, 100000).status, LookupStatus::Ok);
}

// --- Inverse look-up --------------------------------------------------------------------

TEST(InverseLookup, MaxTotalAtPointOneGivesPointOnesEnergy) {
  const LookupResult r = lookUpTotal(fixture(), 1011);
  ASSERT_EQ(r.status, LookupStatus::Ok);
  EXPECT_TRUE(nearlyEqual(r.values.energyMeV, 0.001, 1e-12));
  EXPECT_EQ(box(r.values.coherent), "1.000E+01");
  EXPECT_EQ(r.values.total, 1011);
}

TEST(InverseLookup, MinTotalGivesTheFirstPointHoldingIt) {
  const LookupResult r = lookUpTotal(fixture(), 0.612);
  ASSERT_EQ(r.status, LookupStatus::Ok);
  EXPECT_TRUE(nearlyEqual(r.values.energyMeV, 10, 1e-12));
}

TEST(InverseLookup, TotalTakenTwiceIsFoundOnTheFallingStretch) {
  // 0.65 lies between 1.021 and 0.612 (falling) and between 0.612 and 0.7002 (rising).
  const LookupResult r = lookUpTotal(fixture(), 0.65);
  ASSERT_EQ(r.status, LookupStatus::Ok);
  EXPECT_GT(r.values.energyMeV, 1.5);
  EXPECT_LT(r.values.energyMeV, 10);
  EXPECT_TRUE(nearlyEqual(powerLaw(1.5, 1.021, 10, 0.612, r.values.energyMeV), 0.65, 1e-12));
}

TEST(InverseLookup, OtherColumnsUseTheInverseBracket) {
  const LookupResult r = lookUpTotal(fixture(), 500);
  ASSERT_EQ(r.status, LookupStatus::Ok);
  const double e = r.values.energyMeV;
  EXPECT_GT(e, 0.001);
  EXPECT_LT(e, 0.002);
  EXPECT_TRUE(nearlyEqual(powerLaw(0.001, 1011, 0.002, 209.5, e), 500, 1e-12));
  EXPECT_TRUE(nearlyEqual(r.values.photoElectric, powerLaw(0.001, 1000, 0.002, 200, e), 1e-12));
  EXPECT_EQ(r.values.pairNuclear, 0.0);
  EXPECT_DOUBLE_EQ(r.markerX, std::log(e) + 6.909);
  ASSERT_TRUE(r.markerY.has_value());
  EXPECT_DOUBLE_EQ(*r.markerY, std::log(500.0) + 9.212);
}

struct InverseCase {
  const char* label;
  std::vector<Pt> table;
  double total;
  LookupStatus status;
};

class InverseStatus : public ::testing::TestWithParam<InverseCase> {};

TEST_P(InverseStatus, RefusesWhatHasNoAnswer) {
  EXPECT_EQ(lookUpTotal(makeMaterial(GetParam().table), GetParam().total).status,
            GetParam().status);
}

const std::vector<Pt> kSeven = {
    {0.001, 10, 1, 1000, 0, 0},   {0.002, 8, 1.5, 200, 0, 0},          {0.002, 8, 1.5, 800, 0, 0},
    {0.01, 2, 2, 20, 0, 0},       {1.5, 0.01, 1, 0.01, 0.001, 0},      {10, 0.001, 0.5, 0.001, 0.1, 0.01},
    {100, 1e-4, 0.1, 1e-4, 0.5, 0.1}};
// Totals falling all the way to 100000 MeV, so the minimum lies at the last point.
const std::vector<Pt> kFallingTo100GeV = {
    {0.001, 0, 0, 1000, 0, 0}, {100, 0, 0, 0.05, 0, 0}, {100000, 0, 0, 0.02, 0, 0}};
// The same falling towards 1 keV from below: a table reaching down to 1 keV exactly.
const std::vector<Pt> kFallingFrom1keV = {
    {0.001, 0, 0, 5000, 0, 0}, {0.0015, 0, 0, 3000, 0, 0}, {0.01, 0, 0, 10, 0, 0}};
// A rising first segment ending at an edge at 100000 MeV: totals 1, 2, 10. A total of 5
// finds j = 1 and is extended along the first segment to 250000 MeV.
const std::vector<Pt> kRisingTo100GeV = {
    {50000, 0, 0, 1, 0, 0}, {100000, 0, 0, 2, 0, 0}, {100000, 0, 0, 10, 0, 0}};
// An edge just above 1 keV lifts the maximum above point 1's total (100).
const std::vector<Pt> kEarlyEdge = {
    {0.001, 0, 0, 100, 0, 0}, {0.0012, 0, 0, 80, 0, 0}, {0.0012, 0, 0, 400, 0, 0}, {0.01, 0, 0, 10, 0, 0}};

INSTANTIATE_TEST_SUITE_P(
    Cases, InverseStatus,
    ::testing::Values(
        InverseCase{"BelowMinTotal", kSeven, 0.5, LookupStatus::OutOfRange},
        InverseCase{"AboveMaxTotal", kSeven, 2000, LookupStatus::OutOfRange},
        InverseCase{"EmptyBoxReadsZero", kSeven, 0, LookupStatus::OutOfRange},
        InverseCase{"OnePointTable", {{0.001, 1, 1, 1, 0, 0}}, 3, LookupStatus::OutOfRange},
        InverseCase{"AllTotalsAbove10000",
                    {{0.001, 0, 0, 30000, 0, 0}, {0.002, 0, 0, 20000, 0, 0}}, 10000,
                    LookupStatus::OutOfRange},
        InverseCase{"EqualBracketTotals",
                    {{0.001, 0, 0, 5, 0, 0}, {0.002, 0, 0, 5, 0, 0}, {0.01, 0, 0, 1, 0, 0}}, 5,
                    LookupStatus::CalculationError},
        InverseCase{"FirstSegmentExtendedBelow1keV", kEarlyEdge, 300,
                    LookupStatus::CalculationError},
        InverseCase{"FirstSegmentInsideRange", kEarlyEdge, 90, LookupStatus::Ok},
        // The range ends are inclusive: a total tabulated at 100000 MeV or at 1 keV gives
        // that energy, though exp(ln E) may come out a few ulps beyond it.
        InverseCase{"TotalTabulatedAt100000MeV", kFallingTo100GeV, 0.02, LookupStatus::Ok},
        InverseCase{"TotalTabulatedAt1keV", kFallingFrom1keV, 5000, LookupStatus::Ok},
        InverseCase{"TotalJustBelowThe100000MeVPoint", kFallingTo100GeV, 0.0199999,
                    LookupStatus::OutOfRange},
        InverseCase{"EnergyFoundAbove100000MeV", kRisingTo100GeV, 5,
                    LookupStatus::CalculationError},
        InverseCase{"EnergyFoundAt100000MeVOnARisingSegment", kRisingTo100GeV, 2,
                    LookupStatus::Ok}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(InverseLookup, TotalAt100000MeVGivesThatEnergy) {
  const LookupResult r = lookUpTotal(makeMaterial(kFallingTo100GeV), 0.02);
  ASSERT_EQ(r.status, LookupStatus::Ok);
  EXPECT_TRUE(nearlyEqual(r.values.energyMeV, 100000, 1e-14));
  EXPECT_EQ(box(r.values.energyMeV), "1.000E+05");
  EXPECT_EQ(box(r.values.pairNuclear), "0.000E+00");
}

TEST(InverseLookup, JEqualsOneIsTakenInTheFirstSegment) {
  // Totals 100, 80, 400, 10: a value at or above point 1's total finds j = 1 at once and
  // is taken in the bracket 1-2, extended along it.
  const DisplayedMaterial m = makeMaterial(kEarlyEdge);
  EXPECT_EQ(inverseBracket(m.TotalAttenuation.data(), m.PointCount, 120), 2);
  EXPECT_EQ(lookUpTotal(m, 101).status, LookupStatus::CalculationError);  // below 1 keV
  // Where the first segment rises, the extension lands inside the range.
  const DisplayedMaterial rising =
      makeMaterial({{0.001, 0, 0, 100, 0, 0}, {0.002, 0, 0, 200, 0, 0}, {0.01, 0, 0, 10, 0, 0}});
  const LookupResult r = lookUpTotal(rising, 150);
  ASSERT_EQ(r.status, LookupStatus::Ok);
  EXPECT_GT(r.values.energyMeV, 0.001);
  EXPECT_LT(r.values.energyMeV, 0.002);
  EXPECT_TRUE(nearlyEqual(powerLaw(0.001, 100, 0.002, 200, r.values.energyMeV), 150, 1e-12));
}

TEST(PointLookup, EqualBracketEnergiesGiveTheFirstValue) {
  // A table that starts with an edge: the forced bracket 1-2 holds one energy twice.
  const DisplayedMaterial m = makeMaterial({{0.001, 1, 1, 5, 0, 0}, {0.001, 1, 1, 50, 0, 0}, {0.01, 1, 1, 1, 0, 0}});
  const LookupResult r = lookUpEnergy(m, 0.001);
  ASSERT_EQ(r.status, LookupStatus::Ok);
  EXPECT_EQ(r.values.photoElectric, 5.0);
  EXPECT_TRUE(std::isfinite(r.values.total));
}

// --- A tabulated energy ---------------------------------------------------------------

// The values of the point that tabulated energy i shows: its own, or at the second line of
// an absorption edge those of the first, below the edge.
PointValues shownAt(const DisplayedMaterial& m, int i) {
  return pointValues(m, i > 1 && m.Energy[i] == m.Energy[i - 1] ? i - 1 : i);
}

void expectSameValues(const PointValues& shown, const PointValues& point, const std::string& where) {
  EXPECT_EQ(shown.energyMeV, point.energyMeV) << where;
  EXPECT_EQ(shown.coherent, point.coherent) << where;
  EXPECT_EQ(shown.incoherent, point.incoherent) << where;
  EXPECT_EQ(shown.photoElectric, point.photoElectric) << where;
  EXPECT_EQ(shown.pairNuclear, point.pairNuclear) << where;
  EXPECT_EQ(shown.pairElectron, point.pairElectron) << where;
  EXPECT_EQ(shown.total, point.total) << where;
}

struct TabulatedCase {
  const char* label;
  double energyMeV;
  int point;  // the fixture's point whose values show
};

class TabulatedEnergy : public ::testing::TestWithParam<TabulatedCase> {};

TEST_P(TabulatedEnergy, ShowsThatPointsValues) {
  const DisplayedMaterial m = fixture();
  const LookupResult r = lookUpEnergy(m, GetParam().energyMeV);
  ASSERT_EQ(r.status, LookupStatus::Ok);
  expectSameValues(r.values, pointValues(m, GetParam().point), GetParam().label);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TabulatedEnergy,
    ::testing::Values(TabulatedCase{"FirstPoint", 0.001, 1},
                      TabulatedCase{"EdgeShowsTheValueBelow", 0.002, 2},
                      TabulatedCase{"AboveTheEdge", 0.01, 4},
                      // Pair nuclear 0 at the point below, 0.001 here.
                      TabulatedCase{"FirstPairNuclearAboveZero", 1.5, 5},
                      // Pair electron 0 at the point below, 0.01 here.
                      TabulatedCase{"FirstPairElectronAboveZero", 10, 6},
                      TabulatedCase{"LastPoint", 100, 7}),
    [](const auto& info) { return std::string(info.param.label); });

// The zero rule holds strictly inside a bracket: just inside either end of the brackets
// that straddle the pair thresholds the pair columns are 0.
TEST(ForwardLookup, ZeroRuleHoldsJustInsideTheBracketAtEitherEnd) {
  const DisplayedMaterial m = fixture();
  for (const double e : {0.0100001, 1.4999999}) {
    const LookupResult r = lookUpEnergy(m, e);
    ASSERT_EQ(r.status, LookupStatus::Ok);
    EXPECT_EQ(r.values.pairNuclear, 0.0) << e;
  }
  for (const double e : {1.5000001, 9.9999999}) {
    const LookupResult r = lookUpEnergy(m, e);
    ASSERT_EQ(r.status, LookupStatus::Ok);
    EXPECT_EQ(r.values.pairElectron, 0.0) << e;
    EXPECT_GT(r.values.pairNuclear, 0.0) << e;
  }
}

// A total typed as tabulated at a point gives that point's energy and its values, pair
// production above its threshold included.
TEST(InverseLookup, ATabulatedTotalShowsThatPointsValues) {
  const DisplayedMaterial m = fixture();
  for (const int i : {1, 4, 5, 6}) {
    const LookupResult r = lookUpTotal(m, m.TotalAttenuation[i]);
    ASSERT_EQ(r.status, LookupStatus::Ok) << i;
    expectSameValues(r.values, pointValues(m, i), "point " + std::to_string(i));
  }
}

// The supplied iron file, read as the viewer reads it.
DisplayedMaterial suppliedIron() {
  const FullReadResult read = readCrossSectionFile(std::string(QUILBO_SOURCE_DIR) + "/data/ele/26_Fe.ele");
  EXPECT_EQ(read.error, ReadError::None);
  return read.material;
}

// Every tabulated energy of iron shows its record (the value below each edge), so the five
// partials shown add up to the total shown.
TEST(SuppliedIron, EveryTabulatedEnergyShowsItsRecord) {
  const DisplayedMaterial m = suppliedIron();
  ASSERT_GT(m.PointCount, 80);
  int pairNuclearShown = 0;
  for (int i = 1; i <= m.PointCount; ++i) {
    const LookupResult r = lookUpEnergy(m, m.Energy[i]);
    ASSERT_EQ(r.status, LookupStatus::Ok) << m.Energy[i];
    const std::string where = formatNumber(m.Energy[i], "0.000E+00") + " MeV";
    expectSameValues(r.values, shownAt(m, i), where);
    const PointValues& v = r.values;
    EXPECT_TRUE(nearlyEqual(v.coherent + v.incoherent + v.photoElectric + v.pairNuclear + v.pairElectron, v.total,
                            1e-12))
        << where;
    if (v.pairNuclear > 0) ++pairNuclearShown;
  }
  EXPECT_GT(pairNuclearShown, 10);
}

// At 1.25 MeV, the first record above the nuclear-field threshold, iron shows the file's
// 7.031E-05 for pair production in the nuclear field, by energy and by its total; below
// it, inside the bracket from 1.022 MeV, the zero rule gives 0.
TEST(SuppliedIron, PairProductionAt125MeVIsTheFilesValue) {
  const DisplayedMaterial m = suppliedIron();
  const LookupResult at = lookUpEnergy(m, 1.25);
  ASSERT_EQ(at.status, LookupStatus::Ok);
  EXPECT_EQ(box(at.values.coherent), "2.808E-04");
  EXPECT_EQ(box(at.values.incoherent), "5.292E-02");
  EXPECT_EQ(box(at.values.photoElectric), "2.256E-04");
  EXPECT_EQ(box(at.values.pairNuclear), "7.031E-05");
  EXPECT_EQ(box(at.values.pairElectron), "0.000E+00");
  EXPECT_EQ(box(at.values.total), "5.350E-02");

  const LookupResult byTotal = lookUpTotal(m, at.values.total);
  ASSERT_EQ(byTotal.status, LookupStatus::Ok);
  EXPECT_EQ(byTotal.values.energyMeV, 1.25);
  EXPECT_EQ(byTotal.values.pairNuclear, at.values.pairNuclear);

  const LookupResult inside = lookUpEnergy(m, 1.2);
  ASSERT_EQ(inside.status, LookupStatus::Ok);
  EXPECT_EQ(inside.values.pairNuclear, 0.0);
  EXPECT_GT(inside.values.incoherent, at.values.incoherent);
}

}  // namespace
