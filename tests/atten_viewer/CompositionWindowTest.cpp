/*
 * Drives the composition window (Form4) from the main window. After a mixture is drawn with OK,
 * "Indicate composition" fills the Picture1 table and shows the window. The tests judge the table
 * by counting dark pixels in each row's fraction cell, and write extra mixtures of any element
 * count into mu_mix. They check the caption, the name label, redrawing, hiding and the state left
 * after the drawn file is deleted.
 */
#include <QLabel>

#include "support/AttenViewerControls.h"
#include "atten_viewer/AttenViewerFixture.h"
#include "gui/DrawingSurface.h"
#include "atten_viewer/Form4.h"

using quilbo::atten_viewer::Form1;
using quilbo::atten_viewer::Form4;
using quilbo::atten_viewer::Module1;
using quilbo::gui::DrawingSurface;
using namespace quilbo::test::atten_controls;

namespace {

class CompositionWindow : public quilbo::test::AttenViewerTest {
 protected:
  DrawingSurface* table() { return Module1::form4()->findChild<DrawingSurface*>("Picture1"); }

  // Dark pixels inside the fraction cell of data row `row` (1 to 15), away from the rules.
  int inkInFractionCell(int row) {
    const DrawingSurface* p = table();
    const QImage& image = p->image();
    int ink = 0;
    // pixelAt maps table coordinates to pixels. The scan takes row+0.15 to row+0.85 and columns
    // 4.3 to 9.7, keeping a margin from the rules, and a pixel counts as ink when its grey level
    // is below 128.
    for (int y = p->pixelAt(0, row + 0.15).y(); y <= p->pixelAt(0, row + 0.85).y(); ++y) {
      for (int x = p->pixelAt(4.3, 0).x(); x <= p->pixelAt(9.7, 0).x(); ++x) {
        if (qGray(image.pixel(x, y)) < 128) ++ink;
      }
    }
    return ink;
  }

  // Writes a mixture of `count` elements (Z = 1 .. count) in "Others".
  void writeMixture(const char* file, int count) {
    // The count and atomic numbers use two digits and each fraction six decimals, matching the
    // trailers written in SetUp, and every element gets the equal share 1/count. The file name
    // also serves as the material's name.
    std::vector<std::string> trailer = {quilbo::text::formatNumber(count, "00")};
    for (int k = 1; k <= count; ++k) {
      trailer.push_back(quilbo::text::formatNumber(k, "00") +
                        quilbo::text::formatNumber(1.0 / count, " 0.000000"));
    }
    folder.write(std::string("mu_mix/") + file,
                 quilbo::test::mutFile(file, "01.000000", quilbo::test::fallingPoints(kBase, 1), trailer));
  }
};

TEST_F(CompositionWindow, IndicateCompositionDrawsTheTableAndShowsTheWindow) {
  Form1* f = startViewer();
  chooseAndDraw(f, "File2", "Air.muc3");
  QTest::mouseClick(button(f, kMainComposition), Qt::LeftButton);
  Form4* w = Module1::form4();
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->windowTitle(), QString::fromUtf8(" Air, dry  ρ=0.001205 [g/cm3]"));
  EXPECT_EQ(w->findChild<QLabel*>("Label1")->text(), "Composition of");
  EXPECT_EQ(w->findChild<QLabel*>("Label2")->text(), "Air, dry");
  // Air has three elements, so only rows 1 to 3 of the fifteen carry a fraction.
  for (int row = 1; row <= 3; ++row) EXPECT_GT(inkInFractionCell(row), 0) << row;
  for (int row = 4; row <= 15; ++row) EXPECT_EQ(inkInFractionCell(row), 0) << row;
}

class CompositionName : public CompositionWindow,
                        public ::testing::WithParamInterface<const char*> {};

// The material's name heads the table as written, markup-like characters included: the
// label's natural width is that of the whole text.
TEST_P(CompositionName, IsShownAsWritten) {
  writeMixture("Odd.muc3", 2);
  Form1* f = startViewer();
  chooseAndDraw(f, "File2", "Odd.muc3");
  box(f, "Text1")->setText(QString::fromUtf8(GetParam()));
  QTest::mouseClick(button(f, kMainComposition), Qt::LeftButton);
  const auto* label = Module1::form4()->findChild<QLabel*>("Label2");
  EXPECT_EQ(label->text(), QString::fromUtf8(GetParam()));
  EXPECT_EQ(label->textFormat(), Qt::PlainText);
  EXPECT_GE(label->sizeHint().width(), label->fontMetrics().horizontalAdvance(label->text()));
}

INSTANTIATE_TEST_SUITE_P(Names, CompositionName,
                         ::testing::Values("<u>Bone</u> ash", "<b>Gel</b>", "Salt &amp; water",
                                           "<i>Wax"));

TEST_F(CompositionWindow, FifteenElementsFillEveryRow) {
  writeMixture("Fifteen.muc3", 15);
  Form1* f = startViewer();
  chooseAndDraw(f, "File2", "Fifteen.muc3");
  QTest::mouseClick(button(f, kMainComposition), Qt::LeftButton);
  for (int row = 1; row <= 15; ++row) EXPECT_GT(inkInFractionCell(row), 0) << row;
}

TEST_F(CompositionWindow, DrawingTwiceGivesTheSameTable) {
  Form1* f = startViewer();
  chooseAndDraw(f, "File2", "Water.muc3");
  QTest::mouseClick(button(f, kMainComposition), Qt::LeftButton);
  // copy() detaches the image, so the comparison sees the table as it was before the second click.
  const QImage first = table()->image().copy();
  QTest::mouseClick(button(f, kMainComposition), Qt::LeftButton);
  EXPECT_EQ(table()->image(), first);
}

TEST_F(CompositionWindow, OkClearsTheTableAndHidesTheWindowUntilTheNextMixtureIsShown) {
  writeMixture("Two.muc3", 2);
  Form1* f = startViewer();
  chooseAndDraw(f, "File2", "Air.muc3");
  QTest::mouseClick(button(f, kMainComposition), Qt::LeftButton);
  chooseAndDraw(f, "File2", "Two.muc3");
  // OK on another mixture hides the window and clears the table to plain white until the button is
  // pressed again.
  EXPECT_FALSE(Module1::form4()->isVisible());
  QImage blank(table()->image().size(), table()->image().format());
  blank.fill(Qt::white);
  EXPECT_EQ(table()->image(), blank);
  QTest::mouseClick(button(f, kMainComposition), Qt::LeftButton);
  EXPECT_EQ(Module1::form4()->findChild<QLabel*>("Label2")->text(), "Two.muc3");
  EXPECT_GT(inkInFractionCell(2), 0);
  EXPECT_EQ(inkInFractionCell(3), 0);
}

TEST_F(CompositionWindow, CloseHidesAndKeepsTheDrawing) {
  Form1* f = startViewer();
  chooseAndDraw(f, "File2", "Air.muc3");
  QTest::mouseClick(button(f, kMainComposition), Qt::LeftButton);
  QTest::mouseClick(button(Module1::form4(), kCompositionClose), Qt::LeftButton);
  EXPECT_FALSE(Module1::form4()->isVisible());
  EXPECT_GT(inkInFractionCell(1), 0);
  Module1::form4()->show();
  Module1::form4()->close();  // the close box only hides it
  EXPECT_FALSE(Module1::form4()->isVisible());
  // Neither the Close button nor the close box ends the program.
  EXPECT_EQ(endCount, 0);
}

TEST_F(CompositionWindow, AfterDeletingTheDrawnMixtureTheTableHasNoName) {
  Form1* f = startViewer();
  chooseAndDraw(f, "File2", "Water.muc3");
  boxes.queueAnswer(quilbo::gui::ModalBoxes::Answer::Ok);
  QTest::mouseClick(button(f, kMainDelete), Qt::LeftButton);
  // Deleting empties the name box, from which the label takes its text. The drawn composition
  // stays, so the button is still enabled and water's two rows are drawn under no name.
  ASSERT_TRUE(button(f, kMainComposition)->isEnabled());
  QTest::mouseClick(button(f, kMainComposition), Qt::LeftButton);
  EXPECT_TRUE(Module1::form4()->findChild<QLabel*>("Label2")->text().isEmpty());
  EXPECT_GT(inkInFractionCell(2), 0);
}

}  // namespace
