/*
 * Checks the enlarged comparison window against its layout and its pixels. SetUp resets the shared
 * view and keeps a copy of its empty picture. addMaterial then does what "OK" and the graph
 * window's button do: it loads a material into Module1::Material, titles the graph window and
 * clicks its button. The tests follow the state through EnlargedViewUsed, the window caption, the
 * button's text and enablement, and exact pixel colours. countIn and countAll count those colours,
 * either near one chart point or across the whole image.
 */
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>

#include "support/DesignGeometry.h"
#include "xsec_viewer/charts/ChartFixture.h"
#include "gui/DrawingSurface.h"
#include "xsec_viewer/Form2.h"
#include "xsec_viewer/Form2Charts.h"
#include "xsec_viewer/Form3.h"
#include "viewer_windows/BitmapSaveDialog.h"
#include "gui/FileList.h"
#include "gui/WindowLook.h"

using quilbo::gui::DrawingSurface;
using quilbo::gui::ModalBoxes;
using quilbo::test::ChartPoint;
using quilbo::test::loadMaterial;
using quilbo::xsec_viewer::Form2;
using quilbo::xsec_viewer::Form3;
using quilbo::xsec_viewer::Module1;
namespace charts = quilbo::xsec_viewer::charts;
namespace chart = quilbo::chart;

namespace {

// These are exact colours, compared pixel by pixel. The background fills the area outside the
// frame, for example at chart point (1, 5).
const QColor kBackground(0, 0, 128);
const QColor kWhite(255, 255, 255);
const QColor kBlack(0, 0, 0);
// Magenta marks both the coherent curve and the legend's sample line. Counts of it must therefore
// be compared against the empty view, not against zero.
const QColor kCoherent(255, 0, 255);

// Coherent 0.01 and total 0.111 flat from 0.1 to 1 MeV; the pair values 0 below 10 MeV;
// point 6 above 100 MeV.
const std::vector<ChartPoint> kFirst = {
    {0.001, 1.0, 0.01, 1e3, 0, 0}, {0.01, 1.0, 0.1, 10.0, 0, 0}, {0.1, 0.01, 0.1, 1e-3, 0, 0},
    {1.0, 0.01, 0.1, 1e-3, 0, 0},  {10.0, 0.001, 0.05, 1e-4, 0.01, 0.001},
    {1000.0, 0.001, 0.01, 1e-4, 0.1, 0.05}};

// These are captions given to the graph window, which the view copies. Later captions are joined
// to earlier ones with two spaces and an ampersand.
const QString kTitle1 = QStringLiteral(" First   Density = 1.000 [g/cm3]");
const QString kTitle2 = QStringLiteral(" Second   Density = 2.500 [g/cm3]");

// Counts matching pixels in a square of side 2·halfWidth+1 centred on the pixel for chart point
// (x, y), skipping pixels outside the image. With halfWidth 6 the square holds 13 × 13 = 169
// pixels, so a count of 169 background pixels means the band is empty.
int countIn(const DrawingSurface& s, double x, double y, int halfWidth, const QColor& colour) {
  const QPoint c = s.pixelAt(x, y);
  int n = 0;
  for (int py = c.y() - halfWidth; py <= c.y() + halfWidth; ++py)
    for (int px = c.x() - halfWidth; px <= c.x() + halfWidth; ++px)
      if (s.image().valid(px, py) && s.image().pixelColor(px, py) == colour) ++n;
  return n;
}

// Scans every pixel of the image. The tests use it to prove a colour is absent or to compare a
// colour against the saved empty view.
int countAll(const QImage& image, const QColor& colour) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixelColor(x, y) == colour) ++n;
  return n;
}

class EnlargedView : public quilbo::test::ViewerTest {
 protected:
  // The view is reached through Module1's static accessor, so it is reset here before each test.
  // The copy taken afterwards is the reference picture for the checks after closing.
  void SetUp() override {
    form2_ = Module1::form2();
    form3_ = Module1::form3();
    Module1::ResetEnlargedView();
    emptyView_ = form3_->image().copy();
  }

  // What "OK" and the graph window's button do for one material.
  void addMaterial(const QString& title, const std::vector<ChartPoint>& points) {
    loadMaterial(title.toStdString(), points);
    form2_->setWindowTitle(title);
    // The label follows EnlargedViewUsed: 0 gives "Enlarged View", and any other value gives "Add
    // to Enlarged View".
    form2_->EnableCommand1(Module1::EnlargedViewUsed == 0 ? QStringLiteral("Enlarged View")
                                                          : QStringLiteral("Add to Enlarged View"));
    // After this click the tests expect EnlargedViewUsed to be 1 and the graph window's button to
    // be disabled.
    form2_->Form2_Command1_Click();
  }

  const DrawingSurface& view() const { return *form3_->picture1(); }

  Form2* form2_ = nullptr;
  Form3* form3_ = nullptr;
  QImage emptyView_;
};

TEST_F(EnlargedView, IsAFixedDialogWithItsControls) {
  EXPECT_EQ(form3_->size(), QSize(914, 862));
  EXPECT_TRUE(form3_->windowFlags() & Qt::Dialog);
  EXPECT_EQ(form3_->minimumSize(), form3_->maximumSize());
  EXPECT_EQ(view().objectName(), QStringLiteral("Picture1"));
  // Geometry is written in design units and converted by designRect, so the expected rectangle
  // follows the same scaling as the form.
  EXPECT_EQ(view().geometry(), quilbo::test::designRect(0, 0, 13695, 12975));
  EXPECT_EQ(form3_->command1()->text(), QStringLiteral("Save as a BMP image"));
  EXPECT_EQ(form3_->command1()->objectName(), QStringLiteral("Command1"));
  EXPECT_EQ(form3_->command2()->text(), QStringLiteral("Close"));
  EXPECT_EQ(form3_->command2()->objectName(), QStringLiteral("Command2"));
  EXPECT_EQ(form3_->command2()->geometry(), quilbo::test::designRect(12120, 12360, 1455, 450));
}

TEST_F(EnlargedView, ResetDrawsTheEmptyFrameWithEmptyCaption) {
  EXPECT_EQ(form3_->windowTitle(), QString());
  EXPECT_EQ(Module1::EnlargedViewUsed, 0);
  EXPECT_FALSE(form3_->isVisible());
  EXPECT_EQ(view().image().pixelColor(view().pixelAt(11.5, 3.0)), kWhite);   // frame
  EXPECT_EQ(view().image().pixelColor(view().pixelAt(6.0, 12.8)), kCoherent);  // legend
  EXPECT_EQ(view().image().pixelColor(view().pixelAt(1.0, 5.0)), kBackground);
  // No energy labels yet: the band below the frame is empty.
  EXPECT_EQ(countIn(view(), 6.8, -0.4, 6, kBackground), 13 * 13);
}

TEST_F(EnlargedView, FirstMaterialTakesTheGraphCaptionWithoutRings) {
  addMaterial(kTitle1, kFirst);
  EXPECT_TRUE(form3_->isVisible());
  EXPECT_EQ(form3_->windowTitle(), kTitle1);
  EXPECT_EQ(Module1::EnlargedViewUsed, 1);
  EXPECT_FALSE(form2_->command1()->isEnabled());
  // The coherent curve runs flat at 0.01 cm2/g from 0.1 to 1 MeV.
  EXPECT_EQ(view().image().pixelColor(view().pixelAt(5.75, charts::crossSectionY(0.01))),
            kCoherent);
  // No ring at point 4 of the coherent curve, none in black anywhere.
  EXPECT_EQ(countIn(view(), chart::chartX(1.0), charts::crossSectionY(0.01), 4, kWhite), 0);
  EXPECT_EQ(countAll(view().image(), kBlack), 0);
  // The energy labels are drawn now.
  EXPECT_LT(countIn(view(), 6.8, -0.4, 6, kBackground), 13 * 13);
}

TEST_F(EnlargedView, SecondMaterialGetsRingsAndJoinsTheCaption) {
  addMaterial(kTitle1, kFirst);
  addMaterial(kTitle2, kFirst);
  // Captions accumulate in the order the materials were added, while EnlargedViewUsed stays 1.
  EXPECT_EQ(form3_->windowTitle(), kTitle1 + QStringLiteral("  & ") + kTitle2);
  EXPECT_EQ(Module1::EnlargedViewUsed, 1);
  // White rings on the partial curves, black ones on the total, at points 2 to 5.
  EXPECT_GT(countIn(view(), chart::chartX(1.0), charts::crossSectionY(0.01), 4, kWhite), 0);
  // For kFirst at 0.1 and 1 MeV the total is 0.01 + 0.1 + 0.001 = 0.111. Black rings are therefore
  // looked for at that height on the total curve.
  EXPECT_GT(countIn(view(), chart::chartX(1.0), charts::crossSectionY(0.111), 4, kBlack), 0);
  EXPECT_GT(countIn(view(), chart::chartX(0.1), charts::crossSectionY(0.111), 4, kBlack), 0);
  // Point 1 gets no ring.
  EXPECT_EQ(countIn(view(), 0.0, charts::crossSectionY(1e3 + 1.01), 4, kBlack), 0);
}

TEST_F(EnlargedView, PointsAbove100MeVAreNeitherDrawnNorRinged) {
  // Every point totals 0.01 + 0.1 + 1.0 = 1.11, so all four sit at one height and only their
  // energy decides what is drawn.
  const std::vector<ChartPoint> high = {{0.001, 0.01, 0.1, 1.0, 0, 0},
                                        {1.0, 0.01, 0.1, 1.0, 0, 0},
                                        {100.0, 0.01, 0.1, 1.0, 0, 0},
                                        {150.0, 0.01, 0.1, 1.0, 0, 0}};
  addMaterial(kTitle1, high);
  addMaterial(kTitle2, high);
  const double totalY = charts::crossSectionY(1.11);
  EXPECT_GT(countIn(view(), chart::chartX(100.0), totalY, 4, kBlack), 0);
  // Drawing stops between 100 and 150 MeV: the 100 MeV point still gets its black ring, while at
  // 150 MeV there is no ring of either colour and no coherent curve.
  EXPECT_EQ(countIn(view(), chart::chartX(150.0), totalY, 4, kBlack), 0);
  EXPECT_EQ(countIn(view(), chart::chartX(150.0), totalY, 4, kWhite), 0);
  EXPECT_EQ(countIn(view(), chart::chartX(150.0), charts::crossSectionY(0.01), 4, kCoherent), 0);
}

TEST_F(EnlargedView, ThirdMaterialExtendsTheCaptionAgain) {
  addMaterial(kTitle1, kFirst);
  addMaterial(kTitle2, kFirst);
  // A repeated title is appended again rather than merged, so the caption names three materials.
  addMaterial(kTitle1, kFirst);
  EXPECT_EQ(form3_->windowTitle(),
            kTitle1 + QStringLiteral("  & ") + kTitle2 + QStringLiteral("  & ") + kTitle1);
}

TEST_F(EnlargedView, OnePointMaterialDrawsOnlyStartDots) {
  // A one-point material has no segment to draw, even when added second. The rectangle from chart
  // (0.05, 18.3) to (4.4, 0.1) must hold no magenta, and no black ring may appear.
  const std::vector<ChartPoint> single = {{0.001, 1.0, 0.1, 10.0, 0, 0}};
  addMaterial(kTitle1, single);
  addMaterial(kTitle2, single);
  EXPECT_EQ(countAll(view().image(), kBlack), 0);
  // No coherent line outside the legend box.
  const QImage& img = view().image();
  const QPoint a = view().pixelAt(0.05, 18.3), b = view().pixelAt(4.4, 0.1);
  int magenta = 0;
  for (int y = a.y(); y <= b.y(); ++y)
    for (int x = a.x(); x <= b.x(); ++x)
      if (img.pixelColor(x, y) == kCoherent) ++magenta;
  EXPECT_EQ(magenta, 0);
}

TEST_F(EnlargedView, CloseEmptiesTheViewAndGivesTheButtonBack) {
  addMaterial(kTitle1, kFirst);
  addMaterial(kTitle2, kFirst);
  // The Close button must undo everything addMaterial did: hide the view, clear the caption, zero
  // the counter and give the graph window its button back.
  form3_->command2()->click();
  EXPECT_FALSE(form3_->isVisible());
  EXPECT_EQ(form3_->windowTitle(), QString());
  EXPECT_EQ(Module1::EnlargedViewUsed, 0);
  EXPECT_EQ(form2_->command1()->text(), QStringLiteral("Enlarged View"));
  EXPECT_TRUE(form2_->command1()->isEnabled());
  // Back to the empty view: no curve left, the legend's sample line the only magenta.
  EXPECT_EQ(countAll(form3_->image(), kCoherent), countAll(emptyView_, kCoherent));
  EXPECT_EQ(countIn(view(), 5.75, charts::crossSectionY(0.01), 2, kCoherent), 0);
  EXPECT_EQ(countAll(form3_->image(), kBlack), 0);
  // The next material starts a new comparison: no rings, its own caption.
  addMaterial(kTitle2, kFirst);
  // After closing, the next material starts again from the empty state and takes only its own
  // caption.
  EXPECT_EQ(form3_->windowTitle(), kTitle2);
  EXPECT_EQ(countAll(view().image(), kBlack), 0);
}

TEST_F(EnlargedView, CloseBoxActsAsClose) {
  addMaterial(kTitle1, kFirst);
  ASSERT_TRUE(form3_->isVisible());
  // The window's own close request is handled like the Close button, and the window stays
  // available for later additions.
  form3_->close();
  EXPECT_FALSE(form3_->isVisible());
  EXPECT_EQ(Module1::EnlargedViewUsed, 0);
  EXPECT_EQ(form3_->windowTitle(), QString());
  EXPECT_EQ(countAll(form3_->image(), kCoherent), countAll(emptyView_, kCoherent));
  EXPECT_EQ(form2_->command1()->text(), QStringLiteral("Enlarged View"));
  EXPECT_TRUE(form2_->command1()->isEnabled());
  // The window is kept for the next addition.
  addMaterial(kTitle2, kFirst);
  EXPECT_TRUE(form3_->isVisible());
  EXPECT_EQ(form3_->windowTitle(), kTitle2);
}

TEST_F(EnlargedView, SaveOfAnEmptyViewOnlySaysSo) {
  // Saving before anything is drawn shows only the exclamation box and leaves the save dialog
  // hidden.
  form3_->command1()->click();
  ASSERT_EQ(boxes_.shown().size(), 1u);
  EXPECT_EQ(boxes_.shown()[0].text, QStringLiteral(" The graph is not drawn "));
  EXPECT_EQ(boxes_.shown()[0].icon, ModalBoxes::Icon::Exclamation);
  EXPECT_EQ(boxes_.shown()[0].title, QString());
  EXPECT_FALSE(Module1::form7()->isVisible());
}

TEST_F(EnlargedView, SavedBitmapDecodesToTheViewsPicture) {
  addMaterial(kTitle1, kFirst);
  addMaterial(kTitle2, kFirst);
  form3_->command1()->click();
  ASSERT_TRUE(Module1::form7()->isVisible());
  EXPECT_TRUE(boxes_.shown().empty());
  // The name is typed without an extension; the file appears as comparison.bmp in the working
  // folder.
  Module1::form7()->text1()->setText(QStringLiteral("comparison"));
  Module1::form7()->Form7_Command1_Click();
  ASSERT_TRUE(folder_.exists("comparison.bmp"));
  QImage saved(QString::fromStdString(folder_.path() + "/comparison.bmp"));
  ASSERT_FALSE(saved.isNull());
  EXPECT_EQ(saved.size(), form3_->image().size());
  // The saved image is 913 by 865 pixels, which differs from the window's 914 by 862.
  EXPECT_EQ(saved.size(), QSize(913, 865));
  // Both images are converted to RGB32 so that only pixel values are compared, not storage
  // formats.
  const QImage expected = form3_->image().convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32), expected);
}

}  // namespace
