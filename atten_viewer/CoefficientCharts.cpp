/*
 * Turns a displayed material's tabulated arrays into strokes on a drawing surface. chartData takes
 * pointers into the material's arrays, drawnPoints limits how many points any routine reads, and
 * curveValues with coefficientY or ratioY maps each point into chart units. The coefficient chart
 * comes as separate pieces that callers run in their own order, while drawRatioChart draws the
 * whole ratio chart in one call. One legend table feeds both the sample lines and the legend
 * texts, which keeps each line paired with its text.
 */
#include "atten_viewer/CoefficientCharts.h"

#include <algorithm>
#include <cmath>

#include "gui/ChartPieces.h"
#include "gui/DrawingSurface.h"
#include "chart/ChartCoordinates.h"

namespace quilbo::atten_viewer::charts {

using chart::chartX;
using chart::kLn10;

namespace {

// The legend rows: sample line y and text y, in the order yellow, green, red.
struct LegendRow {
  Curve curve;
  double lineY;
  double textY;
  const char* text;
};
// Rows lie one unit apart, and each text sits 0.1 below its sample line: the line is at 13.9 and
// the text at 13.8.
const LegendRow kLegendRows[] = {
    {Curve::Attenuation, 13.9, 13.8, "Mass attenuation coefficient"},
    {Curve::Transfer, 12.9, 12.8, "Mass energy-transfer coefficient"},
    {Curve::Absorption, 11.9, 11.8, "Mass energy-absorption coefficient"}};

}  // namespace

// Nothing is copied: the pointers refer into m's arrays, so the result is only usable while m and
// its arrays stay in place.
ChartData chartData(const atten::DisplayedMaterial& m) {
  ChartData d;
  d.pointCount = m.PointCount;
  d.energyMeV = m.Energy.data();
  d.attenuation = m.MassAttenuation.data();
  d.transfer = m.MassEnergyTransfer.data();
  d.absorption = m.MassEnergyAbsorption.data();
  return d;
}

QColor curveColor(Curve curve) {
  switch (curve) {
    case Curve::Transfer: return QColor(0, 255, 0);
    case Curve::Absorption: return QColor(255, 0, 0);
    case Curve::Attenuation: break;
  }
  return QColor(255, 255, 0);
}

QColor gridColor() { return QColor(100, 100, 100); }
QColor backgroundColor() { return QColor(0, 0, 128); }
QColor frameColor() { return QColor(255, 255, 255); }

const double* curveValues(const ChartData& d, Curve curve) {
  switch (curve) {
    case Curve::Transfer: return d.transfer;
    case Curve::Absorption: return d.absorption;
    case Curve::Attenuation: break;
  }
  return d.attenuation;
}

// Worked: v = 1 cm2/g gives 3 ln 10 ≈ 6.908, and v = 0.001 cm2/g gives 0, the frame's bottom.
double coefficientY(double valueCm2g) { return 3.0 * kLn10 + std::log(valueCm2g); }
// Worked: transfer 2.0 and absorption 1.8 give 0.9 − 0.1 = 0.8.
double ratioY(double transfer, double absorption) { return absorption / transfer - kRatioOffset; }

// A missing array yields 0 points, so no drawing loop reads through a null pointer. Otherwise a
// count of −3 gives 0, and a count above kMaxPoints gives kMaxPoints.
int drawnPoints(const ChartData& d) {
  if (!d.energyMeV || !d.attenuation || !d.transfer || !d.absorption) return 0;
  return std::clamp(d.pointCount, 0, atten::kMaxPoints);
}

void drawCoefficientGrid(gui::DrawingSurface& s) {
  gui::drawDecadeGrid(s, 6, kFrameRight, kCoefficientTop, gridColor());
}

// With n = 1 only the starting dot appears. For larger n the loop draws n − 1 segments, each from
// the pen's last position.
void drawCoefficientCurve(gui::DrawingSurface& s, const ChartData& d, Curve curve) {
  const int n = drawnPoints(d);
  if (n < 1) return;
  const double* v = curveValues(d, curve);
  s.point(0.0, coefficientY(v[1]), s.foreColor());
  const QColor colour = curveColor(curve);
  for (int i = 2; i <= n; ++i) s.lineTo(chartX(d.energyMeV[i]), coefficientY(v[i]), colour);
}

void drawRings(gui::DrawingSurface& s, const ChartData& d, Curve curve, const QColor& colour) {
  const int n = drawnPoints(d);
  const double* v = curveValues(d, curve);
  for (int i = 2; i <= n; ++i) {
    s.circle(chartX(d.energyMeV[i]), coefficientY(v[i]), kRingRadius, colour);
  }
}

// The box is filled first so the sample lines sit on navy, and outlined last so nothing covers the
// outline. The legend texts are drawn separately by drawCoefficientTexts.
void drawLegendBox(gui::DrawingSurface& s) {
  s.filledBox(3.8, 11.0, 11.0, 14.2, backgroundColor());
  for (const LegendRow& row : kLegendRows) {
    s.line(4.0, row.lineY, 8.0, row.lineY, curveColor(row.curve));
  }
  s.box(3.8, 11.0, 11.0, 14.2, frameColor());
}

void drawCoefficientFrame(gui::DrawingSurface& s) {
  s.box(0.0, 0.0, kFrameRight, kCoefficientTop, frameColor());
}

// The font size is set again before each plain text, because the power-of-ten labels print at two
// sizes.
void drawCoefficientTexts(gui::DrawingSurface& s, double points, double exponentPoints) {
  s.setFontSize(points);
  for (const LegendRow& row : kLegendRows) {
    s.setCurrentPosition(4.0, row.textY);
    s.print(QString::fromLatin1(row.text));
  }
  static const struct {
    double x;
    const char* exponent;
  } energyLabels[] = {{-0.4, "-3"}, {1.9, "-2"}, {4.2, "-1"}, {6.5, "0"}, {8.8, "1"}, {11.1, "2"}};
  for (const auto& label : energyLabels) {
    gui::printPowerOfTen(s, label.x, -0.1, QString::fromLatin1(label.exponent), points,
                         exponentPoints);
  }
  s.setFontSize(points);
  s.setCurrentPosition(6.0, -0.8);
  s.print(QStringLiteral("Photon energy,    MeV"));
  static const struct {
    double y;
    const char* exponent;
  } valueLabels[] = {{0.4, "-3"}, {2.6, "-2"},  {4.9, "-1"},  {7.2, "0"},
                     {9.5, "1"},  {11.8, "2"},  {14.1, "3"},  {16.4, "4"}};
  for (const auto& label : valueLabels) {
    gui::printPowerOfTen(s, -0.8, label.y, QString::fromLatin1(label.exponent), points,
                         exponentPoints);
  }
  s.setFontSize(points);
  s.setCurrentPosition(-1.2, 15.1);
  s.print(QStringLiteral("cm"));
  s.setFontSize(exponentPoints);
  s.print(QStringLiteral("2"));
  s.setFontSize(points);
  s.print(QStringLiteral("/g"));
}

// The horizontal grid lines fall at y = 0, 0.1, …, 1.0. The curve starts with a dot at (0, 0.9),
// where a ratio of 1.0 plots.
void drawRatioChart(gui::DrawingSurface& s, const ChartData& d) {
  s.clear();
  s.setDrawWidth(1);
  const QColor grid = gridColor();
  gui::drawEnergyDecadeLines(s, kRatioTop, grid);
  for (int i = 0; i <= 10; ++i) s.line(0.0, 0.1 * i, kFrameRight, 0.1 * i, grid);
  s.setDrawWidth(2);
  const int n = drawnPoints(d);
  if (n >= 1) {
    s.point(0.0, 1.0 - kRatioOffset, s.foreColor());
    const QColor colour = curveColor(Curve::Attenuation);
    for (int i = 2; i <= n; ++i) {
      s.lineTo(chartX(d.energyMeV[i]), ratioY(d.transfer[i], d.absorption[i]), colour);
    }
  }
  s.box(0.0, 0.0, kFrameRight, kRatioTop, frameColor());
  // Each label sits just above its level: ratio 1.0 plots at 0.9 and is labelled at 0.92, 0.5
  // plots at 0.4 (label 0.44), and 0.1 plots at 0 (label 0.08).
  static const struct {
    double y;
    const char* text;
  } labels[] = {{0.92, "1.0"}, {0.44, "0.5"}, {0.08, "0.1"}};
  for (const auto& label : labels) {
    s.setCurrentPosition(-0.7, label.y);
    s.print(QString::fromLatin1(label.text));
  }
}

}  // namespace quilbo::atten_viewer::charts
