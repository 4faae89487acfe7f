#pragma once
#include <QColor>
#include <QString>

#include "xsec/DisplayedMaterial.h"

namespace quilbo::gui {
class DrawingSurface;
}

namespace quilbo::xsec_viewer::charts {

// Drawing pieces shared by the graph window's charts and the enlarged view.
//
// Chart coordinates (natural logarithms): x = chart::chartX(E) = ln(E / 1 keV); on the
// cross-section chart y = ln(v / 1e-4 cm2/g) = 4 ln 10 + ln v with v in
// cm2/g; on the fraction chart y = 10 x fraction.

constexpr double kFrameRight = 11.5;        // x of the frame's right side
constexpr double kCrossSectionTop = 18.4;   // y of the cross-section chart's frame top
constexpr double kFractionTop = 10.0;       // y of the fraction chart's frame top
constexpr double kChartHighestEnergyMeV = 100.0;  // curves stop after the last point here
constexpr double kPairFloor = 1e-5;         // pair values below this are drawn at it
constexpr double kPairStartY = -0.5;        // start of the pair curves, below the frame

// The six curves, in the order they are drawn.
enum class Curve { Coherent, Incoherent, PhotoElectric, PairNuclear, PairElectron, Total };
constexpr Curve kAllCurves[] = {Curve::Coherent,     Curve::Incoherent,   Curve::PhotoElectric,
                                Curve::PairNuclear,  Curve::PairElectron, Curve::Total};
constexpr Curve kPartialCurves[] = {Curve::Coherent, Curve::Incoherent, Curve::PhotoElectric,
                                    Curve::PairNuclear, Curve::PairElectron};

// Colours: the standard palette entries of the curves, the grid grey, the background.
QColor curveColor(Curve curve);
QColor gridColor();
QColor backgroundColor();  // palette entry 1, also the masks and the legend's box
QColor frameColor();       // palette entry 15
// The legend text of a curve ("Coherent scattering", ...).
QString legendText(Curve curve);

double crossSectionY(double valueCm2g);
// The value a curve plots at point i (1-based): the cross section, or 10 x the fraction.
double curveValue(const xsec::DisplayedMaterial& m, Curve curve, int i, bool fraction);

// Which chart a curve goes on.
enum class Chart { CrossSection, Fraction };

// The y a curve places point i at on its chart: on the cross-section chart the pair
// values are floored at 1e-5 cm2/g, and a value without a logarithm (0 or less) is drawn
// at that floor too, below the visible area.
double curveY(const xsec::DisplayedMaterial& m, Curve curve, int i, Chart chart);

// The last point a curve draws: points 2, 3, ... while i <= N and the energy is at most
// 100 MeV (and positive). 1 when only the start point is drawn, 0 without points.
int lastDrawnPoint(const xsec::DisplayedMaterial& m);

// Draws one curve by the curve rule: a point at x = 0 (point 1 at 1 keV whatever its
// energy; the pair curves of the cross-section chart at y = -0.5) in the fore colour,
// then lines in the curve's colour to points 2 up to lastDrawnPoint.
void drawCurve(gui::DrawingSurface& s, const xsec::DisplayedMaterial& m, Curve curve,
               Chart chart);

// A ring of radius 0.03 (along x) at points 2 up to lastDrawnPoint of a cross-section
// curve.
void drawRings(gui::DrawingSurface& s, const xsec::DisplayedMaterial& m, Curve curve,
               const QColor& color);

// The grid of the cross-section chart (horizontal lines at 1 to 10 times each decade
// from 1e-4 to 1e3 cm2/g, vertical ones from 1 keV to 100 MeV), in the grid colour.
void drawCrossSectionGrid(gui::DrawingSurface& s);
// The two masking bands above and below the cross-section chart's frame.
void drawMasks(gui::DrawingSurface& s);
// The outline of the cross-section chart's frame.
void drawCrossSectionFrame(gui::DrawingSurface& s);
// The legend's box and sample lines (not its texts).
void drawLegendBox(gui::DrawingSurface& s);
// The legend texts at x = textX, y = 12.8, 13.8, ... 17.8.
void drawLegendTexts(gui::DrawingSurface& s, double textX);

// The energy labels 10^-3 ... 10^2 along y = -0.1, at the six x given.
void drawEnergyLabels(gui::DrawingSurface& s, const double (&labelX)[6], double points,
                      double exponentPoints);
// The value labels 10^-4 ... 10^4 at x = -0.8.
void drawValueLabels(gui::DrawingSurface& s, double points, double exponentPoints);
// "cm", a raised "2", "/g" from (x, 17.4).
void drawUnit(gui::DrawingSurface& s, double x, double points, double exponentPoints);
// "Photon energy,    MeV" at (6.0, -0.8).
void drawEnergyTitle(gui::DrawingSurface& s, double points);

}  // namespace quilbo::xsec_viewer::charts
