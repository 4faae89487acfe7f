/*
 * Builds the enlarged view of the cross-section chart as a ComparisonView and supplies its two
 * drawing steps. viewLook starts from the shared look and gives the picture Picture1's y range,
 * 19.1 down to -1.9, so chart coordinates match the graph window. drawAxes paints the fixed parts;
 * drawCurves adds the curves and, on request, their rings, then masks, frame and energy labels on
 * top.
 */
#include "xsec_viewer/Form3.h"

#include "gui/DrawingSurface.h"
#include "xsec_viewer/Form2Charts.h"
#include "gui/WindowLook.h"
#include "viewer_windows/BitmapSaveDialog.h"
#include "xsec_viewer/Form2.h"
#include "xsec_viewer/Module1.h"

namespace quilbo::xsec_viewer {

using charts::Chart;
using charts::Curve;
using gui::DrawingSurface;

namespace {

constexpr double kTextPoints = 20.0;
constexpr double kExponentPoints = 10.0;

gui::EnlargedView::Look viewLook() {
  gui::EnlargedView::Look look = viewer_windows::ComparisonView::sharedLook();
  look.widthTwips = 13710;
  look.heightTwips = 12930;
  look.picture = gui::twipsRect(0, 0, 13695, 12975);
  look.scaleTop = 19.1;
  look.scaleHeight = -21.0;
  look.saveButton = gui::twipsRect(120, 12360, 3255, 450);
  look.closeButton = gui::twipsRect(12120, 12360, 1455, 450);
  return look;
}

}  // namespace

Form3::Form3(QWidget* parent)
    : ComparisonView(viewLook(),
                     {&Module1::EnlargedViewUsed, [] { return Module1::form2(); },
                      [] { return Module1::form7(); }},
                     parent) {}

void Form3::drawAxes(DrawingSurface& s) {
  s.clear();
  s.setDrawWidth(1);
  charts::drawCrossSectionGrid(s);
  charts::drawMasks(s);
  charts::drawCrossSectionFrame(s);
  s.setDrawWidth(2);
  charts::drawLegendBox(s);
  s.setDrawWidth(1);
  s.setFontSize(kTextPoints);
  charts::drawLegendTexts(s, 5.5);
  charts::drawValueLabels(s, kTextPoints, kExponentPoints);
  charts::drawUnit(s, -1.2, kTextPoints, kExponentPoints);
}

bool Form3::drawCurves(DrawingSurface& s, bool marked) {
  const xsec::DisplayedMaterial& m = Module1::Material;
  // Without points nothing is drawn, and false is returned before any drawing style changes.
  if (m.PointCount < 1) return false;
  s.setDrawStyle(DrawingSurface::DrawStyle::InsideSolid);
  s.setDrawWidth(2);
  for (Curve curve : charts::kAllCurves) {
    charts::drawCurve(s, m, curve, Chart::CrossSection);
    if (marked) {
      const QColor ring = curve == Curve::Total ? gui::paletteColor(0) : gui::paletteColor(15);
      charts::drawRings(s, m, curve, ring);
    }
  }
  // Masks and frame are drawn again here to cover the parts of the curves outside the frame; the
  // energy labels at y = -0.1 and the title at -0.8 lie in the lower mask band, so they must come
  // after it.
  charts::drawMasks(s);
  charts::drawCrossSectionFrame(s);
  s.setFontSize(kTextPoints);
  static const double energyLabelX[6] = {-0.3, 2.0, 4.3, 6.6, 8.9, 11.2};
  charts::drawEnergyLabels(s, energyLabelX, kTextPoints, kExponentPoints);
  charts::drawEnergyTitle(s, kTextPoints);
  return true;
}

}  // namespace quilbo::xsec_viewer
