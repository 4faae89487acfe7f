#include "atten_viewer/Form3.h"

#include <QPushButton>

#include "CoefficientCharts.h"
#include "DrawingSurface.h"
#include "atten_viewer/Form2.h"
#include "ModalBoxes.h"
#include "atten_viewer/Module1.h"
#include "WindowLook.h"
#include "viewer_windows/BitmapSaveDialog.h"

namespace quilbo::atten_viewer {

using gui::DrawingSurface;

namespace {

constexpr double kTextPoints = 20.0;
constexpr double kExponentPoints = 12.0;

gui::EnlargedView::Look form3Look() {
  gui::EnlargedView::Look look;
  look.widthTwips = 12405;
  look.heightTwips = 12975;
  look.picture = gui::twipsRect(0, 0, 12375, 12975);
  look.backColor = charts::backgroundColor();
  look.foreColor = charts::frameColor();
  look.scaleLeft = -1.5;
  look.scaleTop = 16.6;
  look.scaleWidth = 13.5;
  look.scaleHeight = -18.5;
  look.saveButton = gui::twipsRect(120, 12480, 3255, 450);
  look.closeButton = gui::twipsRect(10800, 12480, 1455, 450);
  return look;
}

}  // namespace

Form3::Form3(QWidget* parent) : EnlargedView(form3Look(), parent) {
  connect(command1(), &QPushButton::clicked, this, [this] { Form3_Command1_Click(); });
  connect(command2(), &QPushButton::clicked, this, [this] { Form3_Command2_Click(); });
}

void Form3::ResetEnlargedView() {
  DrawingSurface& s = *picture1();
  s.setDrawStyle(DrawingSurface::DrawStyle::Solid);
  s.clear();
  s.setDrawWidth(1);
  charts::drawCoefficientGrid(s);
  s.setDrawWidth(2);
  charts::drawLegendBox(s);
  charts::drawCoefficientFrame(s);
  charts::drawCoefficientTexts(s, kTextPoints, kExponentPoints);
  setWindowTitle(QString());
  Module1::EnlargedViewUsed = 0;
}

void Form3::AddToEnlargedView() {
  const atten::DisplayedMaterial& m = Module1::Material;
  const charts::ChartData d = charts::chartData(m);
  DrawingSurface& s = *picture1();
  s.setDrawWidth(2);
  for (charts::Curve curve : charts::kCurves) {
    charts::drawCoefficientCurve(s, d, curve);
    if (Module1::EnlargedViewUsed == 1) charts::drawRings(s, d, curve, charts::backgroundColor());
  }
}

void Form3::Form3_Command1_Click() {
  if (Module1::EnlargedViewUsed == 0) {
    gui::modalBoxes().message(QStringLiteral(" The graph is not drawn "),
                              gui::ModalBoxes::Icon::Exclamation);
    return;
  }
  Module1::form9()->prepareAndShow();
}

void Form3::Form3_Command2_Click() {
  Module1::form2()->EnableCommand1(QStringLiteral("Enlarged View"));
  Module1::EnlargedViewUsed = 0;
  ResetEnlargedView();
  hide();
}

}  // namespace quilbo::atten_viewer
