/*
 * Writes a coefficient table as CSV text: coefficientCsvLine formats one point of the 1-based
 * columns, and writeCoefficientCsv writes the name, density and count lines and then calls it for
 * points 1 to pointCount.
 */
#include "atten/CoefficientCsv.h"

#include "text/NumberMask.h"

namespace quilbo::atten {

std::string coefficientCsvLine(const CoefficientColumns& table, int i) {
  std::string line = text::formatNumber(table.energy[i], "0.000E+00");
  for (int k = 0; k < kCoefficientCount; ++k) {
    line += ',';
    line += text::formatNumber(table.coefficient[k][i], " 0.000E+00");
  }
  return line;
}

void writeCoefficientCsv(const std::string& name, double densityGcm3,
                         const CoefficientColumns& table, text::TextFileWriter& out) {
  out.writeLine(name);
  out.writeLine(text::formatNumber(densityGcm3, "##.######"));
  out.writeLine(text::formatNumber(table.pointCount, "###"));
  // Points run from 1 to match the 1-based columns, so a count of zero writes only the three
  // header lines.
  for (int i = 1; i <= table.pointCount; ++i) out.writeLine(coefficientCsvLine(table, i));
}

}  // namespace quilbo::atten
