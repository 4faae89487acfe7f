/*
 * Holds the drawing rules shared by the graph window and the enlarged view: how a material's
 * tabulated arrays map to chart coordinates, which points a curve reaches, and where frame, masks,
 * legend and axis labels go. Points are 1-based; x comes from chartX of the energy, and y comes
 * from crossSectionY or from 10 x the fraction. drawCurve and drawRings both end at
 * lastDrawnPoint, so curves and their rings stop together.
 */
#include "xsec_viewer/Form2Charts.h"

#include <cmath>

#include "gui/ChartPieces.h"
#include "gui/DrawingSurface.h"
#include "gui/WindowLook.h"
#include "chart/ChartCoordinates.h"

namespace quilbo::xsec_viewer::charts {

using chart::chartX;
using chart::kLn10;

namespace {

const xsec::PointArray& partialArray(const xsec::DisplayedMaterial& m, Curve curve) {
  switch (curve) {
    case Curve::Coherent: return m.Coherent;
    case Curve::Incoherent: return m.Incoherent;
    case Curve::PhotoElectric: return m.PhotoElectric;
    case Curve::PairNuclear: return m.PairNuclear;
    case Curve::PairElectron: return m.PairElectron;
    case Curve::Total: break;
  }
  // Total reaches this return after the switch and plots the total attenuation coefficient.
  return m.TotalAttenuation;
}

const xsec::PointArray& fractionArray(const xsec::DisplayedMaterial& m, Curve curve) {
  switch (curve) {
    case Curve::Coherent: return m.CoherentFraction;
    case Curve::Incoherent: return m.IncoherentFraction;
    case Curve::PhotoElectric: return m.PhotoElectricFraction;
    case Curve::PairNuclear: return m.PairNuclearFraction;
    case Curve::PairElectron:
    case Curve::Total: break;
  }
  // PairElectron and Total both reach this return; the fraction chart draws only kPartialCurves,
  // which leaves out Total.
  return m.PairElectronFraction;
}

bool isPair(Curve curve) { return curve == Curve::PairNuclear || curve == Curve::PairElectron; }

}  // namespace

QColor curveColor(Curve curve) {
  switch (curve) {
    case Curve::Coherent: return gui::paletteColor(13);
    case Curve::Incoherent: return gui::paletteColor(14);
    case Curve::PhotoElectric: return gui::paletteColor(12);
    case Curve::PairNuclear: return gui::paletteColor(11);
    case Curve::PairElectron: return gui::paletteColor(10);
    case Curve::Total: break;
  }
  return gui::paletteColor(15);
}

QColor gridColor() { return QColor(100, 100, 100); }
QColor backgroundColor() { return gui::paletteColor(1); }
QColor frameColor() { return gui::paletteColor(15); }

QString legendText(Curve curve) {
  switch (curve) {
    case Curve::Coherent: return QStringLiteral("Coherent scattering");
    case Curve::Incoherent: return QStringLiteral("Incoherent scattering");
    case Curve::PhotoElectric: return QStringLiteral("Photo-electric absorption");
    case Curve::PairNuclear: return QStringLiteral("Pair production in nuclear field");
    case Curve::PairElectron: return QStringLiteral("Pair production in electron field");
    case Curve::Total: break;
  }
  return QStringLiteral("Total mass attenuation coefficient");
}

// Worked values: v = 1e-4 cm2/g gives y = 0, the frame bottom; v = 1 gives 4 ln 10 ≈ 9.21; v = 1e4
// gives 8 ln 10 ≈ 18.42, just over kCrossSectionTop 18.4.
double crossSectionY(double valueCm2g) { return 4.0 * kLn10 + std::log(valueCm2g); }

double curveValue(const xsec::DisplayedMaterial& m, Curve curve, int i, bool fraction) {
  // The factor 10 stretches fractions 0 to 1 over 0 to kFractionTop; 0.5 plots at y = 5.
  if (fraction) return 10.0 * fractionArray(m, curve)[static_cast<std::size_t>(i)];
  return partialArray(m, curve)[static_cast<std::size_t>(i)];
}

double curveY(const xsec::DisplayedMaterial& m, Curve curve, int i, Chart chart) {
  if (chart == Chart::Fraction) return curveValue(m, curve, i, true);
  double v = curveValue(m, curve, i, false);
  // The floor 1e-5 maps to y = 4 ln 10 - 5 ln 10 = -ln 10 ≈ -2.30, under the frame bottom and
  // inside the lower mask band.
  if (isPair(curve) && v < kPairFloor) v = kPairFloor;
  // The negated test also catches NaN, which a plain v <= 0 would pass on to std::log.
  if (!(v > 0.0)) v = kPairFloor;  // no logarithm: below the visible area
  return crossSectionY(v);
}

int lastDrawnPoint(const xsec::DisplayedMaterial& m) {
  // Energy is read at indices 1 to n, so n is capped at kMaxPoints before the scan.
  const int n = std::min(m.PointCount, xsec::kMaxPoints);
  if (n < 1) return 0;
  int last = 1;
  // Point 1 is never checked; the scan stops at the first energy that is not positive or is above
  // 100 MeV, so with 50, 100, 150 MeV the curve ends at the 100 MeV point, even if later energies
  // fall below 100 MeV again.
  for (int i = 2; i <= n; ++i) {
    const double e = m.Energy[static_cast<std::size_t>(i)];
    if (!(e > 0.0) || e > kChartHighestEnergyMeV) break;
    last = i;
  }
  return last;
}

void drawCurve(gui::DrawingSurface& s, const xsec::DisplayedMaterial& m, Curve curve,
               Chart chart) {
  const int last = lastDrawnPoint(m);
  if (last < 1) return;
  // Point 1 goes to x = 0 (1 keV) whatever its energy; the pair curves on the cross-section chart
  // start at y = -0.5, below the frame, where the masks drawn afterwards hide the part outside it.
  const double startY =
      chart == Chart::CrossSection && isPair(curve) ? kPairStartY : curveY(m, curve, 1, chart);
  s.point(0.0, startY, s.foreColor());
  const QColor colour = curveColor(curve);
  // Each lineTo continues from the previous position, so the start point and the loop make one
  // connected polyline.
  for (int i = 2; i <= last; ++i) {
    s.lineTo(chartX(m.Energy[static_cast<std::size_t>(i)]), curveY(m, curve, i, chart), colour);
  }
}

void drawRings(gui::DrawingSurface& s, const xsec::DisplayedMaterial& m, Curve curve,
               const QColor& color) {
  const int last = lastDrawnPoint(m);
  // With last below 2 the loop draws nothing, so no separate check is needed.
  for (int i = 2; i <= last; ++i) {
    s.circle(chartX(m.Energy[static_cast<std::size_t>(i)]),
             curveY(m, curve, i, Chart::CrossSection), 0.03, color);
  }
}

void drawCrossSectionGrid(gui::DrawingSurface& s) {
  gui::drawDecadeGrid(s, 7, kFrameRight, kCrossSectionTop, gridColor());
}

void drawMasks(gui::DrawingSurface& s) {
  // The upper band runs from the frame top 18.4 to 19.1 and the lower one from 0 down to -1.9;
  // both start at x = 0, so labels left of the frame stay visible.
  s.filledBox(0.0, 18.4, 12.0, 19.1, backgroundColor());
  s.filledBox(0.0, 0.0, 12.0, -1.9, backgroundColor());
}

void drawCrossSectionFrame(gui::DrawingSurface& s) {
  s.box(0.0, 0.0, kFrameRight, kCrossSectionTop, frameColor());
}

// The legend rows, in the order of the curves.
const double kLegendRowY[] = {12.8, 13.8, 14.8, 15.8, 16.8, 17.8};

void drawLegendBox(gui::DrawingSurface& s) {
  // The filled box hides whatever was drawn before it, so the grid does not show through the
  // legend.
  s.filledBox(4.5, 11.8, 11.2, 18.2, backgroundColor());
  int row = 0;
  for (Curve curve : kAllCurves) {
    s.line(4.7, kLegendRowY[row], 8.2, kLegendRowY[row], curveColor(curve));
    ++row;
  }
  s.box(4.5, 11.8, 11.2, 18.1, frameColor());
}

void drawLegendTexts(gui::DrawingSurface& s, double textX) {
  int row = 0;
  for (Curve curve : kAllCurves) {
    s.setCurrentPosition(textX, kLegendRowY[row]);
    s.print(legendText(curve));
    ++row;
  }
}

void drawEnergyLabels(gui::DrawingSurface& s, const double (&labelX)[6], double points,
                      double exponentPoints) {
  static const char* const exponents[] = {"-3", "-2", "-1", "0", "1", "2"};
  for (int k = 0; k < 6; ++k) {
    gui::printPowerOfTen(s, labelX[k], -0.1, QString::fromLatin1(exponents[k]), points,
                    exponentPoints);
  }
}

void drawValueLabels(gui::DrawingSurface& s, double points, double exponentPoints) {
  static const struct {
    double y;
    const char* exponent;
  } labels[] = {{0.4, "-4"},  {2.6, "-3"},  {4.9, "-2"},  {7.2, "-1"}, {9.5, "0"},
                {11.8, "1"},  {14.1, "2"},  {16.4, "3"},  {18.7, "4"}};
  for (const auto& label : labels) {
    gui::printPowerOfTen(s, -0.8, label.y, QString::fromLatin1(label.exponent), points,
                    exponentPoints);
  }
}

void drawUnit(gui::DrawingSurface& s, double x, double points, double exponentPoints) {
  s.setFontSize(points);
  s.setCurrentPosition(x, 17.4);
  s.print(QStringLiteral("cm"));
  // The 2 is printed at the smaller size between two prints at the normal size, and the last
  // setFontSize leaves the font at the normal size.
  s.setFontSize(exponentPoints);
  s.print(QStringLiteral("2"));
  s.setFontSize(points);
  s.print(QStringLiteral("/g"));
}

void drawEnergyTitle(gui::DrawingSurface& s, double points) {
  s.setFontSize(points);
  s.setCurrentPosition(6.0, -0.8);
  s.print(QStringLiteral("Photon energy,    MeV"));
}

}  // namespace quilbo::xsec_viewer::charts
