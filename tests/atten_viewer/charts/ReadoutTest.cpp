#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <cmath>

#include "atten_viewer/charts/ChartFixture.h"
#include "atten_viewer/Form2.h"
#include "gui/LineShape.h"

using quilbo::atten_viewer::Form2;
using quilbo::atten_viewer::Module1;
using quilbo::gui::DrawingSurface;
using namespace quilbo::test;
namespace charts = quilbo::atten_viewer::charts;

namespace {

class Readout : public AttenViewerTest {
 protected:
  void SetUp() override {
    loadMaterial(" Test material", kMaterial);
    form2_ = Module1::form2();
    form2_->DrawCoefficientChart();
    form2_->DrawRatioChart();
  }
  int selectedRow() const { return Module1::form7()->list1()->currentRow(); }
  QString ratioText() const { return form2_->text1()->text(); }
  bool allLinesVisible() const {
    for (int k = 1; k <= 5; ++k)
      if (!form2_->lineVisible(k)) return false;
    return true;
  }
  bool noLineVisible() const {
    for (int k = 1; k <= 5; ++k)
      if (form2_->lineVisible(k)) return false;
    return true;
  }

  Form2* form2_ = nullptr;
};

// --- which row the pointer selects -----------------------------------------------------------

struct ReadoutCase {
  float x;
  int row;  // -1: no row selected
};

class NearestRow : public Readout, public ::testing::WithParamInterface<ReadoutCase> {};

TEST_P(NearestRow, OnBothChartsSelectsTheNearestPoint) {
  const ReadoutCase& c = GetParam();
  form2_->Form2_Picture1_MouseMove(c.x, 5.0f);
  EXPECT_EQ(selectedRow(), c.row) << "coefficient chart, x = " << c.x;
  EXPECT_EQ(form2_->picture1()->pointerShape(), Qt::CrossCursor);
  Module1::form7()->list1()->setCurrentRow(-1);
  form2_->Form2_Picture2_MouseMove(c.x, 0.5f);
  EXPECT_EQ(selectedRow(), c.row) << "ratio chart, x = " << c.x;
  EXPECT_EQ(form2_->picture2()->pointerShape(), Qt::CrossCursor);
}

// Point positions: 0.0012, 2.3036 (points 2 and 3, an absorption edge), 4.6064, 6.909,
// 9.2116, 9.9047.
const float kEdgeX = static_cast<float>(std::log(0.01) + 6.909);

INSTANTIATE_TEST_SUITE_P(
    Pointer, NearestRow,
    ::testing::Values(ReadoutCase{0.001f, -1},  // left of point 1: nothing selected
                      ReadoutCase{1.0f, 0},     // nearer to point 1
                      ReadoutCase{1.2f, 1},     // nearer to the edge: its lower point
                      ReadoutCase{2.3f, 1},     // just left of the edge
                      ReadoutCase{kEdgeX, 2},   // on the edge: its upper point
                      ReadoutCase{2.31f, 2},    // right of the edge
                      ReadoutCase{3.5f, 3},
                      ReadoutCase{6.909f, 4},   // on point 5
                      ReadoutCase{9.9f, 6}));   // nearer to the 20 MeV point

TEST_F(Readout, PointerExactlyHalfwaySelectsThePointToTheRight) {
  // Points at read-out positions exactly 4.75 and 5.25: 5.0 lies halfway.
  loadMaterial(" Tie", {{0.001, 1, 1, 1},
                        {energyAtReadoutPosition(4.75), 2, 1, 0.5},
                        {energyAtReadoutPosition(5.25), 3, 1, 0.25},
                        {20.0, 1, 1, 1}});
  form2_->Form2_Picture1_MouseMove(5.0f, 3.0f);
  EXPECT_EQ(selectedRow(), 2);
  form2_->Form2_Picture1_MouseMove(std::nextafter(5.0f, 0.0f), 3.0f);
  EXPECT_EQ(selectedRow(), 1);
  form2_->Form2_Picture2_MouseMove(5.0f, 0.5f);
  EXPECT_EQ(selectedRow(), 2);
}

TEST_F(Readout, PointerRightOfAShortMaterialTakesItsLastPoint) {
  // The last point lies at 1 MeV (x 6.909); entries above N are left over from the
  // longer material before, and one of them has no logarithm.
  Module1::Material.Energy[5] = 0.0;
  loadMaterial(" Short", {{0.001, 1, 1, 1}, {0.1, 2, 1, 0.5}, {1.0, 3, 1, 0.25}});
  form2_->Form2_Picture1_MouseMove(9.0f, 5.0f);
  EXPECT_EQ(selectedRow(), 2);
  EXPECT_EQ(form2_->line(1)->x1(), static_cast<float>(std::log(1.0) + 6.909));
  EXPECT_TRUE(allLinesVisible());
  form2_->Form2_Picture2_MouseMove(9.8f, 0.5f);
  EXPECT_EQ(selectedRow(), 2);
  EXPECT_EQ(ratioText(), QStringLiteral("0.250"));
}

TEST_F(Readout, NearestPointStaysWithinPointsOneToN) {
  quilbo::atten::DisplayedMaterial& m = Module1::Material;
  form2_->Form2_Picture1_MouseMove(9.0f, 5.0f);
  EXPECT_EQ(selectedRow(), 5);
  // One point: a pointer right of it takes it, one left of it nothing.
  m.PointCount = 1;
  form2_->Form2_Picture1_MouseMove(0.001f, 5.0f);
  EXPECT_EQ(selectedRow(), 5);
  form2_->Form2_Picture1_MouseMove(5.0f, 5.0f);
  EXPECT_EQ(selectedRow(), 0);
  // No points: nothing moves.
  form2_->HideCursorLines();
  m.PointCount = 0;
  form2_->Form2_Picture1_MouseMove(5.0f, 5.0f);
  EXPECT_EQ(selectedRow(), 0);
  EXPECT_TRUE(noLineVisible());
}

TEST_F(Readout, CountAboveTheArraysStopsAtPoint150) {
  // 150 points from 1 keV to 150 keV (read-out positions up to ln 0.15 + 6.909 = 5.0):
  // a pointer right of them all takes point 150, whatever count the material claims.
  quilbo::atten::DisplayedMaterial& m = Module1::Material;
  for (std::size_t i = 1; i <= 150; ++i) {
    m.Energy[i] = 0.001 * static_cast<double>(i);
    m.MassAttenuation[i] = 2.0;
    m.MassEnergyTransfer[i] = 1.0;
    m.MassEnergyAbsorption[i] = 0.5;
  }
  m.PointCount = 500;
  form2_->Form2_Picture1_MouseMove(9.0f, 5.0f);
  EXPECT_EQ(form2_->line(1)->x1(), static_cast<float>(std::log(0.15) + 6.909));
  EXPECT_EQ(ratioText(), QStringLiteral(" 0.500"));
}

// --- the lines and the ratio box --------------------------------------------------------

TEST_F(Readout, MovesTheFiveLinesToThePoint) {
  form2_->Form2_Picture1_MouseMove(4.0f, 12.0f);
  ASSERT_EQ(selectedRow(), 3);
  const float x = static_cast<float>(std::log(0.1) + 6.909);
  EXPECT_EQ(form2_->line(1)->x1(), x);
  EXPECT_EQ(form2_->line(1)->x2(), x);
  EXPECT_EQ(form2_->line(5)->x1(), x);
  EXPECT_EQ(form2_->line(5)->x2(), x);
  EXPECT_EQ(form2_->line(2)->y1(), static_cast<float>(std::log(10.0) + 6.909));
  EXPECT_EQ(form2_->line(4)->y1(), static_cast<float>(std::log(1.0) + 6.909));
  EXPECT_EQ(form2_->line(3)->y2(), static_cast<float>(std::log(0.5) + 6.909));
  EXPECT_TRUE(allLinesVisible());
}

TEST_F(Readout, RatioBoxUsesEachChartsMask) {
  // Two moves near point 4 (ratio 0.5): the second selects no new row, so the box keeps
  // the coefficient chart's own text, a blank before the number.
  form2_->Form2_Picture1_MouseMove(4.5f, 5.0f);
  form2_->Form2_Picture1_MouseMove(4.6f, 5.0f);
  ASSERT_EQ(selectedRow(), 3);
  EXPECT_EQ(ratioText(), QStringLiteral(" 0.500"));
  form2_->Form2_Picture2_MouseMove(4.6f, 0.5f);
  EXPECT_EQ(ratioText(), QStringLiteral("0.500"));
  // Point 2: 80 / 90 = 0.8888...
  form2_->Form2_Picture2_MouseMove(2.0f, 0.5f);
  EXPECT_EQ(ratioText(), QStringLiteral("0.889"));
  form2_->Form2_Picture1_MouseMove(2.1f, 0.5f);
  EXPECT_EQ(ratioText(), QStringLiteral(" 0.889"));
}

struct OutsideCase {
  int chart;  // 1 coefficient chart, 2 ratio chart
  float x, y;
};

class PointerOutside : public Readout, public ::testing::WithParamInterface<OutsideCase> {};

TEST_P(PointerOutside, HidesTheLinesAndEmptiesTheRatioBox) {
  const OutsideCase& c = GetParam();
  form2_->Form2_Picture1_MouseMove(4.5f, 5.0f);
  ASSERT_TRUE(allLinesVisible());
  ASSERT_FALSE(ratioText().isEmpty());
  DrawingSurface* chart = c.chart == 1 ? form2_->picture1() : form2_->picture2();
  chart->setPointerShape(Qt::CrossCursor);
  if (c.chart == 1) {
    form2_->Form2_Picture1_MouseMove(c.x, c.y);
  } else {
    form2_->Form2_Picture2_MouseMove(c.x, c.y);
  }
  EXPECT_TRUE(noLineVisible());
  EXPECT_EQ(ratioText(), QString());
  EXPECT_EQ(chart->pointerShape(), Qt::ArrowCursor);
  EXPECT_EQ(selectedRow(), 3);  // the list keeps its row
}

INSTANTIATE_TEST_SUITE_P(
    Bounds, PointerOutside,
    ::testing::Values(OutsideCase{1, 0.0f, 5.0f},     // on the left side
                      OutsideCase{1, 9.903f, 5.0f},   // the right bound (about 19.96 MeV)
                      OutsideCase{1, 11.0f, 5.0f},    // right of it, inside the frame
                      OutsideCase{1, 4.0f, 0.0f},     // on the bottom side
                      OutsideCase{1, 4.0f, 16.1f},    // on the top side
                      OutsideCase{1, 4.0f, 16.3f},    // above the frame
                      OutsideCase{2, 4.0f, 1.0f},     // on the ratio chart's top side
                      OutsideCase{2, 4.0f, 1.01f},    // above it, below the surface's top
                      OutsideCase{2, 9.95f, 0.5f},
                      OutsideCase{2, -0.5f, 0.5f}));

TEST_F(Readout, JustInsideTheBoundsReadsOut) {
  form2_->Form2_Picture1_MouseMove(9.9029f, 16.09f);
  EXPECT_EQ(selectedRow(), 6);
  form2_->Form2_Picture2_MouseMove(0.5f, 0.999f);
  EXPECT_EQ(selectedRow(), 0);
  EXPECT_TRUE(allLinesVisible());
}

TEST_F(Readout, LeftOfPointOneChangesOnlyThePointer) {
  form2_->Form2_Picture1_MouseMove(4.5f, 5.0f);
  const float x = form2_->line(1)->x1();
  const QString ratio = ratioText();
  ASSERT_FALSE(ratio.isEmpty());
  form2_->picture1()->setPointerShape(Qt::ArrowCursor);
  form2_->Form2_Picture1_MouseMove(0.001f, 5.0f);  // point 1 lies at 0.0012
  EXPECT_EQ(form2_->picture1()->pointerShape(), Qt::CrossCursor);
  EXPECT_EQ(selectedRow(), 3);
  EXPECT_EQ(form2_->line(1)->x1(), x);
  EXPECT_TRUE(allLinesVisible());
  EXPECT_EQ(ratioText(), ratio);
}

TEST_F(Readout, AValueWithoutALogarithmLeavesEverythingAsItWas) {
  form2_->Form2_Picture1_MouseMove(4.5f, 5.0f);
  const QString ratio = ratioText();
  ASSERT_FALSE(ratio.isEmpty());
  Module1::Material.MassEnergyTransfer[6] = 0.0;
  form2_->Form2_Picture1_MouseMove(9.2f, 5.0f);  // point 6
  EXPECT_EQ(selectedRow(), 3);
  EXPECT_EQ(form2_->line(1)->x1(), static_cast<float>(std::log(0.1) + 6.909));
  EXPECT_EQ(ratioText(), ratio);
}

TEST_F(Readout, WithoutAMaterialNothingMoves) {
  Module1::Material = quilbo::atten::DisplayedMaterial();
  form2_->Form2_Picture1_MouseMove(4.0f, 5.0f);
  EXPECT_TRUE(noLineVisible());
  EXPECT_EQ(ratioText(), QString());
}

TEST_F(Readout, RealMouseMoveOverTheRatioChartReadsOut) {
  form2_->show();
  QApplication::processEvents();
  DrawingSurface* chart = form2_->picture2();
  const QPointF local(std::round(chart->toPixelX(6.8)), std::round(chart->toPixelY(0.3)));
  QMouseEvent move(QEvent::MouseMove, local, chart->mapToGlobal(local), Qt::NoButton,
                   Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(chart, &move);
  EXPECT_EQ(selectedRow(), 4);
  EXPECT_EQ(ratioText(), QStringLiteral("0.500"));
  EXPECT_TRUE(allLinesVisible());
}

}  // namespace
