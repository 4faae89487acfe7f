#pragma once
#include <QColor>
#include <QString>

#include "atten/DisplayedMaterial.h"

namespace quilbo::gui {
class DrawingSurface;
}

namespace quilbo::atten_viewer::charts {

// Drawing pieces of the coefficient chart, the ratio chart and the enlarged view.
//
// Chart coordinates (natural logarithms): x = chart::chartX(E) = ln(E / 1 keV); on the
// coefficient chart y = ln(v / 0.001 cm2/g) = 3 ln 10 + ln v with v in cm2/g;
// on the ratio chart y = r - 0.1 for the ratio r of the mass energy-absorption to the
// mass energy-transfer coefficient. The read-out and the look-up markers place a point
// and a coefficient at chart::readoutPosition.

constexpr double kFrameRight = 11.5;       // x of both charts' frame right side
constexpr double kCoefficientTop = 16.1;   // y of the coefficient chart's frame top
constexpr double kRatioTop = 1.0;          // y of the ratio chart's frame top
constexpr double kRatioOffset = 0.1;       // the ratio chart plots r - 0.1
constexpr float kReadoutRight = 9.903f;    // the read-out's right bound (about 19.96 MeV)
constexpr double kRingRadius = 0.03;       // the enlarged view's marks, along x

// The points a chart draws: arrays used from index 1 to pointCount, as the displayed
// material holds them.
struct ChartData {
  int pointCount = 0;
  const double* energyMeV = nullptr;
  const double* attenuation = nullptr;  // mass attenuation coefficient, cm2/g
  const double* transfer = nullptr;     // mass energy-transfer coefficient, cm2/g
  const double* absorption = nullptr;   // mass energy-absorption coefficient, cm2/g
};

// The displayed material's points as a chart reads them.
ChartData chartData(const atten::DisplayedMaterial& m);

// The three coefficient curves, in the order they are drawn.
enum class Curve { Transfer, Absorption, Attenuation };
constexpr Curve kCurves[] = {Curve::Transfer, Curve::Absorption, Curve::Attenuation};

QColor curveColor(Curve curve);  // green, red, yellow
QColor gridColor();              // RGB(100, 100, 100)
QColor backgroundColor();        // navy RGB(0, 0, 128): backgrounds, legend box, marks
QColor frameColor();             // white: frames, texts, the legend's outline
const double* curveValues(const ChartData& d, Curve curve);

double coefficientY(double valueCm2g);  // 3 ln 10 + ln v
double ratioY(double transfer, double absorption);  // absorption / transfer - 0.1

// The points a chart draws: pointCount kept within 0 and the arrays' 150 points.
int drawnPoints(const ChartData& d);

// The grid of the coefficient chart (1 to 10 times each decade from 0.001 to 1000 cm2/g,
// and from 1 keV to 10 MeV), in the grid colour.
void drawCoefficientGrid(gui::DrawingSurface& s);
// One coefficient curve: a dot at (0, y of point 1) in the fore colour, so that the pen
// starts at the 1 keV position whatever point 1's energy, then lines in the curve's
// colour to points 2 to N.
void drawCoefficientCurve(gui::DrawingSurface& s, const ChartData& d, Curve curve);
// Rings of kRingRadius at points 2 to N of one coefficient curve.
void drawRings(gui::DrawingSurface& s, const ChartData& d, Curve curve, const QColor& colour);
// The legend's navy box, its three sample lines and its white outline.
void drawLegendBox(gui::DrawingSurface& s);
// The white frame from (0, 0) to (11.5, 16.1).
void drawCoefficientFrame(gui::DrawingSurface& s);
// The legend texts, the energy and coefficient labels (powers of ten with raised
// exponents), the energy axis title and the unit, at `points` with exponents at
// `exponentPoints`.
void drawCoefficientTexts(gui::DrawingSurface& s, double points, double exponentPoints);

// The whole ratio chart: grid, ratio curve (from the ratio 1.0 at x = 0), frame and the
// labels "1.0", "0.5", "0.1" at the surface's own font size.
void drawRatioChart(gui::DrawingSurface& s, const ChartData& d);

}  // namespace quilbo::atten_viewer::charts
