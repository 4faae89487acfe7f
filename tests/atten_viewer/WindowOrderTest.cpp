// Windows the user asks for come forward; the lists show what "OK" will draw.
#include <cmath>

#include "atten_viewer/AttenViewerFixture.h"
#include "atten_viewer/Form2.h"
#include "atten_viewer/Form3.h"
#include "atten_viewer/Form7.h"
#include "support/ViewerOrderChecks.h"

using quilbo::atten_viewer::Form1;
using quilbo::atten_viewer::Module1;
using quilbo::test::RefusedCase;
using quilbo::test::ScrollCase;

namespace {

class WindowOrder : public quilbo::test::AttenViewerTest {
 protected:
  void SetUp() override {
    AttenViewerTest::SetUp();
    // Two elements with more points than the values list shows at once, and a broken one.
    folder.write("mu_ele/90_Th.mut",
                 quilbo::test::mutFile("Thorium", "11.720000", manyPoints(120)));
    folder.write("mu_ele/92_U.mut", quilbo::test::mutFile("Uranium", "18.950000", manyPoints(90)));
    folder.write("mu_ele/99_Xx.mut", "Broken\r\n");
    form = startViewer();
  }

  static std::vector<quilbo::test::MutPoint> manyPoints(int n) {
    std::vector<double> energies;
    for (int i = 0; i < n; ++i) energies.push_back(0.001 * std::pow(1.1, i));
    return quilbo::test::fallingPoints(energies, 1.0);
  }

  void choose(const char* listName, const char* file) {
    ASSERT_TRUE(clickRow(list(form, listName), QString::fromLatin1(file))) << file;
  }
  static void enlarge() { QTest::mouseClick(Module1::form2()->command1(), Qt::LeftButton); }

  Form1* form = nullptr;
};

// "OK" brings the graph forward and then the values in front of it; once they are on screen
// it leaves the focus in the main window (a window shown for the first time may get it from
// the platform). "Enlarged View" and "Add to Enlarged View" bring the view forward with the
// focus.
TEST_F(WindowOrder, OkBringsTheGraphThenTheValuesForward) {
  const QList<const QWidget*> graphThenValues{Module1::form2(), Module1::form7()};
  const QList<const QWidget*> view{Module1::form3()};
  const auto drawWater = [this] { chooseAndDraw(form, "File2", "Water.muc3"); };
  const auto drawOxygen = [this] { chooseAndDraw(form, "File1", "08_O.mut"); };
  quilbo::test::expectBroughtForward({{drawWater, graphThenValues},
                                      {enlarge, view},
                                      {drawOxygen, graphThenValues, form},
                                      {enlarge, view}});
}

class ValuesListStart : public WindowOrder, public ::testing::WithParamInterface<ScrollCase> {};

// After "OK" the values list shows its first point, wherever the last material was scrolled.
TEST_P(ValuesListStart, OkShowsTheFirstRow) {
  quilbo::test::expectValuesFromTheTop(
      Module1::form7()->list1(), [this] { chooseAndDraw(form, "File1", GetParam().first); },
      [this] { chooseAndDraw(form, "File1", GetParam().second); });
}

INSTANTIATE_TEST_SUITE_P(Materials, ValuesListStart,
                         ::testing::Values(ScrollCase{"90_Th.mut", "90_Th.mut"},
                                           ScrollCase{"90_Th.mut", "92_U.mut"},
                                           ScrollCase{"92_U.mut", "90_Th.mut"}));

class RefusedClick : public WindowOrder, public ::testing::WithParamInterface<RefusedCase> {};

// A refused click leaves the highlight on the file the boxes name, which "OK" draws.
TEST_P(RefusedClick, HighlightReturnsToTheChosenFile) {
  const RefusedCase& c = GetParam();
  if (*c.chosenList) choose(c.chosenList, c.chosenFile);
  const QString chosenPath = Module1::SelectedDataPath;
  choose("File1", "99_Xx.mut");
  ASSERT_EQ(boxes.messageTexts().size(), 1);
  EXPECT_EQ(Module1::SelectedDataPath, chosenPath);
  using quilbo::test::highlighted;
  EXPECT_EQ(highlighted(list(form, "File1")), QString::fromLatin1(c.elementHighlight));
  EXPECT_EQ(list(form, "File1")->fileName(), QString::fromLatin1(c.elementHighlight));
  EXPECT_EQ(highlighted(list(form, "File2")), QString::fromLatin1(c.materialHighlight));
}

INSTANTIATE_TEST_SUITE_P(
    Choices, RefusedClick,
    ::testing::Values(RefusedCase{"Element", "File1", "08_O.mut", "08_O.mut", ""},
                      RefusedCase{"Material", "File2", "Air.muc3", "", "Air.muc3"},
                      RefusedCase{"Nothing", "", "", "", ""}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
