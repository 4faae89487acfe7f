#pragma once
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <cmath>
#include <string>
#include <vector>

#include "support/ChartTestBase.h"
#include "chart/ChartCoordinates.h"
#include "atten_viewer/CoefficientCharts.h"
#include "gui/DrawingSurface.h"
#include "atten_viewer/Form7.h"
#include "atten_viewer/Module1.h"
#include "atten/DisplayedMaterial.h"
#include "text/DecimalText.h"

namespace quilbo::test {

// One tabulated point: energy (MeV) and the mass attenuation, energy-transfer and
// energy-absorption coefficients (cm2/g).
struct CoefficientPoint {
  double energyMeV, attenuation, transfer, absorption;
};

// Puts the points into the viewer's displayed material as "OK" leaves it (name, count,
// points, data lines) and lists them in the values-at-one-energy window. Entries above
// N are left as they are.
inline void loadMaterial(const std::string& name, const std::vector<CoefficientPoint>& points) {
  using quilbo::atten_viewer::Module1;
  atten::DisplayedMaterial& m = Module1::Material;
  m.MaterialName = name;
  m.PointCount = static_cast<int>(points.size());
  for (std::size_t k = 0; k < points.size(); ++k) {
    const std::size_t i = k + 1;
    const CoefficientPoint& p = points[k];
    m.Energy[i] = p.energyMeV;
    m.MassAttenuation[i] = p.attenuation;
    m.MassEnergyTransfer[i] = p.transfer;
    m.MassEnergyAbsorption[i] = p.absorption;
    m.DataLines[i] = text::printfText("%11.5E  %9.3E  %9.3E  %9.3E", p.energyMeV, p.attenuation,
                                      p.transfer, p.absorption);
  }
  Module1::form7()->prepareForMaterial();
  Module1::form7()->fillList(m);
}

// The colour of the pixel a user position falls on.
inline QColor pixelAt(const gui::DrawingSurface& s, double x, double y) {
  return s.image().pixelColor(s.pixelAt(x, y));
}

// How many pixels of the user rectangle have the colour.
inline int countPixels(const gui::DrawingSurface& s, double x1, double y1, double x2, double y2,
                       const QColor& colour) {
  const QPoint a = s.pixelAt(x1, y1), b = s.pixelAt(x2, y2);
  int count = 0;
  for (int py = std::min(a.y(), b.y()); py <= std::max(a.y(), b.y()); ++py)
    for (int px = std::min(a.x(), b.x()); px <= std::max(a.x(), b.x()); ++px)
      if (s.image().valid(px, py) && s.image().pixelColor(px, py) == colour) ++count;
  return count;
}

inline bool anyPixel(const gui::DrawingSurface& s, double x1, double y1, double x2, double y2,
                     const QColor& colour) {
  return countPixels(s, x1, y1, x2, y2, colour) > 0;
}

// Whether anything but the navy background lies in the user rectangle.
inline bool hasInk(const gui::DrawingSurface& s, double x1, double y1, double x2, double y2) {
  const QPoint a = s.pixelAt(x1, y1), b = s.pixelAt(x2, y2);
  const int area = (std::abs(a.x() - b.x()) + 1) * (std::abs(a.y() - b.y()) + 1);
  return countPixels(s, x1, y1, x2, y2, QColor(0, 0, 128)) < area;
}

const QColor kNavy(0, 0, 128);
const QColor kWhite(255, 255, 255);
const QColor kGrid(100, 100, 100);
const QColor kYellow(255, 255, 0);  // mass attenuation, the ratio curve
const QColor kGreen(0, 255, 0);     // mass energy-transfer
const QColor kRed(255, 0, 0);       // mass energy-absorption

// A material with an absorption edge at 10 keV (points 2 and 3) and flat coefficients
// from 0.1 to 1 MeV (points 4 and 5, x from 4.605 to 6.908): attenuation 10 cm2/g
// (y 9.210), transfer 1 (y 6.908), absorption 0.5 (y 6.215), ratio 0.5 (ratio-chart
// y 0.4). Read-out positions: 0.0012, 2.3036 (twice), 4.6064, 6.909, 9.2116, 9.9047.
const std::vector<CoefficientPoint> kMaterial = {
    {0.001, 1000, 900, 900}, {0.01, 100, 90, 80},   {0.01, 300, 270, 240},
    {0.1, 10, 1, 0.5},       {1.0, 10, 1, 0.5},     {10.0, 0.1, 0.05, 0.04},
    {20.0, 0.05, 0.03, 0.02}};

// A test in a fresh working folder with scripted boxes; the viewer's windows and shared
// state are dropped afterwards.
using AttenViewerTest = ChartTestBase<atten_viewer::Module1>;

}  // namespace quilbo::test
