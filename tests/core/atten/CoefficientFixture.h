#pragma once
#include <string>
#include <utility>
#include <vector>

#include "atten/CoefficientMixtureBuilder.h"
#include "text/NumberMask.h"

namespace quilbo::test {

// One point of a coefficient data file: energy (MeV) and the mass attenuation,
// energy-transfer and energy-absorption coefficients (cm2/g).
struct MutPoint {
  double energyMeV;
  double attenuation;
  double transfer;
  double absorption;
};

// A point line as the files hold it: "0.00000E+00" then three " 0.000E+00".
inline std::string mutLine(const MutPoint& p) {
  return text::formatNumber(p.energyMeV, "0.00000E+00") +
         text::formatNumber(p.attenuation, " 0.000E+00") +
         text::formatNumber(p.transfer, " 0.000E+00") +
         text::formatNumber(p.absorption, " 0.000E+00");
}

// A coefficient data file: name, count ("000"), density line as given, the point lines,
// and for a mixture the trailer lines as given; CR LF line ends.
inline std::string mutFile(const std::string& name, const std::string& densityLine,
                           const std::vector<MutPoint>& points,
                           const std::vector<std::string>& trailer = {}) {
  std::string s = name + "\r\n" + text::formatNumber(static_cast<double>(points.size()), "000") +
                  "\r\n" + densityLine + "\r\n";
  for (const MutPoint& p : points) s += mutLine(p) + "\r\n";
  for (const std::string& line : trailer) s += line + "\r\n";
  return s;
}

// Points on the energies given, with coefficients that fall with energy:
// attenuation = scale / E, transfer = 0.8 scale / E, absorption = 0.7 scale / E.
inline std::vector<MutPoint> fallingPoints(const std::vector<double>& energies, double scale) {
  std::vector<MutPoint> points;
  for (double e : energies) points.push_back({e, scale / e, 0.8 * scale / e, 0.7 * scale / e});
  return points;
}

// What the attenuation viewer's editor hands its mixture builder: the file name, the
// slots from 1 on (element file, weight), their number in the count box, and the material
// name and the density as typed.
inline atten::MixtureRequest mixtureRequest(const std::string& fileName,
                                            const std::vector<std::pair<std::string, double>>& slot,
                                            const std::string& materialName = "Water, liquid",
                                            const std::string& densityText = "1.0") {
  atten::MixtureRequest r;
  r.fileName = fileName;
  r.materialName = materialName;
  r.densityText = densityText;
  r.countText = std::to_string(slot.size());
  for (std::size_t i = 0; i < slot.size(); ++i) {
    r.elements.elementFile[i + 1] = slot[i].first;
    r.elements.elementAmount[i + 1] = slot[i].second;
  }
  return r;
}

}  // namespace quilbo::test
