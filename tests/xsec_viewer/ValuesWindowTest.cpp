#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <filesystem>

#include "gui/FileList.h"
#include "gui/FolderList.h"
#include "gui/TypedNumber.h"
#include "xsec_viewer/Form10.h"
#include "xsec_viewer/Form2.h"
#include "support/XsecViewerControls.h"
#include "xsec/MaterialLookup.h"
#include <cmath>
#include "xsec_viewer/Form8.h"
#include "xsec_viewer/ViewerFixture.h"
#include "xsec_builders/CompoundBuilder.h"
#include "support/ListFocus.h"

using quilbo::gui::FileList;
using quilbo::gui::ModalBoxes;
using quilbo::xsec_viewer::Form10;
using quilbo::xsec_viewer::Module1;
namespace xsec = quilbo::xsec;
using namespace quilbo::test::xsec_controls;

namespace {

// The values-at-one-energy window after "OK" on the iron fixture (6 points, an edge at
// 7.112 keV, pair thresholds between 1.5 and 10 MeV).
class ValuesWindow : public quilbo::test::ViewerTest {
 protected:
  void SetUp() override {
    ViewerTest::SetUp();
    main = startViewer();
    ASSERT_TRUE(clickRow(main->findChild<FileList*>("File1"), "26_Fe.ele"));
    pressOk();
    values = Module1::form10();
    ASSERT_TRUE(values->isVisible());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(values));
  }

  QStringList boxTexts() const {
    QStringList t;
    for (int k = 3; k <= 9; ++k) t << values->text(k)->text();
    return t;
  }

  void typeAndEnter(int box, const QString& text) {
    QLineEdit* edit = values->text(box);
    edit->clear();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
  }

  quilbo::xsec_viewer::Form2* graph() const { return Module1::form2(); }

  // The main window's "OK" on the file chosen there.
  void pressOk() { QTest::mouseClick(main->findChild<QPushButton*>(kMainOk), Qt::LeftButton); }

  // No row chosen and nothing looked up: the boxes as "OK" left them, no cursor line.
  void expectNothingLookedUp() const {
    quilbo::test::expectNoRowChosen(values->list1());
    for (const QString& t : boxTexts()) EXPECT_TRUE(t.isEmpty()) << t.toStdString();
    for (int k = 1; k <= 4; ++k) EXPECT_FALSE(graph()->lineVisible(k)) << "Line" << k;
  }

  quilbo::xsec_viewer::Form1* main = nullptr;
  Form10* values = nullptr;
};

TEST_F(ValuesWindow, ListPickShowsThePointsValues) {
  ASSERT_EQ(values->list1()->count(), 6);
  ASSERT_TRUE(clickRow(values->list1(), values->list1()->item(3)->text()));
  // Text3 energy, Text4 total, Text5..Text9 the five partials.
  EXPECT_EQ(boxTexts(), (QStringList{"1.500E+00", "6.120E-02", "1.000E-02", "5.000E-02",
                                     "1.000E-03", "2.000E-04", "0.000E+00"}));
}

TEST_F(ValuesWindow, ReadOutRowSelectionRunsTheListPick) {
  values->selectRow(2);
  EXPECT_EQ(values->text(3)->text(), "7.112E-03");
  EXPECT_EQ(values->text(7)->text(), "4.000E+02");
  values->selectRow(6);  // beyond the last row: nothing happens
  EXPECT_EQ(values->text(3)->text(), "7.112E-03");
}

TEST_F(ValuesWindow, ForwardLookUpRewritesTheEnergyAndFillsTheBoxes) {
  typeAndEnter(3, "0.001");
  EXPECT_TRUE(boxes.shown().empty());
  EXPECT_EQ(boxTexts(), (QStringList{"1.000E-03", "1.002E+03", "1.000E+00", "5.000E-01",
                                     "1.000E+03", "0.000E+00", "0.000E+00"}));
  // An energy at the edge gives the values below it.
  typeAndEnter(3, " 7.112E-3 ");
  EXPECT_EQ(values->text(3)->text(), "7.112E-03");
  EXPECT_EQ(values->text(7)->text(), "6.000E+01");
  typeAndEnter(3, ".5");
  EXPECT_EQ(values->text(3)->text(), "5.000E-01");
  EXPECT_EQ(values->text(8)->text(), "0.000E+00");  // below the pair threshold
}

TEST_F(ValuesWindow, ListPickMovesTheVerticalCursorsUpTo100MeV) {
  auto* graph = Module1::form2();
  values->selectRow(3);  // 1.5 MeV
  const float x = static_cast<float>(std::log(1.5) + 6.909);
  EXPECT_EQ(graph->line1X(), x);
  EXPECT_EQ(graph->line3X(), x);
  EXPECT_TRUE(graph->lineVisible(1));
  EXPECT_TRUE(graph->lineVisible(3));
  EXPECT_FALSE(graph->lineVisible(2));
}

TEST_F(ValuesWindow, ListPickAbove100MeVLeavesTheCursors) {
  Module1::Material.Energy[6] = 150;  // as a file reaching beyond the charts
  values->selectRow(3);
  const float x = graph()->line1X();
  values->selectRow(5);
  EXPECT_EQ(values->text(3)->text(), "1.500E+02");
  EXPECT_EQ(graph()->line1X(), x);
  EXPECT_TRUE(graph()->lineVisible(1));
}

TEST_F(ValuesWindow, LookUpsPlaceTheCursorsWithTheStoredConstants) {
  typeAndEnter(3, "5");
  auto* g = graph();
  const double total = xsec::lookUpEnergy(Module1::Material, 5).values.total;
  EXPECT_EQ(g->line1X(), static_cast<float>(std::log(5.0) + 6.909));
  EXPECT_EQ(g->line3X(), g->line1X());
  EXPECT_EQ(g->line2Y(), static_cast<float>(std::log(total) + 9.212));
  EXPECT_TRUE(g->lineVisible(1) && g->lineVisible(2) && g->lineVisible(3));
  EXPECT_FALSE(g->lineVisible(4));

  typeAndEnter(4, "0.05");
  const double energy = xsec::lookUpTotal(Module1::Material, 0.05).values.energyMeV;
  EXPECT_EQ(g->line1X(), static_cast<float>(std::log(energy) + 6.909));
  EXPECT_EQ(g->line2Y(), static_cast<float>(std::log(0.05) + 9.212));
}

struct RefusedEnergy {
  const char* label;
  const char* typed;
};

class ForwardRefused : public ValuesWindow, public ::testing::WithParamInterface<RefusedEnergy> {};

TEST_P(ForwardRefused, SaysOutOfRangeAndEmptiesEnergyAndTotal) {
  values->selectRow(1);
  typeAndEnter(3, GetParam().typed);
  ASSERT_EQ(boxes.shown().size(), 1u);
  EXPECT_EQ(boxes.shown()[0].text, "This value is out of range.");
  EXPECT_EQ(boxes.shown()[0].icon, ModalBoxes::Icon::Exclamation);
  EXPECT_TRUE(boxes.shown()[0].title.isEmpty());
  EXPECT_TRUE(values->text(3)->text().isEmpty());
  EXPECT_TRUE(values->text(4)->text().isEmpty());
  EXPECT_EQ(values->text(5)->text(), "5.000E-01");  // the others keep theirs
}

INSTANTIATE_TEST_SUITE_P(Cases, ForwardRefused,
                         ::testing::Values(RefusedEnergy{"Empty", ""},
                                           RefusedEnergy{"NoNumber", "abc"},
                                           RefusedEnergy{"BelowOneKeV", "0.0009"},
                                           RefusedEnergy{"AboveLastPoint", "150"},
                                           RefusedEnergy{"AboveHighest", "200000"}),
                         [](const auto& info) { return std::string(info.param.label); });

// A number typed with a decimal comma is refused with a box that asks for a point, before
// anything is looked up: the other boxes and the cursor lines keep what the row pick gave.
struct CommaTyped {
  const char* label;
  int box;  // 3 energy, 4 total
  const char* typed;
};

class CommaInLookUpBoxes : public ValuesWindow, public ::testing::WithParamInterface<CommaTyped> {};

TEST_P(CommaInLookUpBoxes, AsksForAPointAndLooksNothingUp) {
  values->selectRow(3);
  QStringList before = boxTexts();
  const float line1 = graph()->line1X();
  typeAndEnter(GetParam().box, GetParam().typed);
  ASSERT_EQ(boxes.shown().size(), 1u);
  EXPECT_EQ(boxes.shown()[0].text, quilbo::gui::kDecimalCommaMessage);
  EXPECT_EQ(boxes.shown()[0].icon, ModalBoxes::Icon::Exclamation);
  before[GetParam().box - 3] = GetParam().typed;  // the typed text stays for mending
  EXPECT_EQ(boxTexts(), before);
  EXPECT_EQ(graph()->line1X(), line1);
  EXPECT_FALSE(graph()->lineVisible(2));
}

INSTANTIATE_TEST_SUITE_P(Boxes, CommaInLookUpBoxes,
                         ::testing::Values(CommaTyped{"EnergyReadAsZero", 3, "0,1"},
                                           CommaTyped{"EnergyReadShort", 3, "1,5"},
                                           CommaTyped{"EnergyWithBlanks", 3, " 2 , 5 "},
                                           CommaTyped{"TotalReadAsZero", 4, "0,05"},
                                           CommaTyped{"TotalReadShort", 4, "1001,5"}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(ValuesWindow, InverseLookUpFindsTheEnergy) {
  typeAndEnter(4, "1001.5");  // MaxTotal, at point 1
  EXPECT_TRUE(boxes.shown().empty());
  EXPECT_EQ(boxTexts(), (QStringList{"1.000E-03", "1.002E+03", "1.000E+00", "5.000E-01",
                                     "1.000E+03", "0.000E+00", "0.000E+00"}));
}

TEST_F(ValuesWindow, InverseOutOfRangeEmptiesAllBoxes) {
  values->selectRow(1);
  typeAndEnter(4, "5000");
  ASSERT_EQ(boxes.messageTexts(), QStringList{"This value is out of range."});
  for (const QString& t : boxTexts()) EXPECT_TRUE(t.isEmpty());
  typeAndEnter(4, "");
  EXPECT_EQ(boxes.messageTexts().size(), 2);
}

TEST_F(ValuesWindow, InverseCalculationErrorEmptiesOnlyTheTotal) {
  // Equal totals in the bracket have no inverse.
  Module1::Material.TotalAttenuation[2] = Module1::Material.TotalAttenuation[1];
  Module1::Material.MaxTotal = Module1::Material.TotalAttenuation[1];
  values->selectRow(3);
  typeAndEnter(4, QString::number(Module1::Material.TotalAttenuation[1], 'g', 17));
  ASSERT_EQ(boxes.messageTexts(), QStringList{"Calculation error"});
  ASSERT_EQ(boxes.shown().size(), 1u);
  EXPECT_EQ(boxes.shown()[0].icon, ModalBoxes::Icon::Exclamation);
  EXPECT_TRUE(values->text(4)->text().isEmpty());
  EXPECT_EQ(values->text(3)->text(), "1.500E+00");
}

TEST_F(ValuesWindow, ListHeadingIsBlueTextFrom9To14Point) {
  // The heading labels stand between the tops 480 and 1200 twips (32 to 80 pixels).
  int headings = 0;
  for (const QLabel* label : values->findChildren<QLabel*>()) {
    const int top = label->geometry().top();
    if (top < 32 || top > 80) continue;
    ++headings;
    SCOPED_TRACE(label->objectName().toStdString() + " " + label->text().toStdString());
    const int pixels = label->font().pixelSize();  // 9 pt = 12 px, 14.25 pt = 19 px at 96 dpi
    EXPECT_GE(pixels, 12);
    EXPECT_LE(pixels, 19);
    EXPECT_TRUE(label->styleSheet().contains("#0000c0")) << label->styleSheet().toStdString();
  }
  EXPECT_EQ(headings, 12 + 5 * 3);  // the column titles, then "cm", "2", "/g" per column
}

TEST_F(ValuesWindow, ClearButtonsEmptyAllBoxesAndFocusTheirBox) {
  values->selectRow(1);
  QTest::mouseClick(values->findChild<QPushButton*>(kValuesTotal), Qt::LeftButton);
  for (const QString& t : boxTexts()) EXPECT_TRUE(t.isEmpty());
  EXPECT_EQ(values->focusWidget(), values->text(4));
  values->selectRow(2);
  QTest::mouseClick(values->findChild<QPushButton*>(kValuesEnergy), Qt::LeftButton);
  for (const QString& t : boxTexts()) EXPECT_TRUE(t.isEmpty());
  EXPECT_EQ(values->focusWidget(), values->text(3));
  EXPECT_EQ(values->list1()->currentRow(), 2);
}

TEST_F(ValuesWindow, CsvButtonOpensTheDialogWithAnEmptyName) {
  auto* dialog = Module1::form8();
  dialog->text1()->setText("old");
  QTest::mouseClick(values->findChild<QPushButton*>(kValuesCsv), Qt::LeftButton);
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_TRUE(dialog->text1()->text().isEmpty());
  EXPECT_EQ(dialog->file1()->path(), dialog->dir1()->path());
}

// --- Only the user chooses a row ------------------------------------------------------

class ListTakingTheFocus : public ValuesWindow,
                           public ::testing::WithParamInterface<quilbo::test::FocusCase> {};

TEST_P(ListTakingTheFocus, LooksNothingUpUntilARowIsClicked) {
  ASSERT_EQ(values->list1()->count(), 6);
  quilbo::test::moveFocusToList(values->text(3), values->list1(), GetParam().reason);
  expectNothingLookedUp();
  ASSERT_TRUE(clickRow(values->list1(), values->list1()->item(3)->text()));
  EXPECT_EQ(values->text(3)->text(), "1.500E+00");
  EXPECT_TRUE(graph()->lineVisible(1));
}

INSTANTIATE_TEST_SUITE_P(Reasons, ListTakingTheFocus,
                         ::testing::ValuesIn(quilbo::test::kListFocusCases),
                         quilbo::test::focusCaseName);

// The window coming forward active after "OK" (a window manager gives the focus to a new
// window) puts the focus into the list, its first control.
TEST_F(ValuesWindow, ComingForwardActiveAfterOkLooksNothingUp) {
  values->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(values));
  EXPECT_EQ(QApplication::focusWidget(), values->list1());
  expectNothingLookedUp();
}

// Once the user has clicked in the list, the window's focus stays there: the next "OK"
// empties the list, and the window becoming active again hands the focus back to it.
TEST_F(ValuesWindow, AfterAClickInTheListTheNextOkAndActivationLookNothingUp) {
  ASSERT_EQ(values->list1()->count(), 6);
  values->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(values));
  ASSERT_TRUE(clickRow(values->list1(), values->list1()->item(2)->text()));
  ASSERT_EQ(values->text(3)->text(), "7.112E-03");
  main->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(main));
  pressOk();
  values->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(values));
  EXPECT_EQ(QApplication::focusWidget(), values->list1());
  expectNothingLookedUp();
}

// From no row chosen, the keys that move the selection choose the row they reach and
// look it up.
TEST_F(ValuesWindow, KeysThatMoveTheSelectionLookUpTheRowTheyReach) {
  ASSERT_EQ(values->list1()->count(), 6);
  quilbo::test::moveFocusToList(values->text(3), values->list1(), Qt::TabFocusReason);
  const struct {
    Qt::Key key;
    int row;
    const char* energy;
  } steps[] = {{Qt::Key_Down, 0, "1.000E-03"}, {Qt::Key_Down, 1, "7.112E-03"},
               {Qt::Key_End, 5, "1.000E+02"},  {Qt::Key_Up, 4, "1.000E+01"},
               {Qt::Key_Home, 0, "1.000E-03"}};
  for (const auto& step : steps) {
    SCOPED_TRACE(step.energy);
    QTest::keyClick(values->list1(), step.key);
    EXPECT_EQ(values->list1()->currentRow(), step.row);
    EXPECT_TRUE(values->list1()->item(step.row)->isSelected());
    EXPECT_EQ(values->text(3)->text(), step.energy);
    EXPECT_TRUE(graph()->lineVisible(1));
  }
}

// --- A tabulated energy typed ----------------------------------------------------------

// The supplied iron and water built from the supplied hydrogen and oxygen by the compound
// builder: typing a tabulated energy shows that line of the file (the line below an edge
// at an edge energy), whatever the line below it holds, and the five partial boxes add up
// to the total box.
class TabulatedEnergies : public quilbo::test::ViewerTest {
 protected:
  void SetUp() override {
    ViewerTest::SetUp();
    namespace fs = std::filesystem;
    for (const char* name : {"26_Fe.ele", "01_H.ele", "08_O.ele"}) {
      fs::copy_file(fs::path(QUILBO_SOURCE_DIR) / "data/ele" / name, fs::path(folder.path()) / "ele" / name,
                    fs::copy_options::overwrite_existing);
    }
    quilbo::xsec_builders::BuildRequest water;
    water.fileName = "H2O";
    water.materialName = "Water";
    water.densityText = "1.0";
    water.elements.elementCount = 2;
    water.elements.elementFile[1] = "01_H.ele";
    water.elements.elementAmount[1] = 2;
    water.elements.elementFile[2] = "08_O.ele";
    water.elements.elementAmount[2] = 1;
    const quilbo::xsec_builders::BuildOutcome built = quilbo::xsec_builders::CompoundBuilder::build(water);
    ASSERT_TRUE(built.saved()) << built.message.shownText();
    ASSERT_EQ(built.dataPath, "mix/H2O.mix3");
    main = startViewer();
  }

  void draw(const char* list, const QString& file) {
    ASSERT_TRUE(clickRow(main->findChild<FileList*>(list), file));
    QTest::mouseClick(main->findChild<QPushButton*>(kMainOk), Qt::LeftButton);
    ASSERT_TRUE(boxes.shown().empty()) << boxes.messageTexts().join("|").toStdString();
    values = Module1::form10();
    ASSERT_TRUE(values->isVisible());
  }

  // The point lines of a data file, each as its six fields.
  std::vector<QStringList> pointLines(const std::string& path) const {
    const QStringList lines = QString::fromStdString(folder.read(path)).split("\r\n");
    std::vector<QStringList> points;
    for (int i = 3; i < 3 + lines.value(2).toInt(); ++i) points.push_back(lines[i].split(' ', Qt::SkipEmptyParts));
    return points;
  }

  // The energy box and the five partial boxes after typing `energy` and Enter.
  QStringList shownAt(const QString& energy) {
    QLineEdit* edit = values->text(3);
    edit->setText(energy);
    QTest::keyClick(edit, Qt::Key_Return);
    QStringList shown{values->text(3)->text()};
    for (int k = 5; k <= 9; ++k) shown << values->text(k)->text();
    return shown;
  }

  // The five partial boxes add up to the total box within the rounding of all six.
  void expectBoxesAddUp(const std::string& where) const {
    double sum = 0;
    double rounding = 0;
    const auto halfUnit = [](double v) { return v > 0 ? 0.5e-3 * std::pow(10.0, std::floor(std::log10(v))) : 0.0; };
    for (int k = 5; k <= 9; ++k) {
      const double v = values->text(k)->text().toDouble();
      sum += v;
      rounding += halfUnit(v);
    }
    const double total = values->text(4)->text().toDouble();
    rounding += halfUnit(total);
    EXPECT_LE(std::fabs(sum - total), rounding) << where << ": " << sum << " against " << total;
  }

  // Every tabulated energy of the file at `path`, drawn, typed in turn. Returns the number
  // of edge energies met.
  int expectEveryTabulatedEnergyShowsItsLine(const std::string& path) {
    const std::vector<QStringList> lines = pointLines(path);
    EXPECT_GT(lines.size(), 40u) << path;
    int edges = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const bool edge = i > 0 && lines[i][0] == lines[i - 1][0];
      if (edge) ++edges;
      const std::string where = path + " at " + lines[i][0].toStdString();
      EXPECT_EQ(shownAt(lines[i][0]), edge ? lines[i - 1] : lines[i]) << where;
      EXPECT_TRUE(boxes.shown().empty()) << where;
      expectBoxesAddUp(where);
    }
    return edges;
  }

  quilbo::xsec_viewer::Form1* main = nullptr;
  Form10* values = nullptr;
};

TEST_F(TabulatedEnergies, IronShowsEachLineAtItsEnergy) {
  draw("File1", "26_Fe.ele");
  EXPECT_GT(expectEveryTabulatedEnergyShowsItsLine("ele/26_Fe.ele"), 0);
  // Pair production in the nuclear field from its first line above 0 on, 0 strictly
  // inside the bracket below that line.
  EXPECT_EQ(shownAt("1.25")[4], "7.031E-05");
  EXPECT_EQ(values->text(4)->text(), "5.350E-02");
  EXPECT_EQ(shownAt("1.1")[4], "0.000E+00");
}

TEST_F(TabulatedEnergies, WaterBuiltFromHydrogenAndOxygenShowsItsPairProduction) {
  draw("File2", "H2O.mix3");
  ASSERT_TRUE(values->windowTitle().startsWith(" Water ")) << values->windowTitle().toStdString();
  expectEveryTabulatedEnergyShowsItsLine("mix/H2O.mix3");
  // The first lines above the thresholds: nuclear field at 1.25 MeV, electron field at
  // 3 MeV, as the built file holds them.
  EXPECT_EQ(shownAt("1.25").mid(4), (QStringList{"1.777E-05", "0.000E+00"}));
  EXPECT_EQ(shownAt("3")[5], "1.349E-05");
  // Strictly inside the bracket from 2.044 MeV, where it is 0, pair production in the
  // electron field is 0.
  EXPECT_EQ(shownAt("2.5")[5], "0.000E+00");
}

}  // namespace
