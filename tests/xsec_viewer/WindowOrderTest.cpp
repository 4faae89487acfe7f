// Windows the user asks for come forward; the lists show what "OK" will draw.
#include <QPushButton>
#include <cmath>

#include "gui/FileList.h"
#include "xsec_viewer/Form10.h"
#include "xsec_viewer/Form2.h"
#include "xsec_viewer/Form3.h"
#include "xsec_viewer/ViewerFixture.h"
#include "support/ViewerOrderChecks.h"
#include "support/XsecViewerControls.h"

using quilbo::gui::FileList;
using quilbo::test::RefusedCase;
using quilbo::test::ScrollCase;
using quilbo::xsec_viewer::Form1;
using quilbo::xsec_viewer::Module1;

namespace {

class WindowOrder : public quilbo::test::ViewerTest {
 protected:
  void SetUp() override {
    ViewerTest::SetUp();
    // Two elements with more points than the values list shows at once, and a broken one.
    folder.write("ele/90_Th.ele",
                 quilbo::test::xsecFile("Thorium  Th", " 11.72", manyPoints(120)));
    folder.write("ele/92_U.ele", quilbo::test::xsecFile("Uranium  U", " 18.95", manyPoints(90)));
    folder.write("ele/99_Xx.ele", "Broken\r\n1.\r\n0\r\n");
    form = startViewer();
  }

  static std::vector<quilbo::test::XsecPoint> manyPoints(int n) {
    std::vector<quilbo::test::XsecPoint> points;
    for (int i = 0; i < n; ++i) {
      const double e = 0.001 * std::pow(1.1, i);
      points.push_back({e, 1.0 / e, 0.5 / e, 100.0 / e, 0, 0});
    }
    return points;
  }

  FileList* list(const char* name) { return form->findChild<FileList*>(name); }
  void choose(const char* listName, const char* file) {
    ASSERT_TRUE(clickRow(list(listName), QString::fromLatin1(file))) << file;
  }
  void draw(const char* file) {
    choose("File1", file);
    QTest::mouseClick(form->findChild<QPushButton*>(quilbo::test::xsec_controls::kMainOk), Qt::LeftButton);
  }
  static void enlarge() { QTest::mouseClick(Module1::form2()->command1(), Qt::LeftButton); }

  Form1* form = nullptr;
};

// "OK" brings the graph forward and then the values in front of it, also when both stand
// behind the enlarged view; once they are on screen it leaves the focus in the main window
// (a window shown for the first time may get it from the platform). "Enlarged View" and
// "Add to Enlarged View" bring the view forward with the focus.
TEST_F(WindowOrder, OkBringsTheGraphThenTheValuesForward) {
  const QList<const QWidget*> graphThenValues{Module1::form2(), Module1::form10()};
  const QList<const QWidget*> view{Module1::form3()};
  quilbo::test::expectBroughtForward({{[this] { draw("26_Fe.ele"); }, graphThenValues},
                                      {enlarge, view},
                                      {[this] { draw("82_Pb.ele"); }, graphThenValues, form},
                                      {enlarge, view}});
}

class ValuesListStart : public WindowOrder, public ::testing::WithParamInterface<ScrollCase> {};

// After "OK" the values list shows its first point, wherever the last material was scrolled.
TEST_P(ValuesListStart, OkShowsTheFirstRow) {
  quilbo::test::expectValuesFromTheTop(
      Module1::form10()->list1(), [this] { draw(GetParam().first); },
      [this] { draw(GetParam().second); });
}

INSTANTIATE_TEST_SUITE_P(Materials, ValuesListStart,
                         ::testing::Values(ScrollCase{"90_Th.ele", "90_Th.ele"},
                                           ScrollCase{"90_Th.ele", "92_U.ele"},
                                           ScrollCase{"92_U.ele", "90_Th.ele"}));

class RefusedClick : public WindowOrder, public ::testing::WithParamInterface<RefusedCase> {};

// A refused click leaves the highlight on the file the boxes name, which "OK" draws.
TEST_P(RefusedClick, HighlightReturnsToTheChosenFile) {
  const RefusedCase& c = GetParam();
  if (*c.chosenList) choose(c.chosenList, c.chosenFile);
  const QString chosenPath = Module1::SelectedDataPath;
  choose("File1", "99_Xx.ele");
  ASSERT_EQ(boxes.messageTexts().size(), 1);
  EXPECT_EQ(Module1::SelectedDataPath, chosenPath);
  EXPECT_EQ(quilbo::test::highlighted(list("File1")), QString::fromLatin1(c.elementHighlight));
  EXPECT_EQ(list("File1")->fileName(), QString::fromLatin1(c.elementHighlight));
  EXPECT_EQ(quilbo::test::highlighted(list("File2")), QString::fromLatin1(c.materialHighlight));
}

INSTANTIATE_TEST_SUITE_P(
    Choices, RefusedClick,
    ::testing::Values(RefusedCase{"Element", "File1", "82_Pb.ele", "82_Pb.ele", ""},
                      RefusedCase{"Material", "File2", "Air.mix3", "", "Air.mix3"},
                      RefusedCase{"Nothing", "", "", "", ""}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
