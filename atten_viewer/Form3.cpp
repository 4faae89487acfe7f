#include "Form3.h"

#include <QCloseEvent>
#include <QPushButton>

#include "CoefficientCharts.h"
#include "DrawingSurface.h"
#include "Form2.h"
#include "ModalBoxes.h"
#include "Module1.h"
#include "WindowLook.h"
#include "xsec_viewer/Form7.h"

namespace quilbo::atten_viewer {

using gui::DrawingSurface;

namespace {

constexpr double kTextPoints = 20.0;
constexpr double kExponentPoints = 12.0;

}  // namespace

Form3::Form3(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Form3"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  gui::setFixedClientSize(this, 12405, 12975);

  picture1_ = new DrawingSurface(this);
  picture1_->setObjectName(QStringLiteral("Picture1"));
  picture1_->setGeometry(gui::twipsRect(0, 0, 12375, 12975));
  picture1_->setBackColor(charts::backgroundColor());
  picture1_->setForeColor(charts::frameColor());
  picture1_->setFontName(QStringLiteral("Times New Roman"));
  picture1_->setScale(-1.5, 16.6, 13.5, -18.5);
  picture1_->clear();

  const QFont buttonFont = gui::windowFont(15.75);
  command1_ = gui::makeButton(this, QStringLiteral("Command1"),
                              QStringLiteral("Save as a BMP image"),
                              gui::twipsRect(120, 12480, 3255, 450), buttonFont, gui::buttonFace());
  command2_ = gui::makeButton(this, QStringLiteral("Command2"), QStringLiteral("Close"),
                              gui::twipsRect(10800, 12480, 1455, 450), buttonFont,
                              gui::buttonFace());
  connect(command1_, &QPushButton::clicked, this, [this] { Form3_Command1_Click(); });
  connect(command2_, &QPushButton::clicked, this, [this] { Form3_Command2_Click(); });
  gui::centreOnScreen(this);
}

void Form3::ResetEnlargedView() {
  DrawingSurface& s = *picture1_;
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
  DrawingSurface& s = *picture1_;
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

void Form3::closeEvent(QCloseEvent* event) {
  // The close box empties the view as "Close" does, so a flag of 0 always goes with an
  // empty view and the graph window's button is usable again.
  Form3_Command2_Click();
  event->accept();
}

QImage Form3::image() const { return picture1_->image(); }

}  // namespace quilbo::atten_viewer
