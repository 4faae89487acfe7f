#pragma once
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

}  // namespace quilbo::test
