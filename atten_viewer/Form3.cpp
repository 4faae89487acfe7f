#include "atten_viewer/Form3.h"

#include "atten_viewer/CoefficientCharts.h"
#include "gui/DrawingSurface.h"
#include "atten_viewer/Form2.h"
#include "atten_viewer/Module1.h"
#include "viewer_windows/BitmapSaveDialog.h"

namespace quilbo::atten_viewer {

using gui::DrawingSurface;

namespace {

constexpr double kTextPoints = 20.0;
constexpr double kExponentPoints = 12.0;

}  // namespace

Form3::Form3(QWidget* parent)
    : ComparisonView(Viewer::Attenuation,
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
