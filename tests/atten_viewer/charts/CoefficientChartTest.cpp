#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>

#include "support/DesignGeometry.h"
#include "atten_viewer/charts/ChartFixture.h"
#include "atten_viewer/Form2.h"
#include "atten_viewer/Form3.h"
#include "gui/LineShape.h"
#include "gui/WindowLook.h"

using quilbo::atten_viewer::Form2;
using quilbo::atten_viewer::Module1;
using quilbo::gui::DrawingSurface;
using namespace quilbo::test;
namespace charts = quilbo::atten_viewer::charts;
namespace chart = quilbo::chart;

namespace {

class GraphWindow : public AttenViewerTest {
 protected:
  void SetUp() override {
    loadMaterial(" Test material", kMaterial);
    form2_ = Module1::form2();
    form2_->DrawCoefficientChart();
    form2_->DrawRatioChart();
  }
  const DrawingSurface& chart() const { return *form2_->picture1(); }
  const DrawingSurface& ratio() const { return *form2_->picture2(); }

  Form2* form2_ = nullptr;
};

// --- the window ------------------------------------------------------------------------

TEST_F(GraphWindow, HasItsControlsAtTheirPlaces) {
  EXPECT_EQ(form2_->size(), QSize(722, 960));
  EXPECT_EQ(form2_->pos(), QPoint(866, 26));
  EXPECT_EQ(form2_->picture1()->objectName(), QStringLiteral("Picture1"));
  EXPECT_EQ(form2_->picture1()->geometry(), quilbo::test::designRect(120, 120, 10575, 10215));
  EXPECT_EQ(form2_->picture2()->geometry(), quilbo::test::designRect(120, 10440, 10575, 3855));
  // The button, the axis title and the ratio box sit inside the charts.
  EXPECT_EQ(form2_->command1()->parentWidget(), form2_->picture1());
  EXPECT_EQ(form2_->command1()->geometry(), quilbo::test::designRect(0, 9720, 2775, 375));
  EXPECT_EQ(form2_->picture3()->parentWidget(), form2_->picture2());
  EXPECT_EQ(form2_->picture3()->geometry(), QRect(0, 48, 49, 46));
  EXPECT_EQ(form2_->text1()->parentWidget(), form2_->picture2());
  EXPECT_EQ(form2_->text1()->objectName(), QStringLiteral("Text1"));
  EXPECT_EQ(form2_->text1()->palette().color(QPalette::Base), QColor(192, 255, 255));
  ASSERT_EQ(form2_->findChild<QLineEdit*>(QStringLiteral("Text1")), form2_->text1());
}

TEST_F(GraphWindow, CursorLinesHaveTheirColoursAndSpans) {
  const struct {
    int k;
    QColor colour;
    DrawingSurface* chart;
  } lines[] = {{1, kWhite, form2_->picture1()},  {2, kYellow, form2_->picture1()},
               {3, kRed, form2_->picture1()},    {4, kGreen, form2_->picture1()},
               {5, kWhite, form2_->picture2()}};
  for (const auto& l : lines) {
    ASSERT_NE(form2_->line(l.k), nullptr);
    EXPECT_EQ(form2_->line(l.k)->objectName(), QStringLiteral("Line%1").arg(l.k));
    EXPECT_EQ(form2_->line(l.k)->color(), l.colour) << l.k;
    EXPECT_EQ(form2_->line(l.k)->parent(), l.chart) << l.k;
  }
  form2_->PlaceCursorLines(3.0, 9.0, 7.0, 6.0);
  EXPECT_EQ(form2_->line(1)->y1(), 16.0f);
  EXPECT_EQ(form2_->line(1)->y2(), 0.0f);
  EXPECT_EQ(form2_->line(5)->y1(), 1.0f);
  EXPECT_EQ(form2_->line(5)->y2(), 0.0f);
  for (int k : {2, 3, 4}) {
    EXPECT_EQ(form2_->line(k)->x1(), 0.0f);
    EXPECT_EQ(form2_->line(k)->x2(), 11.5f);
  }
  EXPECT_EQ(form2_->line(1)->x1(), 3.0f);
  EXPECT_EQ(form2_->line(5)->x2(), 3.0f);
  EXPECT_EQ(form2_->line(2)->y1(), 9.0f);
  EXPECT_EQ(form2_->line(4)->y2(), 7.0f);
  EXPECT_EQ(form2_->line(3)->y1(), 6.0f);
  for (int k = 1; k <= 5; ++k) EXPECT_TRUE(form2_->lineVisible(k)) << k;
  // Drawing the charts hides them again.
  form2_->DrawCoefficientChart();
  form2_->DrawRatioChart();
  for (int k = 1; k <= 5; ++k) EXPECT_FALSE(form2_->lineVisible(k)) << k;
}

// --- the coefficient chart -----------------------------------------------------------------

TEST_F(GraphWindow, CoefficientChartDrawsEachCurveInItsColour) {
  // Points 4 and 5 hold the same values: three flat runs from x 4.605 to 6.908.
  EXPECT_EQ(pixelAt(chart(), 5.75, charts::coefficientY(10.0)), kYellow);
  EXPECT_EQ(pixelAt(chart(), 5.75, charts::coefficientY(1.0)), kGreen);
  EXPECT_EQ(pixelAt(chart(), 5.75, charts::coefficientY(0.5)), kRed);
  // 10^-3 cm2/g lies on the chart's bottom, each decade up on the next grid decade line.
  EXPECT_NEAR(charts::coefficientY(0.001), 0.0, 1e-12);
  EXPECT_NEAR(charts::coefficientY(1.0), chart::decadeGridPosition(3, 1), 1e-12);
  EXPECT_NEAR(charts::coefficientY(0.02), chart::decadeGridPosition(1, 2), 1e-12);
  EXPECT_NEAR(charts::coefficientY(10.0), 9.2103, 1e-4);
  EXPECT_NEAR(chart::chartX(1.0), 6.9078, 1e-4);
}

TEST_F(GraphWindow, CoefficientChartHasItsFrameGridAndLegend) {
  EXPECT_EQ(pixelAt(chart(), 11.5, 3.0), kWhite);   // right side
  EXPECT_EQ(pixelAt(chart(), 2.0, 16.1), kWhite);   // top
  EXPECT_EQ(pixelAt(chart(), 10.0, 0.0), kWhite);   // bottom
  EXPECT_EQ(pixelAt(chart(), 0.0, 3.0), kWhite);    // left
  EXPECT_EQ(pixelAt(chart(), 3.8, 12.5), kWhite);   // the legend's outline
  EXPECT_EQ(pixelAt(chart(), 11.0, 12.5), kWhite);
  EXPECT_EQ(pixelAt(chart(), 7.0, 14.2), kWhite);
  // The legend's sample lines.
  EXPECT_EQ(pixelAt(chart(), 6.0, 13.9), kYellow);
  EXPECT_EQ(pixelAt(chart(), 6.0, 12.9), kGreen);
  EXPECT_EQ(pixelAt(chart(), 6.0, 11.9), kRed);
  // Grid: a vertical line at 20 keV, a horizontal one at 0.02 cm2/g; the legend's box
  // covers the grid inside it (the line at 200 cm2/g), not outside it.
  EXPECT_EQ(pixelAt(chart(), chart::chartX(0.02), 1.0), kGrid);
  EXPECT_EQ(pixelAt(chart(), 10.0, charts::coefficientY(0.02)), kGrid);
  EXPECT_EQ(pixelAt(chart(), 10.5, charts::coefficientY(200.0)), kNavy);
  EXPECT_EQ(pixelAt(chart(), 11.3, charts::coefficientY(200.0)), kGrid);
  // No vertical grid above the frame (the lines end at y 16.1).
  EXPECT_EQ(pixelAt(chart(), chart::chartX(0.02), 16.4), kNavy);
}

TEST_F(GraphWindow, CoefficientChartPrintsItsTexts) {
  auto ink = [this](double x1, double y1, double x2, double y2) {
    return hasInk(chart(), x1, y1, x2, y2);
  };
  EXPECT_TRUE(ink(4.05, 13.75, 7.0, 13.4));    // "Mass attenuation coefficient"
  EXPECT_TRUE(ink(4.05, 11.75, 7.0, 11.4));    // "Mass energy-absorption coefficient"
  EXPECT_TRUE(ink(6.55, -0.15, 6.9, -0.6));    // 10^0 below the frame
  EXPECT_TRUE(ink(6.05, -0.85, 8.0, -1.3));    // "Photon energy,    MeV"
  EXPECT_TRUE(ink(-0.75, 7.15, -0.3, 6.7));    // 10^0 left of the frame
  EXPECT_TRUE(ink(-1.15, 15.05, -0.7, 14.6));  // "cm2/g"
  // Nothing is printed in the empty margin left of the labels.
  EXPECT_FALSE(ink(-1.45, 12.0, -1.3, 10.0));
}

TEST_F(GraphWindow, AbsorptionEdgeDrawsAVerticalStep) {
  // Points 2 and 3 share 10 keV; the attenuation curve steps from 100 to 300 cm2/g.
  const double x = chart::chartX(0.01);
  for (double v = 120; v <= 280; v += 40)
    EXPECT_EQ(pixelAt(chart(), x, charts::coefficientY(v)), kYellow) << v;
}

TEST_F(GraphWindow, CurvesStartAtOneKeVWhateverTheFirstEnergy) {
  // First point at 10 keV (x 2.303): the flat curves still run from x = 0, and the ratio
  // curve starts at the ratio 1.0 there although every ratio is 0.5.
  loadMaterial(" From 10 keV", {{0.01, 10, 1, 0.5}, {0.1, 10, 1, 0.5}, {20, 10, 1, 0.5}});
  form2_->DrawCoefficientChart();
  form2_->DrawRatioChart();
  EXPECT_EQ(pixelAt(chart(), 0.5, charts::coefficientY(10.0)), kYellow);
  EXPECT_EQ(pixelAt(chart(), 1.5, charts::coefficientY(1.0)), kGreen);
  EXPECT_EQ(pixelAt(chart(), 1.5, charts::coefficientY(0.5)), kRed);
  // The ratio line from (0, 0.9) to (4.605, 0.4).
  const double x = 1.0;
  EXPECT_TRUE(anyPixel(ratio(), x - 0.02, 0.9 - 0.5 * x / 4.605 + 0.01, x + 0.02,
                       0.9 - 0.5 * x / 4.605 - 0.01, kYellow));
  EXPECT_EQ(pixelAt(ratio(), 6.0, 0.4), kYellow);
}

TEST_F(GraphWindow, ValuesAboveTheFrameAreDrawnOverTheMargin) {
  // 20000 cm2/g lies at y 16.81, above the surface's top (16.6); 12000 at 16.30: its
  // curve runs in the band above the frame, where nothing hides it.
  loadMaterial(" Dense", {{0.001, 12000, 12000, 12000}, {0.01, 12000, 12000, 12000},
                          {20, 0.1, 0.1, 0.1}});
  form2_->DrawCoefficientChart();
  EXPECT_EQ(pixelAt(chart(), 1.0, charts::coefficientY(12000.0)), kYellow);
}

TEST_F(GraphWindow, RedrawingGivesTheSamePictures) {
  const QImage first = chart().image().copy();
  const QImage firstRatio = ratio().image().copy();
  loadMaterial(" Other", {{0.001, 5, 4, 3}, {20, 0.05, 0.04, 0.03}});
  form2_->DrawCoefficientChart();
  form2_->DrawRatioChart();
  EXPECT_NE(chart().image(), first);
  loadMaterial(" Test material", kMaterial);
  form2_->DrawCoefficientChart();
  form2_->DrawRatioChart();
  EXPECT_EQ(chart().image(), first);
  EXPECT_EQ(ratio().image(), firstRatio);
}

TEST_F(GraphWindow, AMaterialWithoutPointsDrawsOnlyTheAxes) {
  Module1::Material = quilbo::atten::DisplayedMaterial();
  form2_->DrawCoefficientChart();
  form2_->DrawRatioChart();
  for (const QColor& c : {kYellow, kGreen, kRed})
    EXPECT_FALSE(anyPixel(chart(), 0.05, 0.05, 3.7, 16.0, c));
  EXPECT_FALSE(anyPixel(ratio(), 0.05, 0.05, 11.4, 0.95, kYellow));
  EXPECT_EQ(pixelAt(chart(), 11.5, 3.0), kWhite);
}

// --- the ratio chart -------------------------------------------------------------------

TEST_F(GraphWindow, RatioChartDrawsTheRatioFrameAndGrid) {
  EXPECT_EQ(pixelAt(ratio(), 5.75, 0.4), kYellow);             // ratio 0.5 at points 4, 5
  EXPECT_EQ(pixelAt(ratio(), 11.5, 0.5), kWhite);
  EXPECT_EQ(pixelAt(ratio(), 5.0, 1.0), kWhite);
  EXPECT_EQ(pixelAt(ratio(), 5.0, 0.0), kWhite);
  EXPECT_EQ(pixelAt(ratio(), 0.0, 0.5), kWhite);
  EXPECT_EQ(pixelAt(ratio(), 10.0, 0.7), kGrid);               // ratio 0.8
  EXPECT_EQ(pixelAt(ratio(), chart::chartX(0.02), 0.15), kGrid);
  // No coefficient curves here.
  EXPECT_FALSE(anyPixel(ratio(), 0.05, 0.05, 11.4, 0.95, kGreen));
  EXPECT_FALSE(anyPixel(ratio(), 0.05, 0.05, 11.4, 0.95, kRed));
  // "1.0", "0.5" and "0.1" at the left.
  for (double y : {0.92, 0.44, 0.08}) EXPECT_TRUE(hasInk(ratio(), -0.65, y - 0.01, -0.2, y - 0.06)) << y;
  EXPECT_FALSE(hasInk(ratio(), -1.45, 0.95, -0.8, 0.0));
}

TEST_F(GraphWindow, RatioOutsideItsRangeIsDrawnOutsideTheFrame) {
  // A ratio of 1.111 (y 1.011) lies above the frame, inside the surface's top band.
  loadMaterial(" High ratio", {{0.001, 2, 1, 1.111}, {0.01, 2, 1, 1.111}, {20, 2, 1, 1.111}});
  form2_->DrawRatioChart();
  EXPECT_TRUE(anyPixel(ratio(), 4.9, 1.019, 5.1, 1.006, kYellow));
  EXPECT_FALSE(anyPixel(ratio(), 3.0, 0.05, 11.4, 0.95, kYellow));
}

// --- the button -------------------------------------------------------------------------

TEST_F(GraphWindow, ButtonCaptionsTheViewAddsAndDisablesItself) {
  Module1::ResetEnlargedView();
  form2_->setWindowTitle(QStringLiteral(" Iron  Density = 7.874 [g/cm3]"));
  form2_->EnableCommand1(QStringLiteral("Enlarged View"));
  form2_->command1()->click();
  quilbo::atten_viewer::Form3* view = Module1::form3();
  EXPECT_EQ(view->windowTitle(), QStringLiteral(" Iron  Density = 7.874 [g/cm3]"));
  EXPECT_EQ(Module1::EnlargedViewUsed, 1);
  EXPECT_FALSE(form2_->command1()->isEnabled());
  EXPECT_TRUE(view->isVisible());

  form2_->setWindowTitle(QStringLiteral(" Lead  Density = 11.35 [g/cm3]"));
  form2_->EnableCommand1(QStringLiteral("Add to Enlarged View"));
  form2_->command1()->click();
  EXPECT_EQ(view->windowTitle(),
            QStringLiteral(" Iron  Density = 7.874 [g/cm3]  &  Lead  Density = 11.35 [g/cm3]"));
  EXPECT_EQ(Module1::EnlargedViewUsed, 1);
  EXPECT_FALSE(form2_->command1()->isEnabled());
}

}  // namespace
