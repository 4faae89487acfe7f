#include "xsec_viewer/Form3.h"

#include <QPushButton>

#include "DrawingSurface.h"
#include "xsec_viewer/Form2.h"
#include "Form2Charts.h"
#include "viewer_windows/BitmapSaveDialog.h"
#include "ModalBoxes.h"
#include "xsec_viewer/Module1.h"
#include "ShownText.h"
#include "WindowFront.h"
#include "WindowLook.h"

namespace quilbo::xsec_viewer {

using charts::Chart;
using charts::Curve;
using gui::DrawingSurface;

namespace {

constexpr double kTextPoints = 20.0;
constexpr double kExponentPoints = 10.0;
constexpr double kRingRadius = 0.03;

gui::EnlargedView::Look form3Look() {
  gui::EnlargedView::Look look;
  look.widthTwips = 13710;
  look.heightTwips = 12930;
  look.picture = gui::twipsRect(0, 0, 13695, 12975);
  look.backColor = charts::backgroundColor();
  look.foreColor = gui::paletteColor(15);
  look.scaleLeft = -1.5;
  look.scaleTop = 19.1;
  look.scaleWidth = 13.5;
  look.scaleHeight = -21.0;
  look.saveButton = gui::twipsRect(120, 12360, 3255, 450);
  look.closeButton = gui::twipsRect(12120, 12360, 1455, 450);
  return look;
}

}  // namespace

Form3::Form3(QWidget* parent) : EnlargedView(form3Look(), parent) {
  connect(command1(), &QPushButton::clicked, this, &Form3::Form3_Command1_Click);
  connect(command2(), &QPushButton::clicked, this, &Form3::Form3_Command2_Click);
}

void Form3::ResetEnlargedView() {
  setWindowTitle(QString());
  DrawingSurface& s = *picture1();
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
  Module1::EnlargedViewUsed = 0;
}

void Form3::AddToEnlargedView() {
  const xsec::DisplayedMaterial& m = Module1::Material;
  if (m.PointCount < 1) return;  // nothing loaded: the view stays as it is
  DrawingSurface& s = *picture1();
  s.setDrawStyle(DrawingSurface::DrawStyle::InsideSolid);
  s.setDrawWidth(2);
  for (Curve curve : charts::kAllCurves) {
    charts::drawCurve(s, m, curve, Chart::CrossSection);
    if (Module1::EnlargedViewUsed == 1) {
      const QColor ring = curve == Curve::Total ? gui::paletteColor(0) : gui::paletteColor(15);
      charts::drawRings(s, m, curve, ring);
    }
  }
  charts::drawMasks(s);
  charts::drawCrossSectionFrame(s);
  s.setFontSize(kTextPoints);
  static const double energyLabelX[6] = {-0.3, 2.0, 4.3, 6.6, 8.9, 11.2};
  charts::drawEnergyLabels(s, energyLabelX, kTextPoints, kExponentPoints);
  charts::drawEnergyTitle(s, kTextPoints);

  const QString graphTitle = Module1::form2()->windowTitle();
  if (Module1::EnlargedViewUsed == 0) {
    setWindowTitle(graphTitle);
  } else {
    setWindowTitle(gui::shownText(windowTitle() + QStringLiteral("  & ") + graphTitle));
  }
  Module1::EnlargedViewUsed = 1;
  gui::bringForward(this);
}

void Form3::Form3_Command1_Click() {
  if (Module1::EnlargedViewUsed == 0) {
    gui::modalBoxes().message(QStringLiteral(" The graph is not drawn "),
                              gui::ModalBoxes::Icon::Exclamation);
    return;
  }
  Module1::form7()->prepareAndShow();
}

void Form3::Form3_Command2_Click() {
  ResetEnlargedView();
  hide();
  Module1::EnlargedViewUsed = 0;
  Module1::form2()->EnableCommand1(QStringLiteral("Enlarged View"));
}

}  // namespace quilbo::xsec_viewer
