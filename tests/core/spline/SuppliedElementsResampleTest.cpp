// The spline worker's resampling of every supplied element file, judged against the
// log-log linear table of the equal-interval window at the same grid energies.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "atten/CoefficientFile.h"
#include "atten/IntervalTable.h"
#include "spline/CoefficientCurves.h"
#include "spline/CoefficientTable.h"
#include "spline/ResampleResult.h"
#include "spline/SplineResampler.h"
#include "support/Tolerance.h"
#include "text/DecimalText.h"

using quilbo::test::nearlyEqual;

namespace {

namespace fs = std::filesystem;

// The grids the programs are asked for: the finest step over the low energies, the preset
// request, the widest grid the worker takes, the finest step of the window over its whole
// range (4991 energies, more than the window asks for at once, as many as the worker
// takes; every tabulated energy with one decimal among them) and a step that meets few
// tabulated energies. The linear table takes the step as the window
// holds it, the worker as single precision.
struct Grid {
  const char* name;
  double upperKeV;
  double stepKeV;
};
constexpr std::array<Grid, 5> kGrids{{{"30.0/0.1", 30.0, 0.1},
                                      {"500.0/0.5", 500.0, 0.5},
                                      {"999.9/1.0", 999.9, 1.0},
                                      {"500.0/0.1", 500.0, 0.1},
                                      {"200.0/0.3", 200.0, 0.3}}};

// The most a spline value may stray from the log-log linear one, as a fraction: between
// rows far apart the two may differ by the curvature of the data (erbium's attenuation at
// 1.7 keV, between its peak at 1.5 keV and the next row at 1.81 keV, by 18.5 %).
constexpr double kMostFromLinear = 0.20;

struct Element {
  std::string file;
  quilbo::atten::DisplayedMaterial material;  // as the viewer reads it
  quilbo::spline::CoefficientTable table;     // as the worker reads it
};

std::vector<Element> suppliedElements() {
  std::vector<Element> elements;
  for (const auto& entry : fs::directory_iterator(fs::path(QUILBO_SOURCE_DIR) / "data" / "mu_ele")) {
    Element e;
    e.file = entry.path().filename().string();
    const auto read = quilbo::atten::readCoefficientFile(entry.path().string());
    EXPECT_EQ(read.error, quilbo::atten::ReadError::None) << e.file;
    e.material = read.material;
    std::string error;
    EXPECT_TRUE(quilbo::spline::readCoefficientTable(entry.path().string(), e.table, &error)) << error;
    elements.push_back(std::move(e));
  }
  std::sort(elements.begin(), elements.end(),
            [](const Element& a, const Element& b) { return a.file < b.file; });
  return elements;
}

const std::vector<Element>& elements() {
  static const std::vector<Element> all = suppliedElements();
  return all;
}

struct Tables {
  quilbo::spline::ResampleResult spline;
  std::unique_ptr<quilbo::atten::IntervalTable> linear = std::make_unique<quilbo::atten::IntervalTable>();
};

// Both tables of one element on one grid; false when either refuses.
bool bothTables(const Element& e, const Grid& g, Tables& t, std::string& why) {
  if (!quilbo::spline::SplineResampler::resample(e.table, static_cast<float>(g.upperKeV),
                                                 static_cast<float>(g.stepKeV), t.spline, &why)) {
    return false;
  }
  quilbo::atten::CoefficientColumns columns;
  columns.energy = e.material.Energy.data();
  columns.coefficient = {e.material.MassAttenuation.data(), e.material.MassEnergyTransfer.data(),
                         e.material.MassEnergyAbsorption.data()};
  columns.pointCount = e.material.PointCount;
  if (!quilbo::atten::fillLinearTable(columns, static_cast<double>(t.spline.energyKeV.size()), g.stepKeV,
                                      *t.linear)) {
    why = "the linear table refuses the grid";
    return false;
  }
  return true;
}

const char* const kColumnNames[3] = {"mu/rho", "mu_tr/rho", "mu_en/rho"};

TEST(SuppliedElementsResample, AllNinetyTwoElementsAreRead) {
  EXPECT_EQ(elements().size(), 92u);
}

// Wherever the grid meets a tabulated energy, the written record carries the tabulated
// value: the value below the edge where the energy is an absorption edge.
TEST(SuppliedElementsResample, EveryTabulatedEnergyOnTheGridGivesItsTabulatedValue) {
  int met = 0, edgesMet = 0;
  for (const Element& e : elements()) {
    for (const Grid& g : kGrids) {
      Tables t;
      std::string why;
      ASSERT_TRUE(bothTables(e, g, t, why)) << e.file << " " << g.name << ": " << why;
      const auto& m = e.material;
      for (int r = 1; r <= m.PointCount; ++r) {
        if (r > 1 && m.Energy[r] == m.Energy[r - 1]) continue;  // above an edge: never on the grid
        const double rowFromEnergy = (1000.0 * m.Energy[r] - 1.0) / g.stepKeV + 1.0;
        const long row = std::lround(rowFromEnergy);
        if (std::fabs(rowFromEnergy - static_cast<double>(row)) > 1e-6 ||
            row > static_cast<long>(t.spline.energyKeV.size())) {
          continue;
        }
        ++met;
        if (r < m.PointCount && m.Energy[r + 1] == m.Energy[r]) ++edgesMet;
        const std::size_t i = static_cast<std::size_t>(row - 1);
        const std::string record =
            quilbo::spline::ResampleResult::formatRecord(t.spline.energyKeV[i], t.spline.coefficient[i]);
        const double tabulated[3] = {m.MassAttenuation[r], m.MassEnergyTransfer[r], m.MassEnergyAbsorption[r]};
        for (std::size_t c = 0; c < 3; ++c) {
          const double written = quilbo::text::decimalToDouble(record.substr(11 + 11 * c, 11));
          EXPECT_TRUE(nearlyEqual(written, tabulated[c], 1e-9))
              << e.file << " " << g.name << " at " << 1000.0 * m.Energy[r] << " keV, " << kColumnNames[c]
              << ": written " << record << ", tabulated " << tabulated[c];
        }
      }
    }
  }
  EXPECT_GT(met, 92 * 3);
  EXPECT_GT(edgesMet, 0);
}

// The table never leaves its data: each value lies within the values of the two rows
// around its grid energy (the rows below and above it within its edge segment; at an
// edge energy the row below the edge closes the bracket), to the rounding of single
// precision.
TEST(SuppliedElementsResample, EveryValueLiesBetweenTheRowsAroundIt) {
  int beyond = 0;
  for (const Element& e : elements()) {
    const auto& m = e.material;
    for (const Grid& g : kGrids) {
      Tables t;
      std::string why;
      ASSERT_TRUE(bothTables(e, g, t, why)) << e.file << " " << g.name << ": " << why;
      int low = 1;
      for (std::size_t i = 0; i < t.spline.energyKeV.size(); ++i) {
        const double keV = 1.0 + static_cast<double>(i) * g.stepKeV;
        // The last row below the grid energy (a grid energy within 1e-9 of a row counts as
        // on it) and the row after it.
        while (low + 1 < m.PointCount && 1000.0 * m.Energy[low + 1] < keV * (1.0 - 1e-9)) ++low;
        const double* columns[3] = {m.MassAttenuation.data(), m.MassEnergyTransfer.data(),
                                    m.MassEnergyAbsorption.data()};
        for (std::size_t c = 0; c < 3; ++c) {
          const double a = columns[c][low], b = columns[c][low + 1];
          const double value = static_cast<double>(t.spline.coefficient[i][c]);
          if ((value < std::min(a, b) * (1.0 - 1e-6) || value > std::max(a, b) * (1.0 + 1e-6)) && ++beyond <= 20) {
            ADD_FAILURE() << e.file << " " << g.name << " at " << keV << " keV, " << kColumnNames[c] << ": "
                          << value << " outside the rows' " << a << " and " << b;
          }
        }
      }
    }
  }
  EXPECT_EQ(beyond, 0);
}

// Between the rows the spline may curve, but never far from the data: at every grid
// energy of every element each coefficient lies within kMostFromLinear of the log-log
// linear value. The worst case is named in the output.
TEST(SuppliedElementsResample, EverySplineValueStaysNearTheLogLogLine) {
  double worst = 0.0;
  std::string worstAt;
  int beyond = 0;
  for (const Element& e : elements()) {
    for (const Grid& g : kGrids) {
      Tables t;
      std::string why;
      ASSERT_TRUE(bothTables(e, g, t, why)) << e.file << " " << g.name << ": " << why;
      for (std::size_t i = 0; i < t.spline.energyKeV.size(); ++i) {
        for (std::size_t c = 0; c < 3; ++c) {
          const double spline = static_cast<double>(t.spline.coefficient[i][c]);
          const double linear = t.linear->at(static_cast<int>(c) + 1, static_cast<int>(i) + 1);
          const double off = std::fabs(spline / linear - 1.0);
          if (!(off <= kMostFromLinear) && ++beyond <= 20) {
            ADD_FAILURE() << e.file << " " << g.name << " at " << t.spline.energyKeV[i] << " keV, "
                          << kColumnNames[c] << ": spline " << spline << ", linear " << linear;
          }
          if (!(off <= worst)) {
            worst = off;
            worstAt = e.file + " " + g.name + " at " + quilbo::text::shortText(t.spline.energyKeV[i]) +
                      " keV, " + kColumnNames[c] + ": spline " + quilbo::text::shortText(spline) +
                      ", linear " + quilbo::text::shortText(linear);
          }
        }
      }
    }
  }
  std::printf("largest departure from the log-log line: %.4f (%s)\n", worst, worstAt.c_str());
  EXPECT_LE(worst, kMostFromLinear) << worstAt;
  EXPECT_EQ(beyond, 0);
}

// The elements whose rows a fraction of a percent apart beside an absorption edge once
// shaped the curve around them (chromium 17 % below the linear table at 6.6 keV, thulium
// 11 % above it at 66 keV, molybdenum's energy transfer 12 % above it at 23.1 keV,
// actinium's columns crossing beside 5.002 keV): within 5 % of the log-log line at every
// grid energy.
TEST(SuppliedElementsResample, ElementsWithRowsCloseBesideAnEdgeStayNearTheLogLogLine) {
  constexpr double kMostFromLinearBesideSteps = 0.05;
  for (const char* file : {"24_Cr.mut", "42_Mo.mut", "69_Tm.mut", "89_Ac.mut"}) {
    const auto e = std::find_if(elements().begin(), elements().end(),
                                [file](const Element& element) { return element.file == file; });
    ASSERT_NE(e, elements().end()) << file;
    double worst = 0.0;
    int beyond = 0;
    for (const Grid& g : kGrids) {
      Tables t;
      std::string why;
      ASSERT_TRUE(bothTables(*e, g, t, why)) << file << " " << g.name << ": " << why;
      for (std::size_t i = 0; i < t.spline.energyKeV.size(); ++i) {
        for (std::size_t c = 0; c < 3; ++c) {
          const double spline = static_cast<double>(t.spline.coefficient[i][c]);
          const double linear = t.linear->at(static_cast<int>(c) + 1, static_cast<int>(i) + 1);
          const double off = std::fabs(spline / linear - 1.0);
          worst = std::fmax(worst, off);
          if (!(off <= kMostFromLinearBesideSteps) && ++beyond <= 5) {
            ADD_FAILURE() << file << " " << g.name << " at " << t.spline.energyKeV[i] << " keV, " << kColumnNames[c]
                          << ": spline " << spline << ", linear " << linear;
          }
        }
      }
    }
    std::printf("%s: largest departure from the log-log line %.4f\n", file, worst);
    EXPECT_EQ(beyond, 0) << file;
  }
}

// Each column interpolated on its own keeps the order of the data wherever its rows say
// so: the hold of a part at its whole (the energy transfer at the attenuation, the
// absorption at the transfer) only mends what single precision and the different shapes
// of neighbouring columns give, never more than 0.5 % of a value; the attenuation itself
// is never moved.
TEST(SuppliedElementsResample, HoldingThePartsAtTheWholeMovesNoValueByMoreThanHalfAPercent) {
  constexpr double kMostMoved = 0.005;
  double largest = 0.0;
  std::string largestAt;
  int beyond = 0;
  for (const Element& e : elements()) {
    std::string why;
    const auto curves = quilbo::spline::CoefficientCurves::build(e.table, &why);
    ASSERT_TRUE(curves) << e.file << ": " << why;
    for (const Grid& g : kGrids) {
      Tables t;
      ASSERT_TRUE(bothTables(e, g, t, why)) << e.file << " " << g.name << ": " << why;
      for (std::size_t i = 0; i < t.spline.energyKeV.size(); ++i) {
        std::array<float, 3> own{};
        ASSERT_TRUE(curves->valuesAt(t.spline.energyKeV[i], own, &why)) << why;
        EXPECT_EQ(t.spline.coefficient[i][0], own[0]) << e.file << " " << g.name << " " << t.spline.energyKeV[i];
        for (std::size_t c = 1; c < 3; ++c) {
          const double moved = 1.0 - static_cast<double>(t.spline.coefficient[i][c]) / static_cast<double>(own[c]);
          if (!(moved <= kMostMoved) && ++beyond <= 20) {
            ADD_FAILURE() << e.file << " " << g.name << " at " << t.spline.energyKeV[i] << " keV, " << kColumnNames[c]
                          << ": " << own[c] << " held at " << t.spline.coefficient[i][c];
          }
          if (moved > largest) {
            largest = moved;
            largestAt = e.file + " " + g.name + " at " + quilbo::text::shortText(t.spline.energyKeV[i]) + " keV, " +
                        kColumnNames[c] + ": " + quilbo::text::shortText(own[c]) + " held at " +
                        quilbo::text::shortText(t.spline.coefficient[i][c]);
          }
        }
      }
    }
  }
  std::printf("largest move of the hold: %.5f (%s)\n", largest, largestAt.c_str());
  EXPECT_EQ(beyond, 0);
}

}  // namespace

// The energy transfer is a part of the attenuation and the energy absorption a part of the
// energy transfer: every supplied row keeps that order, and so must every written record
// (chromium's rows just above its K edge drop steeply in the attenuation alone, and the
// columns interpolated each on its own cross there).
TEST(SuppliedElementsResample, EveryRecordKeepsThePartsBelowTheWhole) {
  int crossed = 0;
  for (const Element& e : elements()) {
    for (const Grid& g : kGrids) {
      Tables t;
      std::string why;
      ASSERT_TRUE(bothTables(e, g, t, why)) << e.file << " " << g.name << ": " << why;
      for (std::size_t i = 0; i < t.spline.energyKeV.size(); ++i) {
        const auto& v = t.spline.coefficient[i];
        for (std::size_t c = 1; c < 3; ++c) {
          if (v[c] > v[c - 1] && ++crossed <= 20) {
            ADD_FAILURE() << e.file << " " << g.name << " at " << t.spline.energyKeV[i] << " keV: "
                          << kColumnNames[c] << " " << v[c] << " above " << kColumnNames[c - 1] << " "
                          << v[c - 1];
          }
        }
      }
    }
  }
  EXPECT_EQ(crossed, 0);
}
