#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <cmath>

#include "support/DesignGeometry.h"
#include "xsec_viewer/charts/ChartFixture.h"
#include "gui/DrawingSurface.h"
#include "xsec_viewer/Form10.h"
#include "xsec_viewer/Form2.h"
#include "xsec_viewer/Form2Charts.h"
#include "gui/LineShape.h"
#include "gui/WindowLook.h"

using quilbo::gui::DrawingSurface;
using quilbo::test::ChartPoint;
using quilbo::test::loadMaterial;
using quilbo::xsec_viewer::Form2;
using quilbo::xsec_viewer::Module1;
namespace charts = quilbo::xsec_viewer::charts;
namespace chart = quilbo::chart;

namespace {

const QColor kBackground(0, 0, 128);
const QColor kFrame(255, 255, 255);
const QColor kCoherent(255, 0, 255);
const QColor kIncoherent(255, 255, 0);
const QColor kPhotoElectric(255, 0, 0);
const QColor kPairNuclear(0, 255, 255);
const QColor kPairElectron(0, 255, 0);
const QColor kTotal(255, 255, 255);

// Points 4 and 5 hold the same values, so every curve runs flat between them (x from
// 4.605 to 6.908): coherent at 0.01 (y 4.605), incoherent at 0.1 (y 6.908), total at
// 0.111 (y 7.013). Points 2 and 3 are an absorption edge; the photo-electric curve starts
// far above the frame; the pair curves are 0 up to 1 MeV; point 8 lies above 100 MeV.
const std::vector<ChartPoint> kMaterial = {
    {0.001, 1.0, 0.01, 1e5, 0, 0},        {0.01, 1.0, 0.1, 1e3, 0, 0},
    {0.01, 1.0, 0.1, 3e3, 0, 0},          {0.1, 0.01, 0.1, 1e-3, 0, 0},
    {1.0, 0.01, 0.1, 1e-3, 0, 0},         {10.0, 0.001, 0.05, 1e-4, 0.01, 0.001},
    {100.0, 0.001, 0.02, 1e-4, 0.05, 0.01}, {1000.0, 0.001, 0.01, 1e-4, 0.1, 0.05}};

QColor pixelAt(const DrawingSurface& s, double x, double y) {
  return s.image().pixelColor(s.pixelAt(x, y));
}

// Whether any pixel of the user rectangle has the colour.
bool anyPixel(const DrawingSurface& s, double x1, double y1, double x2, double y2,
              const QColor& colour) {
  const QPoint a = s.pixelAt(x1, y1), b = s.pixelAt(x2, y2);
  for (int py = std::min(a.y(), b.y()); py <= std::max(a.y(), b.y()); ++py)
    for (int px = std::min(a.x(), b.x()); px <= std::max(a.x(), b.x()); ++px)
      if (s.image().pixelColor(px, py) == colour) return true;
  return false;
}

bool allPixels(const DrawingSurface& s, double x1, double y1, double x2, double y2,
               const QColor& colour) {
  const QPoint a = s.pixelAt(x1, y1), b = s.pixelAt(x2, y2);
  for (int py = std::min(a.y(), b.y()); py <= std::max(a.y(), b.y()); ++py)
    for (int px = std::min(a.x(), b.x()); px <= std::max(a.x(), b.x()); ++px)
      if (s.image().pixelColor(px, py) != colour) return false;
  return true;
}

class GraphWindow : public quilbo::test::ViewerTest {
 protected:
  void SetUp() override {
    loadMaterial(" Test material", kMaterial);
    form2_ = Module1::form2();
    form2_->DrawCrossSectionChart();
    form2_->HideCursorLines();
    form2_->DrawFractionChart();
    Module1::form10()->fillList(Module1::Material);
  }

  int selectedRow() const { return Module1::form10()->list1()->currentRow(); }

  Form2* form2_ = nullptr;
};

// --- the window ------------------------------------------------------------------------

TEST_F(GraphWindow, HasItsControlsAtTheirPlaces) {
  EXPECT_EQ(form2_->size(), QSize(682, 960));
  ASSERT_NE(form2_->findChild<DrawingSurface*>(QStringLiteral("Picture1")), nullptr);
  ASSERT_NE(form2_->findChild<DrawingSurface*>(QStringLiteral("Picture2")), nullptr);
  EXPECT_EQ(form2_->picture1()->geometry(), quilbo::test::designRect(120, 0, 9975, 9495));
  EXPECT_EQ(form2_->picture2()->geometry(), quilbo::test::designRect(120, 10080, 9975, 4215));
  EXPECT_EQ(form2_->command1()->objectName(), QStringLiteral("Command1"));
  EXPECT_EQ(form2_->command1()->geometry(), quilbo::test::designRect(240, 9480, 2655, 450));
  for (int k = 1; k <= 4; ++k) {
    ASSERT_NE(form2_->line(k), nullptr);
    EXPECT_EQ(form2_->line(k)->objectName(), QStringLiteral("Line%1").arg(k));
    EXPECT_EQ(form2_->line(k)->color(), QColor(255, 255, 0));
  }
}

TEST_F(GraphWindow, CursorLinesKeepTheirSpans) {
  form2_->MoveVerticalCursors(3.0);
  form2_->MoveHorizontalCursor(7.0);
  EXPECT_EQ(form2_->line(1)->y1(), 0.0f);
  EXPECT_EQ(form2_->line(1)->y2(), 18.4f);
  EXPECT_EQ(form2_->line(2)->x1(), 0.0f);
  EXPECT_EQ(form2_->line(2)->x2(), 11.5f);
  EXPECT_EQ(form2_->line(3)->y2(), 10.0f);
  EXPECT_EQ(form2_->line(4)->x2(), 11.5f);
  EXPECT_EQ(form2_->line1X(), 3.0f);
  EXPECT_EQ(form2_->line3X(), 3.0f);
  EXPECT_EQ(form2_->line2Y(), 7.0f);
  EXPECT_TRUE(form2_->lineVisible(1));
  EXPECT_TRUE(form2_->lineVisible(2));
  EXPECT_TRUE(form2_->lineVisible(3));
  EXPECT_FALSE(form2_->lineVisible(4));
}

// --- the cross-section chart -------------------------------------------------------------

TEST_F(GraphWindow, CrossSectionChartDrawsEachCurveInItsColour) {
  const DrawingSurface& s = *form2_->picture1();
  EXPECT_EQ(pixelAt(s, 5.75, charts::crossSectionY(0.01)), kCoherent);
  EXPECT_EQ(pixelAt(s, 3.5, charts::crossSectionY(0.1)), kIncoherent);
  EXPECT_EQ(pixelAt(s, 5.75, charts::crossSectionY(0.111)), kTotal);
  EXPECT_EQ(pixelAt(s, 5.75, charts::crossSectionY(1e-3)), kPhotoElectric);
  // The pair curves rise from below the frame between 1 and 10 MeV.
  EXPECT_TRUE(anyPixel(s, 6.95, 0.5, 9.2, 4.6, kPairNuclear));
  EXPECT_TRUE(anyPixel(s, 6.95, 0.5, 9.2, 2.3, kPairElectron));
}

TEST_F(GraphWindow, CrossSectionChartHasItsFrameInPaletteWhite) {
  const DrawingSurface& s = *form2_->picture1();
  EXPECT_EQ(pixelAt(s, 11.5, 3.0), kFrame);   // right side
  EXPECT_EQ(pixelAt(s, 2.0, 18.4), kFrame);   // top
  EXPECT_EQ(pixelAt(s, 10.0, 0.0), kFrame);   // bottom
  EXPECT_EQ(pixelAt(s, 0.0, 3.0), kFrame);    // left
  EXPECT_EQ(pixelAt(s, 4.5, 12.5), kFrame);   // the legend's outline
  EXPECT_EQ(pixelAt(s, 11.2, 15.0), kFrame);
}

TEST_F(GraphWindow, CrossSectionChartHasGridAndLegendSamples) {
  const DrawingSurface& s = *form2_->picture1();
  // A vertical grid line at 20 keV, a horizontal one at 1e-3 cm2/g.
  EXPECT_EQ(pixelAt(s, chart::chartX(0.02), 1.0), QColor(100, 100, 100));
  EXPECT_EQ(pixelAt(s, 10.0, charts::crossSectionY(1e-2)), QColor(100, 100, 100));
  // Sample lines in the legend, in the curves' colours.
  EXPECT_EQ(pixelAt(s, 6.0, 12.8), kCoherent);
  EXPECT_EQ(pixelAt(s, 6.0, 13.8), kIncoherent);
  EXPECT_EQ(pixelAt(s, 6.0, 14.8), kPhotoElectric);
  EXPECT_EQ(pixelAt(s, 6.0, 15.8), kPairNuclear);
  EXPECT_EQ(pixelAt(s, 6.0, 16.8), kPairElectron);
  EXPECT_EQ(pixelAt(s, 6.0, 17.8), kTotal);
  // The legend's box covers the grid inside it (the line at 1e1 cm2/g x 2).
  EXPECT_EQ(pixelAt(s, 10.6, 5.0 * std::log(10.0) + std::log(2.0)), kBackground);
  EXPECT_EQ(pixelAt(s, 3.0, 5.0 * std::log(10.0) + std::log(2.0)), QColor(100, 100, 100));
}

TEST_F(GraphWindow, MasksHideTheCurvesAboveAndBelowTheFrame) {
  const DrawingSurface& s = *form2_->picture1();
  // The photo-electric and total curves fall from far above the frame through the top
  // band (the total over the photo-electric); the band keeps the background colour.
  EXPECT_TRUE(anyPixel(s, 0.1, 17.5, 2.2, 17.5, kTotal));
  EXPECT_TRUE(allPixels(s, 0.1, 18.5, 11.9, 19.05, kBackground));
  // The pair curves come up from -2.3 through the bottom band: no trace of them there.
  EXPECT_TRUE(anyPixel(s, 6.95, 0.2, 9.2, 0.2, kPairNuclear));
  for (const QColor& c : {kPairNuclear, kPairElectron, kCoherent, kIncoherent, kPhotoElectric})
    EXPECT_FALSE(anyPixel(s, 0.1, -0.1, 11.9, -1.85, c));
}

TEST_F(GraphWindow, CrossSectionChartPrintsItsLabels) {
  const DrawingSurface& s = *form2_->picture1();
  // Some ink of "Coherent scattering" right of (4.8, 12.8), of the energy labels below the
  // frame and of the unit at the top left.
  auto ink = [&s](double x1, double y1, double x2, double y2) {
    return !allPixels(s, x1, y1, x2, y2, kBackground);
  };
  EXPECT_TRUE(ink(4.85, 12.75, 7.0, 12.3));
  EXPECT_TRUE(ink(6.55, -0.15, 6.9, -0.6));
  EXPECT_TRUE(ink(6.05, -0.85, 8.0, -1.3));
  EXPECT_TRUE(ink(-1.35, 17.35, -0.8, 16.9));
  EXPECT_TRUE(ink(-0.75, 9.45, -0.3, 9.0));
}

TEST_F(GraphWindow, RedrawingGivesTheSamePicture) {
  const QImage first = form2_->picture1()->image().copy();
  const QImage firstFraction = form2_->picture2()->image().copy();
  form2_->DrawCrossSectionChart();
  form2_->DrawFractionChart();
  EXPECT_EQ(form2_->picture1()->image(), first);
  EXPECT_EQ(form2_->picture2()->image(), firstFraction);
}

TEST_F(GraphWindow, AbsorptionEdgeDrawsAVerticalStep) {
  // Points 2 and 3 share 10 keV; the total (over the photo-electric) steps from about
  // 1e3 to 3e3 cm2/g there.
  const DrawingSurface& s = *form2_->picture1();
  const double x = chart::chartX(0.01);
  for (double y = 16.3; y <= 17.1; y += 0.2) EXPECT_EQ(pixelAt(s, x, y), kTotal) << y;
}

TEST_F(GraphWindow, CurvesStopAtTheLastPointNotAbove100MeV) {
  // Coherent flat at 0.01 cm2/g up to 100 MeV, then a point at 150 MeV (x 11.92, still on
  // the surface right of the frame): the segment to it is not drawn.
  loadMaterial(" To 150 MeV", {{0.001, 0.01, 1, 0.5, 0, 0}, {1.0, 0.01, 1, 0.5, 0, 0},
                               {100.0, 0.01, 1, 0.5, 0, 0}, {150.0, 0.01, 1, 0.5, 0, 0}});
  form2_->DrawCrossSectionChart();
  form2_->DrawFractionChart();
  const double y = charts::crossSectionY(0.01);
  EXPECT_EQ(pixelAt(*form2_->picture1(), 11.0, y), kCoherent);
  EXPECT_FALSE(anyPixel(*form2_->picture1(), 11.6, y - 0.3, 11.98, y + 0.3, kCoherent));
  const double fy = 10.0 * 1.0 / 1.51;  // the incoherent fraction
  EXPECT_EQ(pixelAt(*form2_->picture2(), 11.0, fy), kIncoherent);
  EXPECT_FALSE(anyPixel(*form2_->picture2(), 11.6, fy - 0.3, 11.98, fy + 0.3, kIncoherent));
}

TEST_F(GraphWindow, ZeroPairValuesStayBelowTheFrame) {
  // Pair values 0 at every drawn point: nothing of the pair curves inside the frame.
  loadMaterial(" No pairs", {{0.001, 1, 1, 1e3, 0, 0}, {0.1, 1, 1, 1, 0, 0}, {10, 1, 1, 1e-3, 0, 0}});
  form2_->DrawCrossSectionChart();
  const DrawingSurface& s = *form2_->picture1();
  EXPECT_FALSE(anyPixel(s, 0.1, 0.1, 4.4, 18.3, kPairNuclear));
  EXPECT_FALSE(anyPixel(s, 0.1, 0.1, 11.4, 11.0, kPairNuclear));
  EXPECT_FALSE(anyPixel(s, 0.1, 0.1, 11.4, 11.0, kPairElectron));
}

TEST_F(GraphWindow, AValueWithoutALogarithmIsDrawnBelowTheFrame) {
  // A coherent value of 0 (no logarithm) takes the curve down out of sight instead of
  // failing; the other curves are drawn as usual.
  loadMaterial(" Broken", {{0.001, 1, 1, 1e3, 0, 0}, {0.1, 0, 1, 1, 0, 0}, {10, 1, 1, 1e-3, 0, 0}});
  form2_->DrawCrossSectionChart();
  const DrawingSurface& s = *form2_->picture1();
  EXPECT_TRUE(anyPixel(s, 0.1, 0.5, 4.6, 9.2, kCoherent));
  EXPECT_FALSE(anyPixel(s, 0.1, -0.1, 11.9, -1.85, kCoherent));
  EXPECT_EQ(pixelAt(s, 2.0, charts::crossSectionY(1.0)), kIncoherent);
}

// --- the fraction chart --------------------------------------------------------------------

TEST_F(GraphWindow, FractionChartDrawsTheFiveFractions) {
  const DrawingSurface& s = *form2_->picture2();
  EXPECT_EQ(pixelAt(s, 5.75, 10.0 * 0.01 / 0.111), kCoherent);
  EXPECT_EQ(pixelAt(s, 5.75, 10.0 * 0.1 / 0.111), kIncoherent);
  EXPECT_TRUE(anyPixel(s, 9.3, 0.1, 11.4, 9.9, kPairNuclear));
  EXPECT_TRUE(anyPixel(s, 9.3, 0.1, 11.4, 9.9, kPairElectron));
  EXPECT_EQ(pixelAt(s, 11.5, 5.0), kFrame);
  EXPECT_EQ(pixelAt(s, 5.0, 10.0), kFrame);
  EXPECT_EQ(pixelAt(s, chart::chartX(0.02), 3.5), QColor(100, 100, 100));
  EXPECT_EQ(pixelAt(s, 1.0, 5.0), QColor(100, 100, 100));
  // No total on this chart.
  EXPECT_FALSE(anyPixel(s, 0.1, 0.1, 11.4, 9.9, kTotal));
  // "Relative" printed at the left.
  EXPECT_FALSE(allPixels(s, -1.45, 8.45, -0.3, 8.0, kBackground));
}

// --- the mouse read-out ------------------------------------------------------------------

struct ReadoutCase {
  float x;
  int row;  // -1: no row selected
};

class CrossSectionReadout : public GraphWindow,
                            public ::testing::WithParamInterface<ReadoutCase> {};

TEST_P(CrossSectionReadout, SelectsTheNearestPoint) {
  const ReadoutCase& c = GetParam();
  form2_->Form2_Picture1_MouseMove(c.x, 5.0f);
  EXPECT_EQ(selectedRow(), c.row) << "pointer at x = " << c.x;
  EXPECT_EQ(form2_->picture1()->pointerShape(), Qt::CrossCursor);
}

INSTANTIATE_TEST_SUITE_P(
    Pointer, CrossSectionReadout,
    ::testing::Values(ReadoutCase{0.0f, -1},     // left of point 1 (x = 0.0012)
                      ReadoutCase{1.0f, 0},      // nearer to point 1
                      ReadoutCase{1.2f, 1},      // left of the edge: its first point
                      ReadoutCase{2.3f, 1},
                      ReadoutCase{2.31f, 2},     // right of the edge: its second point
                      ReadoutCase{3.0f, 2},
                      ReadoutCase{4.0f, 3},
                      ReadoutCase{6.909f, 4},    // on point 5 (1 MeV, x = 6.909)
                      ReadoutCase{11.5f, 6}));   // the right side: the 100 MeV point

TEST_F(GraphWindow, ReadoutMovesTheLinesToThePointAndThePointer) {
  form2_->Form2_Picture1_MouseMove(1.2f, 5.0f);
  ASSERT_EQ(selectedRow(), 1);
  // The row's pick puts the vertical lines at the point's energy; Line2 at the pointer.
  const float pointX = static_cast<float>(std::log(0.01) + 6.909);
  EXPECT_EQ(form2_->line1X(), pointX);
  EXPECT_EQ(form2_->line3X(), pointX);
  EXPECT_EQ(form2_->line2Y(), 5.0f);
  EXPECT_TRUE(form2_->lineVisible(1));
  EXPECT_TRUE(form2_->lineVisible(2));
  EXPECT_TRUE(form2_->lineVisible(3));
  EXPECT_FALSE(form2_->lineVisible(4));
}

TEST_F(GraphWindow, MovingWithinOnePointsReachKeepsTheLinesOnThePoint) {
  const float pointX = static_cast<float>(std::log(0.01) + 6.909);
  form2_->Form2_Picture1_MouseMove(1.2f, 5.0f);
  ASSERT_EQ(selectedRow(), 1);
  Module1::form10()->text(3)->setText("typed");
  // The same point is nearest again: its pick runs again, the vertical lines stay on it
  // and its values come back; Line2 follows the pointer.
  form2_->Form2_Picture1_MouseMove(1.3f, 6.0f);
  EXPECT_EQ(selectedRow(), 1);
  EXPECT_EQ(form2_->line1X(), pointX);
  EXPECT_EQ(form2_->line3X(), pointX);
  EXPECT_EQ(form2_->line2Y(), 6.0f);
  EXPECT_EQ(Module1::form10()->text(3)->text(), "1.000E-02");
  form2_->Form2_Picture2_MouseMove(1.4f, 2.0f);
  EXPECT_EQ(form2_->line1X(), pointX);
  EXPECT_EQ(form2_->line3X(), pointX);
}

TEST_F(GraphWindow, PointerExactlyHalfwaySelectsTheUpperPoint) {
  // Points at read-out positions exactly 4.75 and 5.25: 5.0 is halfway.
  loadMaterial(" Tie", {{0.001, 1, 1, 1, 0, 0},
                        {quilbo::test::energyAtReadoutPosition(4.75), 1, 1, 1, 0, 0},
                        {quilbo::test::energyAtReadoutPosition(5.25), 1, 1, 1, 0, 0}});
  Module1::form10()->fillList(Module1::Material);
  form2_->Form2_Picture1_MouseMove(5.0f, 3.0f);
  EXPECT_EQ(selectedRow(), 2);
  form2_->Form2_Picture1_MouseMove(std::nextafter(5.0f, 0.0f), 3.0f);
  EXPECT_EQ(selectedRow(), 1);
  form2_->Form2_Picture2_MouseMove(5.0f, 3.0f);
  EXPECT_EQ(selectedRow(), 2);
}

TEST_F(GraphWindow, PointPositionIsComparedInSinglePrecision) {
  // A first point whose position rounds down to single precision: a pointer at that
  // single-precision value lies left of the exact position, yet counts as on the point.
  const double e1 = quilbo::test::energyWhosePositionRoundsDown();
  const float x = static_cast<float>(std::log(e1) + 6.909);
  ASSERT_LT(static_cast<double>(x), std::log(e1) + 6.909);
  loadMaterial(" Rounding", {{e1, 1, 1, 1, 0, 0}, {0.01, 1, 1, 1, 0, 0}});
  Module1::form10()->fillList(Module1::Material);
  form2_->Form2_Picture1_MouseMove(x, 5.0f);
  EXPECT_EQ(selectedRow(), 0);
  form2_->Form2_Picture1_MouseMove(std::nextafter(x, 0.0f), 6.0f);  // just left of it
  EXPECT_EQ(selectedRow(), 0);
  EXPECT_EQ(form2_->line2Y(), 5.0f);  // left of point 1: nothing moved
}

TEST_F(GraphWindow, PointerRightOfTheLastPointMovesNothing) {
  loadMaterial(" Short", {{0.001, 1, 1, 1, 0, 0}, {0.1, 1, 1, 1, 0, 0}, {10.0, 1, 1, 1, 0, 0}});
  Module1::form10()->fillList(Module1::Material);
  form2_->Form2_Picture1_MouseMove(10.0f, 5.0f);  // the last point lies at 9.21
  EXPECT_EQ(selectedRow(), -1);
  EXPECT_FALSE(form2_->lineVisible(1));
  EXPECT_FALSE(form2_->lineVisible(2));
  EXPECT_EQ(form2_->picture1()->pointerShape(), Qt::CrossCursor);
  form2_->Form2_Picture1_MouseMove(9.0f, 5.0f);
  EXPECT_EQ(selectedRow(), 2);
}

TEST_F(GraphWindow, PointAbove100MeVLeavesTheVerticalLinesAtThePointer) {
  loadMaterial(" High", {{0.001, 1, 1, 1, 0, 0}, {30.0, 1, 1, 1, 0, 0}, {150.0, 1, 1, 1, 0, 0}});
  Module1::form10()->fillList(Module1::Material);
  form2_->Form2_Picture1_MouseMove(11.5f, 4.0f);
  ASSERT_EQ(selectedRow(), 2);  // 150 MeV (x 11.92) is nearer than 30 MeV (x 10.31)
  EXPECT_EQ(form2_->line1X(), 11.5f);
  EXPECT_EQ(form2_->line3X(), 11.5f);
}

TEST_F(GraphWindow, PointerOverTheMarginsHidesEveryLine) {
  form2_->Form2_Picture2_MouseMove(4.0f, 5.0f);
  form2_->Form2_Picture1_MouseMove(4.0f, 5.0f);
  for (int k = 1; k <= 4; ++k) ASSERT_TRUE(form2_->lineVisible(k)) << k;
  form2_->Form2_Picture1_MouseMove(-0.01f, 5.0f);
  for (int k = 1; k <= 4; ++k) EXPECT_FALSE(form2_->lineVisible(k)) << k;
  EXPECT_EQ(form2_->picture1()->pointerShape(), Qt::ArrowCursor);

  form2_->Form2_Picture1_MouseMove(4.0f, 5.0f);
  form2_->Form2_Picture1_MouseMove(4.0f, -0.01f);
  EXPECT_FALSE(form2_->lineVisible(1));
  form2_->Form2_Picture1_MouseMove(4.0f, 5.0f);
  form2_->Form2_Picture1_MouseMove(11.51f, 5.0f);
  EXPECT_FALSE(form2_->lineVisible(1));
}

TEST_F(GraphWindow, PointerJustAboveTheFrameTopStillReadsOut) {
  form2_->Form2_Picture1_MouseMove(4.0f, 18.45f);
  EXPECT_EQ(selectedRow(), 3);
  EXPECT_TRUE(form2_->lineVisible(2));
  EXPECT_EQ(form2_->line2Y(), 18.45f);
  form2_->Form2_Picture1_MouseMove(4.0f, 18.55f);
  EXPECT_FALSE(form2_->lineVisible(2));
  EXPECT_EQ(form2_->picture1()->pointerShape(), Qt::ArrowCursor);
}

TEST_F(GraphWindow, FractionChartReadoutMovesLine4AndKeepsLine2) {
  form2_->Form2_Picture2_MouseMove(4.0f, 6.0f);
  EXPECT_EQ(selectedRow(), 3);
  EXPECT_TRUE(form2_->lineVisible(1));
  EXPECT_TRUE(form2_->lineVisible(3));
  EXPECT_TRUE(form2_->lineVisible(4));
  EXPECT_FALSE(form2_->lineVisible(2));
  EXPECT_EQ(form2_->line(4)->y1(), 6.0f);
  EXPECT_EQ(form2_->line(4)->y2(), 6.0f);
  EXPECT_EQ(form2_->picture2()->pointerShape(), Qt::CrossCursor);
  // Above the fraction chart's frame (y > 10) is outside.
  form2_->Form2_Picture2_MouseMove(4.0f, 10.05f);
  for (int k = 1; k <= 4; ++k) EXPECT_FALSE(form2_->lineVisible(k)) << k;
  EXPECT_EQ(form2_->picture2()->pointerShape(), Qt::ArrowCursor);
}

TEST_F(GraphWindow, ReadoutWithoutAMaterialDoesNothing) {
  Module1::Material = quilbo::xsec::DisplayedMaterial();
  form2_->Form2_Picture1_MouseMove(4.0f, 5.0f);
  EXPECT_FALSE(form2_->lineVisible(1));
}

TEST_F(GraphWindow, RealMouseMoveOverTheChartReadsOut) {
  form2_->show();
  QApplication::processEvents();
  DrawingSurface* chart = form2_->picture1();
  const QPointF local(std::round(chart->toPixelX(5.0)), std::round(chart->toPixelY(5.0)));
  QMouseEvent move(QEvent::MouseMove, local, chart->mapToGlobal(local), Qt::NoButton,
                   Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(chart, &move);
  EXPECT_EQ(selectedRow(), 3);
  EXPECT_NEAR(form2_->line2Y(), 5.0, 0.04);
  EXPECT_TRUE(form2_->lineVisible(2));
}

// --- nearest point and curve stop -----------------------------------------------------------

TEST(ChartCurves, StopAtTheLastPointNotAbove100MeV) {
  quilbo::xsec::DisplayedMaterial m;
  m.PointCount = 4;
  m.Energy[1] = 0.001;
  m.Energy[2] = 1.0;
  m.Energy[3] = 100.0;
  m.Energy[4] = 100.0001;
  EXPECT_EQ(charts::lastDrawnPoint(m), 3);
  m.Energy[4] = 50.0;
  EXPECT_EQ(charts::lastDrawnPoint(m), 4);
  m.PointCount = 1;
  EXPECT_EQ(charts::lastDrawnPoint(m), 1);
  m.PointCount = 0;
  EXPECT_EQ(charts::lastDrawnPoint(m), 0);
}

TEST_F(GraphWindow, ReadoutNeverLooksBeyondPointN) {
  loadMaterial(" Two", {{0.001, 1, 1, 1, 0, 0}, {0.01, 1, 1, 1, 0, 0}});
  Module1::Material.Energy[3] = 1.0;  // left over from a longer material
  Module1::form10()->fillList(Module1::Material);
  form2_->Form2_Picture1_MouseMove(2.0f, 5.0f);
  EXPECT_EQ(selectedRow(), 1);
  form2_->Form2_Picture1_MouseMove(5.0f, 6.0f);  // right of point 2: nothing moves
  EXPECT_EQ(selectedRow(), 1);
  EXPECT_EQ(form2_->line2Y(), 5.0f);
}

TEST_F(GraphWindow, ReadoutSearchesAtMost150Points) {
  std::vector<ChartPoint> points;
  for (int i = 1; i <= 150; ++i) points.push_back({0.001 * i, 1, 1, 1, 0, 0});
  loadMaterial(" Long", points);
  Module1::form10()->fillList(Module1::Material);
  form2_->Form2_Picture1_MouseMove(4.9f, 5.0f);
  EXPECT_EQ(selectedRow(), 133);
  Module1::Material.PointCount = 500;  // more than the arrays hold
  form2_->Form2_Picture1_MouseMove(11.0f, 6.0f);  // right of 150 keV (x 5.0)
  EXPECT_EQ(selectedRow(), 133);
  EXPECT_EQ(form2_->line2Y(), 5.0f);
}

TEST(ChartCurves, PairValuesAreFlooredOnTheCrossSectionChart) {
  quilbo::xsec::DisplayedMaterial m;
  m.PointCount = 1;
  m.PairNuclear[1] = 0.0;
  m.PairElectron[1] = 2e-6;
  m.Coherent[1] = 2e-6;
  const double floorY = charts::crossSectionY(1e-5);
  EXPECT_DOUBLE_EQ(charts::curveY(m, charts::Curve::PairNuclear, 1, charts::Chart::CrossSection),
                   floorY);
  EXPECT_DOUBLE_EQ(charts::curveY(m, charts::Curve::PairElectron, 1, charts::Chart::CrossSection),
                   floorY);
  // Only the pair curves are floored.
  EXPECT_LT(charts::curveY(m, charts::Curve::Coherent, 1, charts::Chart::CrossSection), floorY);
  EXPECT_NEAR(floorY, std::log(0.1), 1e-12);
}

// --- the button -------------------------------------------------------------------------

TEST_F(GraphWindow, ButtonAddsToTheEnlargedViewAndDisablesItself) {
  form2_->setWindowTitle(QStringLiteral(" Test material   Density = 1.000 [g/cm3]"));
  form2_->EnableCommand1(QStringLiteral("Enlarged View"));
  EXPECT_TRUE(form2_->command1()->isEnabled());
  form2_->command1()->click();
  EXPECT_FALSE(form2_->command1()->isEnabled());
  EXPECT_EQ(Module1::EnlargedViewUsed, 1);
  form2_->EnableCommand1(QStringLiteral("Add to Enlarged View"));
  EXPECT_EQ(form2_->command1()->text(), QStringLiteral("Add to Enlarged View"));
  EXPECT_TRUE(form2_->command1()->isEnabled());
}

}  // namespace
