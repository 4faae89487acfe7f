/*
 * Tests the element-file generator. placeXcomRows orders XCOM rows around an absorption edge whose
 * energy prints like a standard energy; oneUnitLower steps a four-digit value down; buildElement
 * writes the coefficient and cross-section lines, clamps the transfer coefficient and refuses
 * values its layouts would round. The helpers fill only the ElementSources fields each case needs,
 * so every expected line can be traced by hand.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>

#include "ElementFiles.h"
#include "text/DecimalText.h"

using namespace quilbo::datagen;

namespace {

// Coherent 1.0 and incoherent 0.1 are fixed, so only the photoelectric value tells rows apart;
// energyMeV is parsed from the same text the row carries.
XcomRow row(const char* energyText, double photo) {
  XcomRow r;
  r.energyText = energyText;
  r.energyMeV = quilbo::text::decimalToDouble(energyText);
  r.coherent = 1.0;
  r.incoherent = 0.1;
  r.photoElectric = photo;
  return r;
}

// Molybdenum-like: the K edge at 19.9995 keV prints like the 20 keV standard energy.
ElementSources edgeNextToStandardEnergy(double edgeMeV) {
  ElementSources src;
  src.z = 42;
  src.edges = {{"K", edgeMeV}};
  // Three rows share the text 2.000E-02. With an edge near it, two of them become the edge's below
  // and above rows, and one is the standard-energy row.
  src.xcom = {row("1.900E-02", 12.0), row("2.000E-02", 10.0), row("2.000E-02", 80.0), row("2.000E-02", 79.0),
              row("3.000E-02", 30.0)};
  return src;
}

// The edge at 0.0199995 MeV lies below 0.02, so rows 1 and 2 take its below and above sides. Row
// 3, the standard row, is left out with edgeIndex -1, and a note is written.
TEST(PlaceXcomRows, EdgeBelowStandardEnergyComesFirstAndTheStandardRowIsLeftOut) {
  std::vector<std::string> notes;
  const auto placed = placeXcomRows(edgeNextToStandardEnergy(0.0199995), notes);
  ASSERT_EQ(placed.size(), 5u);
  EXPECT_EQ(placed[1].side.edgeIndex, 0);
  EXPECT_TRUE(placed[1].side.belowEdge);
  EXPECT_EQ(placed[1].row.photoElectric, 10.0);
  EXPECT_EQ(placed[2].side.edgeIndex, 0);
  EXPECT_FALSE(placed[2].side.belowEdge);
  EXPECT_EQ(placed[3].side.edgeIndex, -1);
  EXPECT_TRUE(placed[3].leftOut);
  EXPECT_FALSE(placed[0].leftOut);
  EXPECT_FALSE(placed[4].leftOut);
  EXPECT_FALSE(notes.empty());
}

// The edge at 0.0200004 MeV lies above 0.02, so the standard row comes first and is left out, and
// the edge's pair follows it.
TEST(PlaceXcomRows, EdgeAboveStandardEnergyComesAfterIt) {
  std::vector<std::string> notes;
  const auto placed = placeXcomRows(edgeNextToStandardEnergy(0.0200004), notes);
  ASSERT_EQ(placed.size(), 5u);
  EXPECT_EQ(placed[1].side.edgeIndex, -1);
  EXPECT_TRUE(placed[1].leftOut);
  EXPECT_EQ(placed[2].side.edgeIndex, 0);
  EXPECT_TRUE(placed[2].side.belowEdge);
  EXPECT_FALSE(placed[3].side.belowEdge);
}

// Without an edge, three rows of one energy have no side to take, and the call must throw.
TEST(PlaceXcomRows, RefusesEqualEnergiesWithoutAnEdge) {
  auto src = edgeNextToStandardEnergy(0.0199995);
  src.edges.clear();
  std::vector<std::string> notes;
  EXPECT_THROW(placeXcomRows(src, notes), std::runtime_error);
}

TEST(OneUnitLower, StepsDownInTheFourthDigit) {
  // 7.102e-02 steps to 7.101e-02. At 1.0 the exponent drops, giving 0.9999, four digits in the
  // lower decade.
  EXPECT_DOUBLE_EQ(oneUnitLower(7.102e-02), 7.101e-02);
  EXPECT_DOUBLE_EQ(oneUnitLower(1.0), 0.9999);
}

// A two-row hydrogen whose computed mu_tr/rho falls below mu_en/rho at 1 keV and above
// mu_en/rho / (1 - Y) at 20 MeV.
ElementSources boundedHydrogen() {
  ElementSources src;
  src.z = 1;
  src.table1 = {1, "H", "Hydrogen", 8.375e-05};
  src.weightText = "1.00794";
  XcomRow low = row("1.000E-03", 1.0);
  low.incoherent = 0.01;
  XcomRow high = row("2.000E+01", 1e-6);
  high.incoherent = 0.01;
  high.pairNuclear = 0.01;
  high.pairElectron = 0.001;
  src.xcom = {low, high};
  // Each Table 3 row holds energy, mu/rho and mu_en/rho; at 20 MeV, the yield table's 0.05 sets
  // the upper bound 0.01 / 0.95.
  src.table3 = {{0.001, 2.0, 1.1}, {20.0, 0.03, 0.01}};
  src.yield.energyMeV = {0.01, 20.0, 1000.0};
  src.yield.yield = {0.0001, 0.05, 0.5};
  return src;
}

TEST(BuildElement, ClampsTransferToThePhysicalBoundsAsWritten) {
  const auto src = boundedHydrogen();
  const Fluorescence fluorescence(1);
  const auto out = buildElement(src, fluorescence);
  // Name, count, density, then one line per XCOM row; the count 002 matches the two rows.
  ASSERT_EQ(out.mutLines.size(), 5u);
  EXPECT_EQ(out.mutLines[0], "Hydrogen");
  EXPECT_EQ(out.mutLines[1], "002");
  EXPECT_EQ(out.mutLines[2], "00.00008375");
  // Lower bound: mu_tr/rho takes mu_en/rho.
  EXPECT_EQ(out.mutLines[3], "1.00000E-03 2.000E+00 1.100E+00 1.100E+00");
  // Upper bound 0.01 / 0.95 = 1.0526E-02 prints 1.053E-02, whose g would exceed Y = 0.05:
  // written one unit lower.
  EXPECT_EQ(out.mutLines[4], "2.00000E+01 3.000E-02 1.052E-02 1.000E-02");
  // One clamp per row, in row order: the lower bound at 1 keV and the upper bound at 20 MeV.
  ASSERT_EQ(out.clamps.size(), 2u);
  EXPECT_EQ(out.clamps[0].bound, Bound::Lower);
  EXPECT_EQ(out.clamps[1].bound, Bound::Upper);
  // The yield line for 20 MeV carries the tabulated 0.05 that the upper bound used.
  EXPECT_EQ(out.yieldLines[1], "01 2.00000E+01 5.00000E-02");
}

TEST(BuildElement, WritesTheCrossSectionFileWithAtomicWeight) {
  const auto src = boundedHydrogen();
  const Fluorescence fluorescence(1);
  const auto out = buildElement(src, fluorescence);
  // Name, density, row count, the two rows, then the atomic weight text exactly as given.
  ASSERT_EQ(out.eleLines.size(), 6u);
  EXPECT_EQ(out.eleLines[0], "Hydrogen");
  EXPECT_EQ(out.eleLines[1], "0.00008375");
  EXPECT_EQ(out.eleLines[2], "2");
  EXPECT_EQ(out.eleLines[3], "1.000E-03 1.000E+00 1.000E-02 1.000E+00 0.000E+00 0.000E+00");
  EXPECT_EQ(out.eleLines[5], "1.00794");
}

// Table 1's density as the cross-section file and the coefficient file write it.
struct DensityLineCase {
  double density;
  const char* eleLine;
  const char* mutLine;
};

// gtest names each case by its cross-section line instead of printing the struct's bytes.
void PrintTo(const DensityLineCase& c, std::ostream* os) { *os << c.eleLine; }

class DensityLine : public ::testing::TestWithParam<DensityLineCase> {};

TEST_P(DensityLine, KeepsEveryDigitInEachFilesLayout) {
  auto src = boundedHydrogen();
  src.table1.density = GetParam().density;
  const Fluorescence fluorescence(1);
  const auto out = buildElement(src, fluorescence);
  EXPECT_EQ(out.eleLines[1], GetParam().eleLine);
  EXPECT_EQ(out.mutLines[2], GetParam().mutLine);
}

// The cross-section line keeps the table's significant digits without an exponent. The coefficient
// line pads to two integer digits and at least six decimals: 7.874 becomes 07.874000, while
// 8.375e-05 keeps all eight decimals as 00.00008375.
INSTANTIATE_TEST_SUITE_P(TableOneValues, DensityLine,
                         ::testing::Values(DensityLineCase{8.375e-05, "0.00008375", "00.00008375"},
                                           DensityLineCase{1.663e-04, "0.0001663", "00.0001663"},
                                           DensityLineCase{2.995e-03, "0.002995", "00.002995"},
                                           DensityLineCase{1.0, "1.0", "01.000000"},
                                           DensityLineCase{7.874, "7.874", "07.874000"},
                                           DensityLineCase{11.35, "11.35", "11.350000"},
                                           DensityLineCase{22.57, "22.57", "22.570000"}));

TEST(BuildElement, RefusesADensityItsLinesWouldRound) {
  auto src = boundedHydrogen();
  src.table1.density = 1.2345e-06;  // needs ten decimals
  const Fluorescence fluorescence(1);
  // The density is refused with an exception instead of being written rounded.
  EXPECT_THROW(buildElement(src, fluorescence), std::runtime_error);
}

TEST(BuildElement, RefusesTableThreeWithoutThe20MeVRow) {
  auto src = boundedHydrogen();
  // pop_back removes the last Table 3 row, the 20 MeV one, and leaves only 1 keV.
  src.table3.pop_back();
  const Fluorescence fluorescence(1);
  EXPECT_THROW(buildElement(src, fluorescence), std::runtime_error);
}

}  // namespace
