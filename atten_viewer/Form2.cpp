/*
 * Builds the graph window on the shared graph window, adding the ratio title, the ratio box and
 * five cursor lines. Both charts are drawn from Module1::Material through the charts routines.
 * Drawing is started from outside, by Form1's "OK". Mouse moves over either chart go to readOut,
 * which finds the nearest tabulated point and places the cursor lines through PlaceCursorLines. It
 * then fills the ratio box and selects the matching row in the values window.
 */
#include "atten_viewer/Form2.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QPixmap>
#include <algorithm>
#include <cmath>

#include "atten_viewer/CoefficientCharts.h"
#include "gui/DrawingSurface.h"
#include "atten_viewer/Form7.h"
#include "gui/LineShape.h"
#include "atten_viewer/Module1.h"
#include "gui/WindowLook.h"
#include "chart/ChartCoordinates.h"
#include "text/NumberMask.h"

namespace quilbo::atten_viewer {

using gui::DrawingSurface;
using gui::LineShape;

namespace {

// The read-out's active areas (bounds strict, compared in single precision).
constexpr float kCoefficientReadoutTop = 16.1f;
constexpr float kRatioReadoutTop = 1.0f;

// The ratio chart's axis title: the fraction "μen/ρ" over "μtr/ρ", white on navy.
QPixmap ratioTitlePicture(const QSize& size) {
  QPixmap picture(size);
  picture.fill(charts::backgroundColor());
  QPainter painter(&picture);
  painter.setPen(charts::frameColor());
  const QFont big = gui::windowFont(11.0);
  const QFont small = gui::windowFont(8.0);
  // Each term is centred by measuring μ, its subscript and "/ρ" together. The pieces are then
  // drawn one by one, with x advanced by each piece's width; the subscript sits 3 pixels below the
  // baseline.
  auto term = [&](const QString& sub, int baseline) {
    const QFontMetrics bigMetrics(big), smallMetrics(small);
    const int width = bigMetrics.horizontalAdvance(QString(QChar(0x03BC))) +
                      smallMetrics.horizontalAdvance(sub) +
                      bigMetrics.horizontalAdvance(QStringLiteral("/") + QChar(0x03C1));
    int x = (size.width() - width) / 2;
    painter.setFont(big);
    painter.drawText(x, baseline, QString(QChar(0x03BC)));
    x += bigMetrics.horizontalAdvance(QString(QChar(0x03BC)));
    painter.setFont(small);
    painter.drawText(x, baseline + 3, sub);
    x += smallMetrics.horizontalAdvance(sub);
    painter.setFont(big);
    painter.drawText(x, baseline, QStringLiteral("/") + QChar(0x03C1));
  };
  // The numerator's baseline is 6 pixels above the middle and the denominator's 16 below it, with
  // the fraction bar drawn on the middle row between them.
  const int middle = size.height() / 2;
  term(QStringLiteral("en"), middle - 6);
  painter.drawLine(4, middle, size.width() - 5, middle);
  term(QStringLiteral("tr"), middle + 16);
  return picture;
}


// The button stands inside the coefficient chart.
viewer_windows::GraphWindow::Look graphLook() {
  viewer_windows::GraphWindow::Look look;
  look.clientWidthTwips = 10830;
  look.leftTwips = 12990;
  look.picture1 = gui::twipsRect(120, 120, 10575, 10215);
  look.picture1Scale = {-1.5, 16.6, 13.5, -18.5};
  look.picture2 = gui::twipsRect(120, 10440, 10575, 3855);
  look.picture2Scale = {-1.5, 1.02, 13.5, -1.1};
  look.command1 = gui::twipsRect(0, 9720, 2775, 375);
  look.command1Points = 12.0;
  look.command1OnChart = true;
  return look;
}

}  // namespace

// The lambda is the base's button action; it adds the current material to the enlarged view.
Form2::Form2(QWidget* parent)
    : GraphWindow(graphLook(), [] { Module1::AddToEnlargedView(); }, parent) {
  const QRect titleRect = gui::twipsRect(0, 720, 735, 690);
  // The title picture and the ratio box are both children of Picture2, so their rects are placed
  // inside the ratio chart.
  picture3_ = new QLabel(picture2());
  picture3_->setObjectName(QStringLiteral("Picture3"));
  picture3_->setGeometry(titleRect);
  picture3_->setPixmap(ratioTitlePicture(titleRect.size()));

  text1_ = new QLineEdit(picture2());
  text1_->setObjectName(QStringLiteral("Text1"));
  text1_->setGeometry(gui::twipsRect(58, 1440, 735, 390));
  text1_->setFont(gui::windowFont(12.0));
  QPalette palette = text1_->palette();
  palette.setColor(QPalette::Base, QColor(192, 255, 255));
  palette.setColor(QPalette::Text, QColor(0, 0, 0));
  text1_->setPalette(palette);

  const float top = static_cast<float>(charts::kCoefficientTop) - 0.1f;  // y = 16.0
  const float right = static_cast<float>(charts::kFrameRight);
  // Added in this order: a white vertical line on the coefficient chart, then yellow, red and
  // green horizontal lines across its frame (the attenuation, absorption and transfer colours),
  // then a white vertical line on the ratio chart.
  addCursorLine(picture1(), QColor(255, 255, 255), 0.0f, top, 0.0f, 0.0f);
  addCursorLine(picture1(), QColor(255, 255, 0), 0.0f, 0.0f, right, 0.0f);
  addCursorLine(picture1(), QColor(255, 0, 0), 0.0f, 0.0f, right, 0.0f);
  addCursorLine(picture1(), QColor(0, 255, 0), 0.0f, 0.0f, right, 0.0f);
  addCursorLine(picture2(), QColor(255, 255, 255), 0.0f, static_cast<float>(charts::kRatioTop),
                0.0f, 0.0f);
  // Tab goes from the ratio box to the button.
  setTabOrder(text1_, command1());
}

// --- the charts ----------------------------------------------------------------------------

void Form2::DrawCoefficientChart() {
  // The pass object lasts to the end of the function and so encloses all the drawing. Curves are
  // drawn at width 2 in kCurves order, so attenuation lies on top. The legend box and frame then
  // cover the curves, and the texts come last so they sit over the legend box.
  const charts::ChartData d = charts::chartData(Module1::Material);
  DrawingSurface& s = *picture1();
  DrawingSurface::Pass pass(s);
  s.clear();
  s.setDrawWidth(1);
  charts::drawCoefficientGrid(s);
  s.setDrawWidth(2);
  for (charts::Curve curve : charts::kCurves) charts::drawCoefficientCurve(s, d, curve);
  charts::drawLegendBox(s);
  charts::drawCoefficientFrame(s);
  charts::drawCoefficientTexts(s, kMainChartPoints, kExponentPoints);
}

void Form2::DrawRatioChart() {
  {
    DrawingSurface::Pass pass(*picture2());
    picture2()->setFontSize(kSecondChartPoints);
    charts::drawRatioChart(*picture2(), charts::chartData(Module1::Material));
  }
  HideCursorLines();
}

void Form2::ClearRatioBox() { text1_->clear(); }

void Form2::PlaceCursorLines(double x, double yAttenuation, double yTransfer,
                             double yAbsorption) {
  const float xs = static_cast<float>(x);
  line(1)->setX(xs);
  line(2)->setY(static_cast<float>(yAttenuation));
  // Line4 takes transfer and Line3 takes absorption, matching the green and red lines.
  line(4)->setY(static_cast<float>(yTransfer));
  line(3)->setY(static_cast<float>(yAbsorption));
  line(5)->setX(xs);
  for (int k : {1, 2, 4, 3, 5}) line(k)->setVisible(true);
}

void Form2::SetRatioText(const QString& text) { text1_->setText(text); }

// --- the mouse read-outs -----------------------------------------------------------------

void Form2::Form2_Picture1_MouseMove(float x, float y) {
  readOut(picture1(), x, y, kCoefficientReadoutTop, " 0.000");
}

void Form2::Form2_Picture2_MouseMove(float x, float y) {
  readOut(picture2(), x, y, kRatioReadoutTop, "0.000");
}

void Form2::readOut(DrawingSurface* chart, float x, float y, float top, const char* ratioMask) {
  // The comparisons are strict and in float: x = 0, x = 9.903 and y = top all count as outside.
  // Leaving the area restores the arrow, hides the lines and empties the ratio box.
  if (!(x > 0.0f && x < charts::kReadoutRight && y > 0.0f && y < top)) {
    chart->setPointerShape(Qt::ArrowCursor);
    HideCursorLines();
    ClearRatioBox();
    return;
  }
  chart->setPointerShape(Qt::CrossCursor);
  const atten::DisplayedMaterial& m = Module1::Material;
  // A pointer past the last point takes the last point.
  const int i = chart::nearestPoint(m.Energy.data(), std::min(m.PointCount, atten::kMaxPoints), x,
                                    chart::PastLastPoint::LastPoint);
  // Nothing is reset on this return: the cross pointer stays, and the lines keep their last place.
  if (i < 1) return;  // left of point 1: nothing moves
  const auto k = static_cast<std::size_t>(i);
  const double attenuation = m.MassAttenuation[k];
  const double transfer = m.MassEnergyTransfer[k];
  const double absorption = m.MassEnergyAbsorption[k];
  // A value without a logarithm ends the handling quietly, leaving everything as it was.
  if (!(attenuation > 0.0 && transfer > 0.0 && absorption > 0.0)) return;
  PlaceCursorLines(chart::readoutPosition(m.Energy[k]), chart::readoutPosition(attenuation),
                   chart::readoutPosition(transfer), chart::readoutPosition(absorption));
  SetRatioText(QString::fromStdString(text::formatNumber(absorption / transfer, ratioMask)));
  // The values list counts rows from 0 while points count from 1, so point 5 selects row 4.
  Module1::form7()->selectRow(i - 1);
}

}  // namespace quilbo::atten_viewer
