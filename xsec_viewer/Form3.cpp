#include "Form3.h"

#include <QCloseEvent>
#include <QPushButton>

#include "DrawingSurface.h"
#include "Form2.h"
#include "Form2Charts.h"
#include "Form7.h"
#include "ModalBoxes.h"
#include "Module1.h"
#include "WindowLook.h"

namespace quilbo::xsec_viewer {

using charts::Chart;
using charts::Curve;
using gui::DrawingSurface;

namespace {

constexpr double kTextPoints = 20.0;
constexpr double kExponentPoints = 10.0;
constexpr double kRingRadius = 0.03;

}  // namespace

Form3::Form3(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Form3"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  gui::setFixedClientSize(this, 13710, 12930);

  picture1_ = new DrawingSurface(this);
  picture1_->setObjectName(QStringLiteral("Picture1"));
  picture1_->setGeometry(gui::twipsRect(0, 0, 13695, 12975));
  picture1_->setBackColor(charts::backgroundColor());
  picture1_->setForeColor(gui::paletteColor(15));
  picture1_->setFontName(QStringLiteral("Times New Roman"));
  picture1_->setScale(-1.5, 19.1, 13.5, -21.0);
  picture1_->clear();

  const QFont buttonFont = gui::windowFont(15.75);
  command1_ = gui::makeButton(this, QStringLiteral("Command1"),
                              QStringLiteral("Save as a BMP image"),
                              gui::twipsRect(120, 12360, 3255, 450), buttonFont, gui::buttonFace());
  command2_ = gui::makeButton(this, QStringLiteral("Command2"), QStringLiteral("Close"),
                              gui::twipsRect(12120, 12360, 1455, 450), buttonFont,
                              gui::buttonFace());
  connect(command1_, &QPushButton::clicked, this, &Form3::Form3_Command1_Click);
  connect(command2_, &QPushButton::clicked, this, &Form3::Form3_Command2_Click);
  gui::centreOnScreen(this);
}

void Form3::ResetEnlargedView() {
  setWindowTitle(QString());
  DrawingSurface& s = *picture1_;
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
  DrawingSurface& s = *picture1_;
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
    setWindowTitle(windowTitle() + QStringLiteral("  & ") + graphTitle);
  }
  Module1::EnlargedViewUsed = 1;
  show();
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

void Form3::closeEvent(QCloseEvent* event) {
  // The close box empties the view as "Close" does, so a flag of 0 always goes with an
  // empty view and the graph window's button is usable again.
  Form3_Command2_Click();
  event->accept();
}

QImage Form3::image() const { return picture1_->image(); }

}  // namespace quilbo::xsec_viewer
