#include "atten/IntervalTable.h"

#include <cmath>

#include "text/NumberMask.h"
#include "energy_table/PointLookup.h"

namespace quilbo::atten {

namespace {

// A grid energy computed in doubles, 0.001 x (1 + (i - 1) x step), lands a few units in
// the last place beside the tabulated energy it stands for (15.2 keV comes out a hair
// above 0.0152 MeV). Within this relative distance it counts as that tabulated energy, so
// a grid energy on an absorption edge takes the value below the edge, as the spline
// worker gives it. The data files give energies to six significant digits (neighbours
// differ by 1e-5 relative at the least), the grid arithmetic errs by about 1e-15.
constexpr double kSameEnergyRelative = 1e-9;

// The tabulated energy that `energyMeV` stands for, or `energyMeV` itself.
double onTable(const CoefficientColumns& table, double energyMeV) {
  for (int i = 1; i <= table.pointCount; ++i) {
    if (std::fabs(table.energy[i] - energyMeV) <= kSameEnergyRelative * energyMeV) {
      return table.energy[i];
    }
  }
  return energyMeV;
}

}  // namespace

const char* const kIntervalCsvHeader = "   keV    ,   \u03bc/\u03c1   ,  \u03bctr/\u03c1  ,  \u03bcen/\u03c1";

IntervalRequestCheck checkIntervalRequest(double lowerKeV, double upperKeV, double stepKeV) {
  IntervalRequestCheck c;
  const bool bad = lowerKeV < kIntervalLowestKeV || upperKeV > kIntervalHighestKeV ||
                   upperKeV <= lowerKeV || stepKeV < kSmallestIntervalKeV;
  // A number that is not a number passes none of the tests above; refuse it as well.
  if (bad || !std::isfinite(lowerKeV) || !std::isfinite(upperKeV) || !std::isfinite(stepKeV)) {
    return c;
  }
  c.pointCount = (upperKeV - lowerKeV) / stepKeV + 1;
  c.status = c.pointCount > kMaxIntervalPoints ? IntervalRequestStatus::TooManyPoints
                                               : IntervalRequestStatus::Ok;
  return c;
}

int intervalRowCount(double pointCount) {
  if (!(pointCount >= 1)) return 0;
  if (pointCount >= kIntervalTableRows) return kIntervalTableRows;
  return static_cast<int>(pointCount);
}

double gridEnergyKeV(int row, double stepKeV) { return 1.0 + (row - 1) * stepKeV; }

bool holdsOneDecimal(double keV) {
  const double tenths = keV * 10.0;
  return std::fabs(tenths - std::round(tenths)) <= 1e-9 * std::fmax(1.0, std::fabs(tenths));
}

bool fillLinearTable(const CoefficientColumns& table, double pointCount, double stepKeV,
                     IntervalTable& out) {
  const int rows = intervalRowCount(pointCount);
  // Grid energies ascend, so the last one decides whether every row has a bracket.
  if (rows >= 1 &&
      energy_table::forwardBracket(table.energy, table.pointCount,
                           onTable(table, 0.001 * gridEnergyKeV(rows, stepKeV))) == 0) {
    return false;
  }
  for (int i = 1; i <= rows; ++i) {
    const double x = onTable(table, 0.001 * gridEnergyKeV(i, stepKeV));
    const int j = energy_table::forwardBracket(table.energy, table.pointCount, x);
    for (int k = 0; k < kCoefficientCount; ++k) {
      out.at(k + 1, i) = energy_table::valueInBracket(table.energy, table.coefficient[k], j, x);
    }
  }
  return true;
}

std::string intervalRowText(const IntervalTable& table, int row, double stepKeV) {
  std::string line = text::formatNumber(gridEnergyKeV(row, stepKeV), "0.000E+00");
  for (int k = 1; k <= kCoefficientCount; ++k) {
    line += text::formatNumber(table.at(k, row), "   0.000E+00");
  }
  return line;
}

std::string intervalCsvLine(const IntervalTable& table, int row, double stepKeV) {
  std::string line = text::formatNumber(gridEnergyKeV(row, stepKeV), " 0.000E+00");
  for (int k = 1; k <= kCoefficientCount; ++k) {
    line += ',';
    line += text::formatNumber(table.at(k, row), " 0.0000E+00");
  }
  return line;
}

void writeIntervalCsv(const IntervalTable& table, double pointCount, double stepKeV,
                      text::TextFileWriter& out) {
  out.writeLine(kIntervalCsvHeader);
  const int rows = intervalRowCount(pointCount);
  for (int i = 1; i <= rows; ++i) out.writeLine(intervalCsvLine(table, i, stepKeV));
}

}  // namespace quilbo::atten
