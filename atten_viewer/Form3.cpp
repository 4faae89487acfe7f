/*
 * Gives the shared comparison view the coefficient chart's axes and curves, with a taller picture
 * and 20-point texts. The view is bound to Module1's enlarged-view counter and to the form2 and
 * form9 accessors. The base decides when drawAxes and drawCurves run.
 */
#include "atten_viewer/Form3.h"

#include "atten_viewer/CoefficientCharts.h"
#include "gui/DrawingSurface.h"
#include "gui/WindowLook.h"
#include "atten_viewer/Form2.h"
#include "atten_viewer/Module1.h"
#include "viewer_windows/BitmapSaveDialog.h"

namespace quilbo::atten_viewer {

using gui::DrawingSurface;

namespace {

constexpr double kTextPoints = 20.0;
constexpr double kExponentPoints = 12.0;

gui::EnlargedView::Look viewLook() {
  gui::EnlargedView::Look look = viewer_windows::ComparisonView::sharedLook();
  look.widthTwips = 12405;
  look.heightTwips = 12975;
  look.picture = gui::twipsRect(0, 0, 12375, 12975);
  // A top of 16.6 with a height of −18.5 puts the bottom edge at −1.9, leaving room below y = 0
  // for the energy labels and the axis title.
  look.scaleTop = 16.6;
  look.scaleHeight = -18.5;
  look.saveButton = gui::twipsRect(120, 12480, 3255, 450);
  look.closeButton = gui::twipsRect(10800, 12480, 1455, 450);
  return look;
}

}  // namespace

Form3::Form3(QWidget* parent)
    : ComparisonView(viewLook(),
                     {&Module1::EnlargedViewUsed, [] { return Module1::form2(); },
                      [] { return Module1::form9(); }},
                     parent) {}

void Form3::drawAxes(DrawingSurface& s) {
  s.setDrawStyle(DrawingSurface::DrawStyle::Solid);
  s.clear();
  s.setDrawWidth(1);
  charts::drawCoefficientGrid(s);
  s.setDrawWidth(2);
  charts::drawLegendBox(s);
  charts::drawCoefficientFrame(s);
  charts::drawCoefficientTexts(s, kTextPoints, kExponentPoints);
}

bool Form3::drawCurves(DrawingSurface& s, bool marked) {
  const atten::DisplayedMaterial& m = Module1::Material;
  // Returning false tells the base that nothing was drawn. Rings follow each curve so that they
  // sit on top of it.
  if (m.PointCount < 1) return false;
  const charts::ChartData d = charts::chartData(m);
  s.setDrawWidth(2);
  for (charts::Curve curve : charts::kCurves) {
    charts::drawCoefficientCurve(s, d, curve);
    if (marked) charts::drawRings(s, d, curve, charts::backgroundColor());
  }
  return true;
}

}  // namespace quilbo::atten_viewer
