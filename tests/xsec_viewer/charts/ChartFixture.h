#pragma once
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "support/ChartTestBase.h"
#include "chart/ChartCoordinates.h"
#include "xsec_viewer/Module1.h"
#include "text/DecimalText.h"
#include "xsec/DisplayedMaterial.h"

namespace quilbo::test {

// One point: energy (MeV) and the five partial cross sections (cm2/g).
struct ChartPoint {
  double energyMeV, coherent, incoherent, photoElectric, pairNuclear, pairElectron;
};

// Puts the points into the viewer's displayed material as a full read leaves it: the
// totals in the fixed order, the extremes, the fractions and the data lines.
inline void loadMaterial(const std::string& name, const std::vector<ChartPoint>& points) {
  using quilbo::xsec_viewer::Module1;
  xsec::DisplayedMaterial& m = Module1::Material;
  m = xsec::DisplayedMaterial();
  m.MaterialName = name;
  m.PointCount = static_cast<int>(points.size());
  for (std::size_t k = 0; k < points.size(); ++k) {
    const std::size_t i = k + 1;
    const ChartPoint& p = points[k];
    m.Energy[i] = p.energyMeV;
    m.Coherent[i] = p.coherent;
    m.Incoherent[i] = p.incoherent;
    m.PhotoElectric[i] = p.photoElectric;
    m.PairNuclear[i] = p.pairNuclear;
    m.PairElectron[i] = p.pairElectron;
    m.TotalAttenuation[i] =
        (((p.coherent + p.incoherent) + p.photoElectric) + p.pairNuclear) + p.pairElectron;
    const double t = m.TotalAttenuation[i];
    if (t > m.MaxTotal) m.MaxTotal = t;
    if (t < m.MinTotal) m.MinTotal = t;
    m.CoherentFraction[i] = p.coherent / t;
    m.IncoherentFraction[i] = p.incoherent / t;
    m.PhotoElectricFraction[i] = p.photoElectric / t;
    m.PairNuclearFraction[i] = p.pairNuclear / t;
    m.PairElectronFraction[i] = p.pairElectron / t;
    m.DataLines[i] = text::printfText("%9.3E %9.3E %9.3E %9.3E %9.3E %9.3E", p.energyMeV, p.coherent,
                                      p.incoherent, p.photoElectric, p.pairNuclear, p.pairElectron);
  }
}

// A test in a fresh working folder with scripted boxes; the viewer's windows and shared
// state are dropped afterwards.
using ViewerTest = ChartTestBase<xsec_viewer::Module1>;

}  // namespace quilbo::test
