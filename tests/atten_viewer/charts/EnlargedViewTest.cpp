/*
 * Tests the enlarged view that gathers the coefficient curves of one or more materials, driving it
 * the way the graph window's button does. Each test starts from a view reset in SetUp, with an
 * empty caption, the used flag at 0 and a picture holding only the axes, grid and legend. A
 * material is loaded into the shared Module1::Material and then added through addMaterial. That
 * helper sets the graph window's caption and runs its button handler, and the view takes its
 * caption from there. Pixels are checked in chart coordinates mapped through the view's
 * DrawingSurface, and the navy marks cut into a second material's curves are counted by
 * marksLeftOf.
 */
#include <QLineEdit>
#include <QPushButton>
#include <cmath>

#include "support/DesignGeometry.h"
#include "atten_viewer/charts/ChartFixture.h"
#include "atten_viewer/Form2.h"
#include "atten_viewer/Form3.h"
#include "gui/WindowLook.h"
#include "viewer_windows/BitmapSaveDialog.h"

using quilbo::atten_viewer::Form2;
using quilbo::atten_viewer::Form3;
using quilbo::atten_viewer::Module1;
using quilbo::gui::DrawingSurface;
using namespace quilbo::test;
namespace charts = quilbo::atten_viewer::charts;
namespace chart = quilbo::chart;

namespace {

// Flat coefficients (attenuation 10, transfer 1, absorption 0.5 cm2/g) at 1 keV, 10 keV
// and 1 MeV, then falling to 20 MeV.
const std::vector<CoefficientPoint> kFlat = {
    {0.001, 10, 1, 0.5}, {0.01, 10, 1, 0.5}, {1.0, 10, 1, 0.5}, {20.0, 0.05, 0.03, 0.02}};

// Fixture holding pointers to the graph window and the enlarged view, both obtained from Module1.
class EnlargedView : public AttenViewerTest {
 protected:
  void SetUp() override {
    view_ = Module1::form3();
    form2_ = Module1::form2();
    // Reset runs last, so every test sees the view as ResetDrawsTheAxesAndEmptiesCaptionAndFlag
    // describes it.
    Module1::ResetEnlargedView();
  }
  const DrawingSurface& picture() const { return *view_->picture1(); }

  // Adds the displayed material as the graph window's button does.
  void addMaterial(const std::string& title) {
    form2_->setWindowTitle(QString::fromStdString(title));
    // Every call passes the first-use caption, yet a second call still yields " First  &  Second".
    // What the handler appends therefore follows the view's state, not this text.
    form2_->EnableCommand1(QStringLiteral("Enlarged View"));
    form2_->Form2_Command1_Click();
  }

  // Navy pixels on the pixel row of (x, y), from 1 to 4 pixels left of the point: a mark
  // cut into a flat curve arriving there.
  int marksLeftOf(double x, double y) const {
    // The scan runs from p.x() - 4 to p.x() - 1. For example, p.x() = 300 checks pixels 296 to
    // 299, so the result lies between 0 and 4.
    const QPoint p = picture().pixelAt(x, y);
    int count = 0;
    for (int px = p.x() - 4; px <= p.x() - 1; ++px)
      if (picture().image().pixelColor(px, p.y()) == kNavy) ++count;
    return count;
  }

  Form3* view_ = nullptr;
  Form2* form2_ = nullptr;
};

TEST_F(EnlargedView, HasItsControlsAtTheirPlaces) {
  EXPECT_EQ(view_->size(), QSize(827, 865));
  EXPECT_EQ(view_->picture1()->geometry(), quilbo::test::designRect(0, 0, 12375, 12975));
  EXPECT_EQ(view_->command1()->text(), QStringLiteral("Save as a BMP image"));
  EXPECT_EQ(view_->command1()->geometry(), quilbo::test::designRect(120, 12480, 3255, 450));
  EXPECT_EQ(view_->command2()->text(), QStringLiteral("Close"));
  EXPECT_EQ(view_->command2()->geometry(), quilbo::test::designRect(10800, 12480, 1455, 450));
  // With top 16.6 and height -18.5, y runs from 16.6 at the top edge down to -1.9 at the bottom.
  // This leaves room below 0 for the energy labels, which the tests find between -0.15 and -1.3.
  EXPECT_EQ(view_->picture1()->scaleTop(), 16.6f);
  EXPECT_EQ(view_->picture1()->scaleHeight(), -18.5f);
}

TEST_F(EnlargedView, ResetDrawsTheAxesAndEmptiesCaptionAndFlag) {
  view_->setWindowTitle(QStringLiteral("old"));
  // A stale caption and a set flag come first, so the reset is seen to clear both.
  Module1::EnlargedViewUsed = 1;
  Module1::ResetEnlargedView();
  EXPECT_EQ(view_->windowTitle(), QString());
  EXPECT_EQ(Module1::EnlargedViewUsed, 0);
  EXPECT_EQ(pixelAt(picture(), 11.5, 3.0), kWhite);
  EXPECT_EQ(pixelAt(picture(), 5.0, 16.1), kWhite);
  EXPECT_EQ(pixelAt(picture(), 3.8, 12.5), kWhite);
  EXPECT_EQ(pixelAt(picture(), 6.0, 13.9), kYellow);
  EXPECT_EQ(pixelAt(picture(), 6.0, 12.9), kGreen);
  EXPECT_EQ(pixelAt(picture(), 6.0, 11.9), kRed);
  EXPECT_EQ(pixelAt(picture(), chart::chartX(0.02), 1.0), kGrid);
  // At x 10.5 the 200 cm2/g grid line lies inside the legend box, whose navy fill covers it.
  EXPECT_EQ(pixelAt(picture(), 10.5, charts::coefficientY(200.0)), kNavy);
  EXPECT_TRUE(hasInk(picture(), 6.55, -0.15, 6.9, -0.6));   // 10^0
  EXPECT_TRUE(hasInk(picture(), 6.05, -0.85, 8.0, -1.3));   // "Photon energy,    MeV"
  EXPECT_TRUE(hasInk(picture(), -1.15, 15.05, -0.7, 14.6)); // "cm2/g"
  EXPECT_TRUE(hasInk(picture(), 4.05, 12.75, 7.0, 12.4));   // legend text
  // No curve yet.
  EXPECT_FALSE(anyPixel(picture(), 0.05, 0.05, 3.7, 10.9, kYellow));
}

TEST_F(EnlargedView, FrameIsDrawnTwoPixelsWide) {
  // Of the five pixels centred on the right side at x 11.5, exactly two must be white, so the line
  // is neither one nor three pixels wide.
  const QPoint p = picture().pixelAt(11.5, 3.0);
  int white = 0;
  for (int dx = -2; dx <= 2; ++dx)
    if (picture().image().pixelColor(p.x() + dx, p.y()) == kWhite) ++white;
  EXPECT_EQ(white, 2);
}

TEST_F(EnlargedView, FirstMaterialIsDrawnWithoutMarks) {
  loadMaterial(" Flat", kFlat);
  addMaterial(" Flat  Density = 1 [g/cm3]");
  EXPECT_EQ(view_->windowTitle(), QStringLiteral(" Flat  Density = 1 [g/cm3]"));
  EXPECT_EQ(Module1::EnlargedViewUsed, 1);
  EXPECT_TRUE(view_->isVisible());
  EXPECT_EQ(pixelAt(picture(), 4.0, charts::coefficientY(10.0)), kYellow);
  EXPECT_EQ(pixelAt(picture(), 4.0, charts::coefficientY(1.0)), kGreen);
  EXPECT_EQ(pixelAt(picture(), 4.0, charts::coefficientY(0.5)), kRed);
  for (double v : {10.0, 1.0, 0.5}) {
    // At 1 MeV and 10 keV, points 3 and 2 of kFlat, a material added first gets no marks.
    EXPECT_EQ(marksLeftOf(chart::chartX(1.0), charts::coefficientY(v)), 0) << v;
    EXPECT_EQ(marksLeftOf(chart::chartX(0.01), charts::coefficientY(v)), 0) << v;
  }
}

TEST_F(EnlargedView, SecondMaterialIsMarkedInNavyAtPointsTwoToN) {
  loadMaterial(" Flat", kFlat);
  addMaterial(" First");
  // copy() takes a deep snapshot, so later drawing into the view cannot change the image compared
  // below.
  const QImage first = picture().image().copy();
  addMaterial(" Second");
  EXPECT_EQ(view_->windowTitle(), QStringLiteral(" First  &  Second"));
  for (double v : {10.0, 1.0, 0.5}) {
    EXPECT_GT(marksLeftOf(chart::chartX(1.0), charts::coefficientY(v)), 0) << v;
    EXPECT_GT(marksLeftOf(chart::chartX(0.01), charts::coefficientY(v)), 0) << v;
    // Between the points, and at point 1, the curves keep their colour.
    const QPoint start = picture().pixelAt(0.0, charts::coefficientY(v));
    // The four pixels right of point 1 at x 0 are unchanged, so marks fall only left of points 2
    // and up.
    for (int px = start.x() + 1; px <= start.x() + 4; ++px)
      EXPECT_EQ(first.pixelColor(px, start.y()), picture().image().pixelColor(px, start.y()))
          << v;
  }
  EXPECT_EQ(pixelAt(picture(), 4.0, charts::coefficientY(10.0)), kYellow);
  EXPECT_EQ(pixelAt(picture(), 4.0, charts::coefficientY(1.0)), kGreen);
  EXPECT_EQ(pixelAt(picture(), 4.0, charts::coefficientY(0.5)), kRed);
}

TEST_F(EnlargedView, FirstMaterialsCurvesStayUnmarked) {
  loadMaterial(" Flat", kFlat);
  addMaterial(" First");
  loadMaterial(" Higher", {{0.001, 100, 50, 40}, {0.1, 100, 50, 40}, {20.0, 0.1, 0.05, 0.04}});
  addMaterial(" Second");
  // Only the second material is marked. The first material's 10 cm2/g curve stays clear at both of
  // its points, while the 100 cm2/g curve of " Higher" is marked at its 100 keV point.
  EXPECT_EQ(marksLeftOf(chart::chartX(1.0), charts::coefficientY(10.0)), 0);
  EXPECT_EQ(marksLeftOf(chart::chartX(0.01), charts::coefficientY(10.0)), 0);
  EXPECT_GT(marksLeftOf(chart::chartX(0.1), charts::coefficientY(100.0)), 0);
}

TEST_F(EnlargedView, OnePointMaterialDrawsOnlyItsStartDots) {
  loadMaterial(" One", {{0.001, 10, 1, 0.5}});
  addMaterial(" One");
  // The material is added twice, so a second add would show marks if any segment were drawn. With
  // one point, no curve colour appears in the plotted area.
  addMaterial(" One");
  EXPECT_FALSE(anyPixel(picture(), 0.1, 0.1, 3.7, 10.9, kYellow));
  EXPECT_FALSE(anyPixel(picture(), 0.1, 0.1, 3.7, 10.9, kGreen));
  EXPECT_FALSE(anyPixel(picture(), 0.1, 0.1, 3.7, 10.9, kRed));
}

// A material without points adds nothing, in both viewers (the enlarged view is one shared
// window): the caption names only what is drawn, the flag and the view's picture stay,
// and a view that was hidden stays hidden.
TEST_F(EnlargedView, MaterialWithoutPointsAddsNothing) {
  // Setting PointCount to 0 makes the fixture's material empty while leaving its arrays filled.
  Module1::Material.PointCount = 0;
  addMaterial(" Empty");
  EXPECT_EQ(view_->windowTitle(), QString());
  EXPECT_EQ(Module1::EnlargedViewUsed, 0);
  EXPECT_FALSE(view_->isVisible());

  loadMaterial(" Flat", kFlat);
  addMaterial(" First");
  const QImage first = picture().image().copy();
  // After a real first material, an empty one must leave the caption, the flag and every pixel as
  // they were.
  Module1::Material.PointCount = 0;
  addMaterial(" Empty");
  EXPECT_EQ(view_->windowTitle(), QStringLiteral(" First"));
  EXPECT_EQ(Module1::EnlargedViewUsed, 1);
  EXPECT_EQ(picture().image(), first);
}

TEST_F(EnlargedView, ValuesAboveTheFrameStayVisible) {
  loadMaterial(" Dense", {{0.001, 12000, 12000, 12000}, {0.01, 12000, 12000, 12000},
                          {20.0, 0.1, 0.1, 0.1}});
  addMaterial(" Dense");
  // 12000 cm2/g lies near y 16.30. That is above the frame's top side at 16.1 but under the
  // surface's top at 16.6, so the curve stays in view.
  EXPECT_EQ(pixelAt(picture(), 1.0, charts::coefficientY(12000.0)), kYellow);
}

TEST_F(EnlargedView, CloseRestoresTheButtonAndEmptiesTheView) {
  // This snapshot holds the freshly reset picture, so closing must restore exactly the axes-only
  // image.
  const QImage empty = picture().image().copy();
  loadMaterial(" Flat", kFlat);
  addMaterial(" Flat");
  ASSERT_FALSE(form2_->command1()->isEnabled());
  // The caption is changed first, so Close is seen to put "Enlarged View" back.
  form2_->command1()->setText(QStringLiteral("Add to Enlarged View"));
  view_->command2()->click();
  EXPECT_EQ(form2_->command1()->text(), QStringLiteral("Enlarged View"));
  EXPECT_TRUE(form2_->command1()->isEnabled());
  EXPECT_EQ(Module1::EnlargedViewUsed, 0);
  EXPECT_EQ(view_->windowTitle(), QString());
  EXPECT_FALSE(view_->isVisible());
  EXPECT_EQ(picture().image(), empty);
}

TEST_F(EnlargedView, CloseBoxActsAsClose) {
  loadMaterial(" Flat", kFlat);
  addMaterial(" Flat");
  ASSERT_TRUE(view_->isVisible());
  // The window's close box must run the same cleanup as the Close button: flag 0, button enabled
  // and the curves erased.
  view_->close();
  EXPECT_FALSE(view_->isVisible());
  EXPECT_EQ(Module1::EnlargedViewUsed, 0);
  EXPECT_TRUE(form2_->command1()->isEnabled());
  EXPECT_FALSE(anyPixel(picture(), 0.05, 0.05, 3.7, 10.9, kYellow));
}

TEST_F(EnlargedView, SaveOnAnEmptyViewOnlySaysSo) {
  // Right after the reset nothing is drawn, so saving shows one exclamation box with an empty
  // title and no save dialog.
  view_->command1()->click();
  EXPECT_EQ(boxes_.messageTexts(), QStringList{QStringLiteral(" The graph is not drawn ")});
  ASSERT_EQ(boxes_.shown().size(), 1u);
  EXPECT_EQ(boxes_.shown()[0].icon, quilbo::gui::ModalBoxes::Icon::Exclamation);
  EXPECT_EQ(boxes_.shown()[0].title, QString());
  EXPECT_FALSE(Module1::form9()->isVisible());
}

TEST_F(EnlargedView, SavedBitmapHoldsTheViewAtItsSize) {
  loadMaterial(" Flat", kFlat);
  addMaterial(" Flat");
  view_->command1()->click();
  quilbo::viewer_windows::BitmapSaveDialog* dialog = Module1::form9();
  ASSERT_TRUE(dialog->isVisible());
  EXPECT_EQ(dialog->objectName(), QStringLiteral("Form9"));
  EXPECT_EQ(dialog->text1()->text(), QString());
  dialog->text1()->setText(QStringLiteral("Flat view"));
  // The dialog's button writes the bitmap under the name typed in text1, with ".bmp" added, into
  // the test folder.
  dialog->Form7_Command1_Click();
  ASSERT_TRUE(folder_.exists("Flat view.bmp"));
  QImage saved(QString::fromStdString(folder_.path() + "/Flat view.bmp"), "BMP");
  ASSERT_FALSE(saved.isNull());
  EXPECT_EQ(saved.size(), view_->picture1()->size());
  // The saved bitmap is 825 pixels wide, the picture's width, not the window's 827.
  EXPECT_EQ(saved.size(), QSize(825, 865));
  // Both images are converted to RGB32, so the comparison ignores format differences between the
  // drawn image and the BMP read back.
  const QImage shown = picture().image().convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32), shown);
  EXPECT_EQ(saved.pixelColor(picture().pixelAt(4.0, charts::coefficientY(10.0))), kYellow);
}

}  // namespace
