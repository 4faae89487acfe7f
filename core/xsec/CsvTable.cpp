/*
 * Writes a material as a comma-separated table through a TextFileWriter: the three header lines,
 * then one csvPointLine per point.
 */
#include "xsec/CsvTable.h"

#include "text/NumberMask.h"

namespace quilbo::xsec {

std::string csvPointLine(const DisplayedMaterial& m, int i) {
  std::string line = text::formatNumber(m.Energy[i], "0.000E+00");
  for (const PointArray* column :
       {&m.Coherent, &m.Incoherent, &m.PhotoElectric, &m.PairNuclear, &m.PairElectron}) {
    line += ',';
    line += text::formatNumber((*column)[i], " 0.000E+00");
  }
  return line;
}

void writeCsvTable(const DisplayedMaterial& m, double densityGcm3, text::TextFileWriter& out) {
  out.writeLine(m.MaterialName);
  out.writeLine(text::formatNumber(densityGcm3, "##.######"));
  out.writeLine(text::formatNumber(m.PointCount, "###"));
  const int n = m.PointCount < kMaxPoints ? m.PointCount : kMaxPoints;
  for (int i = 1; i <= n; ++i) out.writeLine(csvPointLine(m, i));
}

}  // namespace quilbo::xsec
