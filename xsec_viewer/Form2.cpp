/*
 * Builds the graph window and draws its two charts from Module1::Material, then turns mouse moves
 * into cursor-line positions. The constructor creates the four yellow cursor lines once.
 * DrawCrossSectionChart and DrawFractionChart repaint each picture in layers from the shared
 * pieces of Form2Charts. A mouse move inside a chart frame goes through readOut, which finds the
 * nearest tabulated point, moves the vertical lines on both charts and the horizontal line of the
 * chart under the pointer, and selects the matching row of the values-at-one-energy window;
 * outside the frame every line is hidden.
 */
#include "xsec_viewer/Form2.h"

#include <algorithm>
#include <cmath>

#include "gui/ChartPieces.h"
#include "gui/DrawingSurface.h"
#include "xsec_viewer/Form10.h"
#include "xsec_viewer/Form2Charts.h"
#include "gui/LineShape.h"
#include "xsec_viewer/Module1.h"
#include "gui/WindowLook.h"
#include "chart/ChartCoordinates.h"

namespace quilbo::xsec_viewer {

using gui::DrawingSurface;
using gui::LineShape;
using charts::Chart;
using charts::Curve;

namespace {

const QColor kCursorColour(255, 255, 0);

// The button stands on the window over the cross-section chart's lower edge.
viewer_windows::GraphWindow::Look graphLook() {
  viewer_windows::GraphWindow::Look look;
  look.clientWidthTwips = 10230;
  look.leftTwips = 14040;
  look.picture1 = gui::twipsRect(120, 0, 9975, 9495);
  // Both pictures get the same first and third values, -1.5 and 13.5, so one chart x stands for
  // the same energy on each, which lets a single pointer x move Line1 and Line3 together.
  look.picture1Scale = {-1.5, 19.1, 13.5, -21.0};
  look.picture2 = gui::twipsRect(120, 10080, 9975, 4215);
  look.picture2Scale = {-1.5, 10.5, 13.5, -11.0};
  look.command1 = gui::twipsRect(240, 9480, 2655, 450);
  look.command1Points = 14.25;
  look.command1OnChart = false;
  return look;
}

}  // namespace

Form2::Form2(QWidget* parent)
    : GraphWindow(graphLook(), [] { Module1::AddToEnlargedView(); }, parent) {
  // Line1 and Line3 are vertical, from y = 0 up to their chart's frame top; Line2 and Line4 are
  // horizontal, from x = 0 to kFrameRight; all start at 0 until setX or setY moves them.
  line1_ = addCursorLine(picture1(), kCursorColour, 0.0f, 0.0f, 0.0f,
                         static_cast<float>(charts::kCrossSectionTop));
  line2_ = addCursorLine(picture1(), kCursorColour, 0.0f, 0.0f,
                         static_cast<float>(charts::kFrameRight), 0.0f);
  line3_ = addCursorLine(picture2(), kCursorColour, 0.0f, 0.0f, 0.0f,
                         static_cast<float>(charts::kFractionTop));
  line4_ = addCursorLine(picture2(), kCursorColour, 0.0f, 0.0f,
                         static_cast<float>(charts::kFrameRight), 0.0f);
}

// --- the charts ----------------------------------------------------------------------------

void Form2::DrawCrossSectionChart() {
  const xsec::DisplayedMaterial& m = Module1::Material;
  DrawingSurface& s = *picture1();
  DrawingSurface::Pass pass(s);
  s.clear();
  s.setDrawWidth(1);
  charts::drawCrossSectionGrid(s);
  s.setDrawWidth(2);
  for (Curve curve : charts::kAllCurves) charts::drawCurve(s, m, curve, Chart::CrossSection);
  // The masks come after the curves so that what the curves put outside the frame is covered, such
  // as the pair curves' start at y = -0.5 or floored values near y = -2.3; frame, legend and
  // labels then go on top.
  charts::drawMasks(s);
  charts::drawCrossSectionFrame(s);
  charts::drawLegendBox(s);
  s.setFontSize(kMainChartPoints);
  charts::drawLegendTexts(s, 4.8);
  // The x values are 2.3 apart, about ln 10, one per decade from 10^-3 to 10^2 MeV, each a little
  // left of its grid line at 0, 2.30, 4.61 and so on.
  static const double energyLabelX[6] = {-0.4, 1.9, 4.2, 6.5, 8.8, 11.1};
  charts::drawEnergyLabels(s, energyLabelX, kMainChartPoints, kExponentPoints);
  charts::drawEnergyTitle(s, kMainChartPoints);
  charts::drawValueLabels(s, kMainChartPoints, kExponentPoints);
  charts::drawUnit(s, -1.4, kMainChartPoints, kExponentPoints);
}

void Form2::DrawFractionChart() {
  const xsec::DisplayedMaterial& m = Module1::Material;
  DrawingSurface& s = *picture2();
  DrawingSurface::Pass pass(s);
  s.clear();
  s.setDrawWidth(1);
  const QColor grid = charts::gridColor();
  gui::drawEnergyDecadeLines(s, charts::kFractionTop, grid);
  // Nine lines at y = 1 to 9, one per tenth, since this chart plots y = 10 x fraction.
  for (int j = 1; j <= 9; ++j) s.line(0.0, j, charts::kFrameRight, j, grid);
  s.setDrawWidth(2);
  for (Curve curve : charts::kPartialCurves) charts::drawCurve(s, m, curve, Chart::Fraction);
  s.box(0.0, 0.0, charts::kFrameRight, charts::kFractionTop, charts::frameColor());
  s.setFontSize(kSecondChartPoints);
  static const struct {
    double x, y;
    const char* text;
  } texts[] = {{-1.5, 8.5, "Relative"}, {-1.5, 7.5, "Fraction"}, {-0.7, 10.5, "1.0"},
               {-0.7, 5.5, "0.5"},      {-0.7, 0.5, "0.0"}};
  for (const auto& t : texts) {
    s.setCurrentPosition(t.x, t.y);
    s.print(QString::fromLatin1(t.text));
  }
}

void Form2::MoveVerticalCursors(double x) {
  const float xs = static_cast<float>(x);
  line1_->setX(xs);
  line3_->setX(xs);
  line1_->setVisible(true);
  line3_->setVisible(true);
}

void Form2::MoveHorizontalCursor(double y) {
  line2_->setY(static_cast<float>(y));
  line2_->setVisible(true);
}

// --- the mouse read-outs -----------------------------------------------------------------

void Form2::Form2_Picture1_MouseMove(float x, float y) {
  // Leaving the area restores the arrow pointer and hides every cursor line; the accepted y
  // reaches 18.5, a little past the frame top 18.4.
  if (x < 0.0f || x > charts::kFrameRight || y < 0.0f || y > 18.5f) {
    picture1()->setPointerShape(Qt::ArrowCursor);
    HideCursorLines();
    return;
  }
  picture1()->setPointerShape(Qt::CrossCursor);
  readOut(x, y, false);
}

void Form2::Form2_Picture2_MouseMove(float x, float y) {
  if (x < 0.0f || x > charts::kFrameRight || y < 0.0f || y > charts::kFractionTop) {
    picture2()->setPointerShape(Qt::ArrowCursor);
    HideCursorLines();
    return;
  }
  picture2()->setPointerShape(Qt::CrossCursor);
  readOut(x, y, true);
}

void Form2::readOut(float x, float y, bool onFractionChart) {
  const xsec::DisplayedMaterial& m = Module1::Material;
  const int i = chart::nearestPoint(m.Energy.data(), std::min(m.PointCount, xsec::kMaxPoints), x,
                                    chart::PastLastPoint::NoPoint);
  if (i < 1) return;  // no point on both sides of the pointer: nothing moves
  line1_->setX(x);
  line3_->setX(x);
  // Only the horizontal line of the chart under the pointer moves: y is logarithmic on the
  // cross-section chart and 10 x fraction on the fraction chart, so the pointer's y has no meaning
  // on the other chart.
  if (onFractionChart) {
    line4_->setY(y);
    line1_->setVisible(true);
    line3_->setVisible(true);
    line4_->setVisible(true);
  } else {
    line2_->setY(y);
    line1_->setVisible(true);
    line2_->setVisible(true);
    line3_->setVisible(true);
  }
  // selectRow runs the list pick even when the row is already selected, so the values window
  // follows every move.
  Module1::form10()->selectRow(i - 1);
}

// --- for the tests ---------------------------------------------------------------------------

float Form2::line1X() const { return line1_->x1(); }
float Form2::line2Y() const { return line2_->y1(); }
float Form2::line3X() const { return line3_->x1(); }

}  // namespace quilbo::xsec_viewer
