#include "atten/IntervalTable.h"

#include <cmath>

#include "text/NumberMask.h"
#include "xsec/PointLookup.h"

namespace quilbo::atten {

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
      xsec::forwardBracket(table.energy, table.pointCount,
                           0.001 * gridEnergyKeV(rows, stepKeV)) == 0) {
    return false;
  }
  for (int i = 1; i <= rows; ++i) {
    const double x = 0.001 * gridEnergyKeV(i, stepKeV);
    const int j = xsec::forwardBracket(table.energy, table.pointCount, x);
    for (int k = 0; k < kCoefficientCount; ++k) {
      out.at(k + 1, i) = xsec::valueInBracket(table.energy, table.coefficient[k], j, x);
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
