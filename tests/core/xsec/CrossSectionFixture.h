#pragma once
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "text/NumberMask.h"

namespace quilbo::test {

// One point of a cross-section data file: energy (MeV) and the five partial cross
// sections (cm2/g).
struct XsecPoint {
  double energyMeV, coherent, incoherent, photoElectric, pairNuclear, pairElectron;
};

// A point line as the builders write it: 59 characters in fixed columns.
inline std::string xsecPointLine(const XsecPoint& p) {
  using quilbo::text::formatNumber;
  return formatNumber(p.energyMeV, "0.000E+00") + formatNumber(p.coherent, " 0.000E+00") +
         formatNumber(p.incoherent, " 0.000E+00") + formatNumber(p.photoElectric, " 0.000E+00") +
         formatNumber(p.pairNuclear, " 0.000E+00") + formatNumber(p.pairElectron, " 0.000E+00");
}

// A whole cross-section data file with CR LF line ends; `trailer` lines follow the
// points (an element file's atomic weight).
inline std::string xsecFile(const std::string& name, const std::string& density,
                            const std::vector<XsecPoint>& points,
                            const std::vector<std::string>& trailer = {}) {
  std::string text = name + "\r\n" + density + "\r\n" + std::to_string(points.size()) + "\r\n";
  for (const XsecPoint& p : points) text += xsecPointLine(p) + "\r\n";
  for (const std::string& t : trailer) text += t + "\r\n";
  return text;
}

// The supplied iron file (data/ele/26_Fe.ele) with its 80 keV and 100 keV records swapped,
// so the 80 keV record stands on line 22 below the 100 keV one: damage a reader must
// refuse. Empty when the supplied file does not hold the two records one after the other.
inline std::string suppliedIronWithTwoRecordsSwapped() {
  std::ifstream in(std::string(QUILBO_SOURCE_DIR) + "/data/ele/26_Fe.ele", std::ios::binary);
  std::stringstream buffer;
  buffer << in.rdbuf();
  std::string text = buffer.str();
  const std::size_t at80 = text.find("\r\n8.000E-02 ");
  const std::size_t at100 = text.find("\r\n1.000E-01 ");
  if (at80 == std::string::npos || at100 != text.find("\r\n", at80 + 2)) return std::string();
  const std::size_t end100 = text.find("\r\n", at100 + 2);
  const std::string line80 = text.substr(at80, at100 - at80);
  const std::string line100 = text.substr(at100, end100 - at100);
  return text.replace(at80, end100 - at80, line100 + line80);
}

}  // namespace quilbo::test
