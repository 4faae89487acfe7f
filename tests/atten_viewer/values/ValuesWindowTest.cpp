/*
 * Drives the attenuation viewer's values window through real Qt clicks and key presses, and checks
 * its four boxes, the ratio box on the chart window and the chart's cursor lines. The ValuesWindow
 * fixture loads the iron-like element file, takes the values window and clears the recorded
 * message boxes, so each test sees only the boxes its own typing, row picks or button presses
 * raise. Expected looked-up values are computed independently here, by straight-line interpolation
 * on log-log axes between neighbouring points, and formatted with the same masks the window uses.
 * TabulatedEnergies instead copies the shipped data files, builds water with the mixture builder,
 * and types every tabulated energy of a file.
 */
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <cmath>
#include <filesystem>

#include "support/AttenViewerControls.h"
#include "atten_viewer/Form2.h"
#include "gui/LineShape.h"
#include "gui/TypedNumber.h"
#include "atten_viewer/Form5.h"
#include "atten_viewer/Form7.h"
#include "atten_viewer/Form8.h"
#include "atten_viewer/values/ValuesFixture.h"
#include "core/atten/CoefficientFixture.h"
#include "support/ListFocus.h"

using quilbo::gui::ModalBoxes;
using quilbo::atten_viewer::Form7;
using quilbo::atten_viewer::Module1;
using quilbo::text::formatNumber;
using namespace quilbo::test::atten_controls;

namespace {

// Value at e on the straight log-log line through (e0, c0) and (e1, c1); the exponent is the slope
// ln(c1/c0)/ln(e1/e0). Example: between 0.1 → 0.3717 and 1 → 0.05995 the slope is about -0.792, so
// e = 0.5 gives 0.3717·5^-0.792 ≈ 0.1039. Coefficients of zero or below make the logarithm
// undefined.
double powerLaw(double e0, double c0, double e1, double c1, double e) {
  return c0 * std::pow(e / e0, std::log(c1 / c0) / std::log(e1 / e0));
}

// SetUp order matters: the base writes the data files and starts the viewer, the load presses "OK"
// on the iron file, which must leave the values window visible, and only then are the recorded
// boxes cleared.
class ValuesWindow : public quilbo::test::ValuesTest {
 protected:
  void SetUp() override {
    ValuesTest::SetUp();
    load("File1", "26_Fe.mut");
    values = Module1::form7();
    ASSERT_TRUE(values->isVisible());
    boxes.clear();
  }

  // Box numbers run 3 to 6 as the window's own text(k) indexes them; the Return key is what starts
  // the look-up, so setting the text alone changes nothing.
  void enter(int box, const QString& typed) {
    QLineEdit* t = values->text(box);
    t->setText(typed);
    QTest::keyClick(t, Qt::Key_Return);
  }

  QString box(int k) const { return values->text(k)->text(); }
  // The ratio is shown on the chart window, not on the values window.
  QString ratioBox() const { return Module1::form2()->text1()->text(); }

  // No row chosen and nothing looked up: the boxes as "OK" left them, no cursor line on
  // either chart, no ratio.
  void expectNothingLookedUp() const {
    quilbo::test::expectNoRowChosen(values->list1());
    for (int k = 3; k <= 6; ++k) {
      EXPECT_TRUE(box(k).isEmpty()) << "Text" << k << " " << box(k).toStdString();
    }
    for (int k = 1; k <= 5; ++k) EXPECT_FALSE(Module1::form2()->lineVisible(k)) << "Line" << k;
    EXPECT_TRUE(ratioBox().isEmpty()) << ratioBox().toStdString();
  }

  Form7* values = nullptr;
};

// The list holds one line per point of ironPoints, both edge points included; row 2 is the upper
// edge point, and the title joins the file's name line and its density.
TEST_F(ValuesWindow, ListShowsDataLinesAndTitle) {
  ASSERT_EQ(values->list1()->count(), 6);
  EXPECT_EQ(values->list1()->item(2)->text(), "7.11200E-03  4.075E+02  3.660E+02  3.658E+02");
  EXPECT_EQ(values->windowTitle(), " Iron  Fe  Density = 7.874 [g/cm3]");
}

// Row 2 holds the values above the edge. The energy box shows four mantissa decimals, the others
// three; the ratio is absorption over transfer, 365.8/366.0 ≈ 0.99945, shown as "0.999".
TEST_F(ValuesWindow, ListPickShowsPointValuesAndRatio) {
  values->list1()->setCurrentRow(2);  // the line above the edge
  EXPECT_EQ(box(3), "7.1120E-03");
  EXPECT_EQ(box(4), "4.075E+02");
  EXPECT_EQ(box(6), "3.660E+02");
  EXPECT_EQ(box(5), "3.658E+02");
  EXPECT_EQ(ratioBox(), "0.999");
}

// 0.5 MeV lies between the 0.1 MeV and 1 MeV points, so every coefficient comes from that pair;
// the blanks around the typed number are accepted, and no box is raised.
TEST_F(ValuesWindow, ForwardLookUpInterpolatesOnLogLogScale) {
  enter(3, " 0.5 ");
  EXPECT_EQ(box(3), "5.0000E-01");
  const double mu = powerLaw(0.1, 0.3717, 1, 0.05995, 0.5);
  const double tr = powerLaw(0.1, 0.2, 1, 0.0265, 0.5);
  const double en = powerLaw(0.1, 0.19, 1, 0.0262, 0.5);
  EXPECT_EQ(box(4), QString::fromStdString(formatNumber(mu, "0.000E+00")));
  EXPECT_EQ(box(6), QString::fromStdString(formatNumber(tr, "0.000E+00")));
  EXPECT_EQ(box(5), QString::fromStdString(formatNumber(en, "0.000E+00")));
  EXPECT_EQ(ratioBox(), QString::fromStdString(formatNumber(en / tr, "0.000")));
  EXPECT_TRUE(boxes.shown().empty());
}

// Each cursor line at its own coefficient's value: x = ln E + 6.909, y = ln v + 6.909.
void expectCursorLines(double energyMeV, double mu, double tr, double en) {
  quilbo::atten_viewer::Form2* graph = Module1::form2();
  // ln E + 6.909 puts 1 keV (E = 0.001) at about 0.001 on the x axis.
  const float x = static_cast<float>(std::log(energyMeV) + 6.909);
  for (int k : {1, 5}) {
    EXPECT_FLOAT_EQ(graph->line(k)->x1(), x) << k;
    EXPECT_FLOAT_EQ(graph->line(k)->x2(), x) << k;
  }
  EXPECT_FLOAT_EQ(graph->line(2)->y1(), static_cast<float>(std::log(mu) + 6.909));
  EXPECT_FLOAT_EQ(graph->line(4)->y2(), static_cast<float>(std::log(tr) + 6.909));
  EXPECT_FLOAT_EQ(graph->line(3)->y1(), static_cast<float>(std::log(en) + 6.909));
  for (int k = 1; k <= 5; ++k) EXPECT_TRUE(graph->lineVisible(k)) << k;
}

// Row 3 is the 0.1 MeV point, so the lines first sit on its tabulated values, then move with each
// typed look-up.
TEST_F(ValuesWindow, LookUpsAndPicksMoveTheCursorLines) {
  values->list1()->setCurrentRow(3);
  expectCursorLines(0.1, 0.3717, 0.2, 0.19);
  enter(3, "0.5");
  expectCursorLines(0.5, powerLaw(0.1, 0.3717, 1, 0.05995, 0.5), powerLaw(0.1, 0.2, 1, 0.0265, 0.5),
                    powerLaw(0.1, 0.19, 1, 0.0262, 0.5));
  enter(6, "0.1");  // the typed transfer value marks its own line
  // Inverse of powerLaw on the transfer pair 0.2 and 0.0265: ln e = ln 0.1 + ln 10 · (ln 0.2 − ln
  // 0.1)/(ln 0.2 − ln 0.0265) ≈ -2.3026 + 0.790, so e ≈ 0.220 MeV; the other coefficients are then
  // interpolated forward at that e.
  const double e = std::exp(std::log(0.1) - (std::log(0.1) - std::log(1.0)) *
                                                (std::log(0.2) - std::log(0.1)) /
                                                (std::log(0.2) - std::log(0.0265)));
  expectCursorLines(e, powerLaw(0.1, 0.3717, 1, 0.05995, e), 0.1,
                    powerLaw(0.1, 0.19, 1, 0.0262, e));
}

TEST_F(ValuesWindow, ChartReadOutSelectsTheRowAndShowsItsValues) {
  // The x coordinate is the chart position of 0.1 MeV; the y value plays no part in which row is
  // chosen here.
  Module1::form2()->Form2_Picture1_MouseMove(static_cast<float>(std::log(0.1) + 6.909), 5.0f);
  EXPECT_EQ(values->list1()->currentRow(), 3);
  EXPECT_EQ(box(3), "1.0000E-01");
  EXPECT_EQ(box(4), "3.717E-01");
  // 0.19/0.2 = 0.95.
  EXPECT_EQ(ratioBox(), "0.950");  // rewritten through the list pick's own mask
}

// At the end points the values are the tabulated ones. At 7.112e-3 two points share the energy and
// the lower pair (55.0, 52.0, 51.9) is shown, so the ratio is 51.9/52.0 ≈ 0.998.
TEST_F(ValuesWindow, ForwardLookUpAtLimitsAndEdge) {
  enter(3, "0.001");
  EXPECT_EQ(box(4), "9.085E+03");
  EXPECT_EQ(box(5), "9.052E+03");
  enter(3, "20");
  EXPECT_EQ(box(3), "2.0000E+01");
  EXPECT_EQ(box(4), "3.410E-02");
  enter(3, "7.112e-3");  // the edge energy: the values below the edge
  EXPECT_EQ(box(4), "5.500E+01");
  EXPECT_EQ(box(6), "5.200E+01");
  EXPECT_EQ(ratioBox(), "0.998");
}

// Above 20 MeV, below 1 keV, empty and non-numeric text all raise the same box; only the energy
// box is emptied, and the attenuation from the earlier 0.5 look-up stays.
TEST_F(ValuesWindow, ForwardLookUpOutOfRangeEmptiesEnergyBoxOnly) {
  enter(3, "0.5");
  const QString attenuation = box(4);
  for (const char* typed : {"20.01", "0.0009", "", "abc"}) {
    boxes.clear();
    enter(3, typed);
    ASSERT_EQ(boxes.shown().size(), 1u) << typed;
    EXPECT_EQ(boxes.shown()[0].text, "This energy is out of range.");
    EXPECT_EQ(boxes.shown()[0].icon, ModalBoxes::Icon::Exclamation);
    EXPECT_EQ(box(3), "");
    EXPECT_EQ(box(4), attenuation);
  }
}

// A number typed with a decimal comma is refused with a box that asks for a point, before
// anything is looked up: the other boxes, the ratio and the cursor lines keep what the row
// pick gave.
struct CommaTyped {
  // Used as the test's name suffix by the instantiation below.
  const char* label;
  int box;  // 3 energy, 4 attenuation, 5 absorption, 6 transfer
  const char* typed;
};

class CommaInLookUpBoxes : public ValuesWindow, public ::testing::WithParamInterface<CommaTyped> {};

// Picking row 3 first fills every box, the ratio and the lines with known values, so any look-up
// caused by the comma text would show as a change.
TEST_P(CommaInLookUpBoxes, AsksForAPointAndLooksNothingUp) {
  values->list1()->setCurrentRow(3);
  QStringList before;
  for (int k = 3; k <= 6; ++k) before << box(k);
  const QString ratio = ratioBox();
  const float line1 = Module1::form2()->line(1)->x1();
  const float line2 = Module1::form2()->line(2)->y1();
  enter(GetParam().box, GetParam().typed);
  ASSERT_EQ(boxes.shown().size(), 1u);
  EXPECT_EQ(boxes.shown()[0].text, quilbo::gui::kDecimalCommaMessage);
  EXPECT_EQ(boxes.shown()[0].icon, ModalBoxes::Icon::Exclamation);
  // Only the typed box differs from the row pick: it keeps the comma text instead of being
  // emptied.
  before[GetParam().box - 3] = GetParam().typed;  // the typed text stays for mending
  QStringList after;
  for (int k = 3; k <= 6; ++k) after << box(k);
  EXPECT_EQ(after, before);
  EXPECT_EQ(ratioBox(), ratio);
  EXPECT_EQ(Module1::form2()->line(1)->x1(), line1);
  EXPECT_EQ(Module1::form2()->line(2)->y1(), line2);
}

INSTANTIATE_TEST_SUITE_P(Boxes, CommaInLookUpBoxes,
                         ::testing::Values(CommaTyped{"EnergyReadShort", 3, "0,5"},
                                           CommaTyped{"EnergyWithBlanks", 3, " 1 , 5 "},
                                           CommaTyped{"AttenuationReadAsZero", 4, "0,1"},
                                           CommaTyped{"AbsorptionReadShort", 5, "1,5"},
                                           CommaTyped{"TransferWithoutLeadingZero", 6, ",1"}),
                         [](const auto& info) { return std::string(info.param.label); });

// 9085 is the attenuation at the first point and the largest in the file, so the inverse look-up
// lands on 1 keV exactly, and the other boxes show that point's values.
TEST_F(ValuesWindow, InverseOnAttenuationOfFirstPointGivesLowestEnergy) {
  enter(4, "9085");
  EXPECT_TRUE(boxes.shown().empty());
  EXPECT_EQ(box(3), "1.0000E-03");
  EXPECT_EQ(box(4), "9.085E+03");
  EXPECT_EQ(box(6), "9.052E+03");
}

TEST_F(ValuesWindow, InverseOnAbsorptionAndTransferShowFiveDecimals) {
  enter(5, "0.1");
  // Inverse on the absorption pair 0.19 and 0.0262 gives ln e ≈ -2.3026 + 2.3026·0.324, so e ≈
  // 0.211 MeV; an energy found this way is shown with five mantissa decimals, one more than a
  // typed energy.
  const double e = std::exp(std::log(0.1) - (std::log(0.1) - std::log(1.0)) *
                                                (std::log(0.19) - std::log(0.1)) /
                                                (std::log(0.19) - std::log(0.0262)));
  EXPECT_EQ(box(3), QString::fromStdString(formatNumber(e, "0.00000E+00")));
  EXPECT_EQ(box(5), "1.000E-01");
  const double tr = powerLaw(0.1, 0.2, 1, 0.0265, e);
  EXPECT_EQ(box(6), QString::fromStdString(formatNumber(tr, "0.000E+00")));
  EXPECT_EQ(ratioBox(), QString::fromStdString(formatNumber(0.1 / tr, "0.000")));

  enter(6, "0.1");
  const double e6 = std::exp(std::log(0.1) - (std::log(0.1) - std::log(1.0)) *
                                                 (std::log(0.2) - std::log(0.1)) /
                                                 (std::log(0.2) - std::log(0.0265)));
  EXPECT_EQ(box(3), QString::fromStdString(formatNumber(e6, "0.00000E+00")));
  EXPECT_EQ(box(6), "1.000E-01");
}

// 9999 lies above the largest transfer value, 9052 at 1 keV, so the typed box is emptied while the
// energy box keeps the earlier look-up.
TEST_F(ValuesWindow, InverseOutsideExtremesEmptiesTypedBoxOnly) {
  enter(3, "0.5");
  const QString energy = box(3);
  enter(6, "9999");
  ASSERT_EQ(boxes.shown().size(), 1u);
  EXPECT_EQ(boxes.shown()[0].text, "This value is out of range.");
  EXPECT_EQ(box(6), "");
  EXPECT_EQ(box(3), energy);
  boxes.clear();
  enter(4, "");  // no number reads as 0, below every minimum
  ASSERT_EQ(boxes.shown().size(), 1u);
  EXPECT_EQ(boxes.shown()[0].text, "This value is out of range.");
}

TEST_F(ValuesWindow, InverseBelowLowestEnergyIsCalculationError) {
  // An edge just above 1 keV: the largest value is not at point 1.
  folder.write("mu_mix/Edge.muc3",
               quilbo::test::coefficientFile("Edge", 1, {{0.001, 100, 90, 80},
                                                         {0.0012, 80, 70, 60},
                                                         {0.0012, 900, 800, 700},
                                                         {20, 0.02, 0.01, 0.01}},
                                             {{26, 1}}));
  // The file is written after the viewer has read its folder, so the mixture list must be
  // refreshed before the load can click it.
  main->refreshMixtureList();
  load("File2", "Edge.muc3");
  enter(3, "0.5");
  const QString energy = box(3);
  boxes.clear();
  // 500 lies under the file's largest attenuation, 900, so it is not out of range, yet on the
  // first segment, which starts at 100 at 1 keV, it could only be reached below the lowest energy;
  // that case raises "Calculation error" and empties the typed box.
  enter(4, "500");
  ASSERT_EQ(boxes.shown().size(), 1u);
  EXPECT_EQ(boxes.shown()[0].text, "Calculation error");
  EXPECT_EQ(boxes.shown()[0].icon, ModalBoxes::Icon::Exclamation);
  EXPECT_EQ(box(4), "");
  EXPECT_EQ(box(3), energy);
}

// Each button is paired with the box it focuses; the row with index focus − 3 is picked first so
// the boxes are full before the click, which the assertion on box 4 checks.
TEST_F(ValuesWindow, ArrowButtonsEmptyAllBoxesAndFocusTheirRow) {
  const struct {
    const char* button;
    int focus;
  } cases[] = {{kValuesEnergy, 3},
               {kValuesAttenuation, 4},
               {kValuesTransfer, 6},
               {kValuesAbsorption, 5}};
  for (const auto& c : cases) {
    values->list1()->setCurrentRow(c.focus - 3);
    ASSERT_FALSE(box(4).isEmpty());
    QTest::mouseClick(values->findChild<QPushButton*>(c.button), Qt::LeftButton);
    for (int k = 3; k <= 6; ++k) EXPECT_EQ(box(k), "") << c.button;
    EXPECT_EQ(values->focusWidget(), values->text(c.focus)) << c.button;
    EXPECT_EQ(values->list1()->currentRow(), c.focus - 3);  // the selection stays
  }
}

TEST_F(ValuesWindow, EqualIntervalButtonResetsTheWindow) {
  quilbo::atten_viewer::Form5* f5 = Module1::form5();
  // Form5 takes its title from the values window.
  QTest::mouseClick(values->command5(), Qt::LeftButton);
  ASSERT_TRUE(f5->isVisible());
  EXPECT_EQ(f5->windowTitle(), values->windowTitle());
  // Changing the entries and the option and pressing the table "OK" leaves state behind, which
  // reopening must discard.
  f5->text(1)->setText("2");
  f5->text(4)->setText("100");
  f5->findChild<QRadioButton*>("Option2")->setChecked(true);
  QTest::mouseClick(f5->findChild<QPushButton*>(kTableOk), Qt::LeftButton);
  f5->hide();
  QTest::mouseClick(values->command5(), Qt::LeftButton);
  // Reopening brings back the same start values, a disabled third box, the first option checked,
  // and only "OK" enabled among the four buttons.
  EXPECT_EQ(f5->text(1)->text(), "0.5");
  EXPECT_EQ(f5->text(2)->text(), "");
  EXPECT_EQ(f5->text(3)->text(), "1.0");
  EXPECT_EQ(f5->text(4)->text(), "500.0");
  EXPECT_FALSE(f5->text(3)->isEnabled());
  EXPECT_TRUE(f5->findChild<QRadioButton*>("Option1")->isChecked());
  for (const char* b : {kTableSave, kTableCheck, kTableCalculate}) {
    EXPECT_FALSE(f5->findChild<QPushButton*>(b)->isEnabled()) << b;
  }
  EXPECT_TRUE(f5->findChild<QPushButton*>(kTableOk)->isEnabled());
}

TEST_F(ValuesWindow, CsvButtonOpensTheDialogWithEmptyName) {
  quilbo::atten_viewer::Form8* f8 = Module1::form8();
  // A name left from an earlier use must be cleared when the dialog is opened.
  f8->text1()->setText("old");
  QTest::mouseClick(values->findChild<QPushButton*>(kValuesCsv), Qt::LeftButton);
  EXPECT_TRUE(f8->isVisible());
  EXPECT_EQ(f8->text1()->text(), "");
  EXPECT_EQ(f8->windowTitle(), "Save  in the CSV format");
}

// --- Only the user chooses a row ------------------------------------------------------

class ListTakingTheFocus : public ValuesWindow,
                           public ::testing::WithParamInterface<quilbo::test::FocusCase> {};

// However the focus reaches the list (each reason in kListFocusCases), no row is chosen and
// nothing is looked up; only the click on row 3 fills the boxes, the ratio (0.19/0.2 = "0.950")
// and all five lines.
TEST_P(ListTakingTheFocus, LooksNothingUpUntilARowIsClicked) {
  ASSERT_EQ(values->list1()->count(), 6);
  quilbo::test::moveFocusToList(values->text(3), values->list1(), GetParam().reason);
  expectNothingLookedUp();
  ASSERT_TRUE(clickRow(values->list1(), values->list1()->item(3)->text()));
  EXPECT_EQ(box(3), "1.0000E-01");
  EXPECT_EQ(ratioBox(), "0.950");
  for (int k = 1; k <= 5; ++k) EXPECT_TRUE(Module1::form2()->lineVisible(k)) << k;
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
  ASSERT_EQ(box(3), "7.1120E-03");
  // The main window is made active so the load's clicks go to it; reloading the same file refills
  // the list with no row chosen.
  main->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(main));
  load("File1", "26_Fe.mut");
  values->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(values));
  EXPECT_EQ(QApplication::focusWidget(), values->list1());
  expectNothingLookedUp();
}

// From no row chosen, the keys that move the selection choose the row they reach and
// look it up.
TEST_F(ValuesWindow, KeysThatMoveTheSelectionLookUpTheRowTheyReach) {
  // Tab focus leaves no row chosen. The first Down then goes to row 0, and the second to row 1,
  // the lower point at the edge energy.
  ASSERT_EQ(values->list1()->count(), 6);
  quilbo::test::moveFocusToList(values->text(3), values->list1(), Qt::TabFocusReason);
  const struct {
    Qt::Key key;
    int row;
    const char* energy;
  } steps[] = {{Qt::Key_Down, 0, "1.0000E-03"}, {Qt::Key_Down, 1, "7.1120E-03"},
               {Qt::Key_End, 5, "2.0000E+01"},  {Qt::Key_Up, 4, "1.0000E+00"},
               {Qt::Key_Home, 0, "1.0000E-03"}};
  for (const auto& step : steps) {
    SCOPED_TRACE(step.energy);
    QTest::keyClick(values->list1(), step.key);
    EXPECT_EQ(values->list1()->currentRow(), step.row);
    EXPECT_TRUE(values->list1()->item(step.row)->isSelected());
    EXPECT_EQ(box(3), step.energy);
    EXPECT_TRUE(Module1::form2()->lineVisible(1));
  }
}

// --- A tabulated energy typed ----------------------------------------------------------

// The supplied iron and water built from the supplied hydrogen and oxygen by the mixture
// builder: typing a tabulated energy shows that row of the file (the row below an edge at
// an edge energy) and their ratio.
class TabulatedEnergies : public quilbo::test::ValuesTest {
 protected:
  // The shipped data files replace the fixture's oxygen and iron, hence the overwrite; water is
  // built from 11.19 hydrogen and 88.81 oxygen, and it must be saved at the asserted path before
  // the mixture list is refreshed to show it.
  void SetUp() override {
    ValuesTest::SetUp();
    namespace fs = std::filesystem;
    for (const char* name : {"26_Fe.mut", "01_H.mut", "08_O.mut"}) {
      fs::copy_file(fs::path(QUILBO_SOURCE_DIR) / "data/mu_ele" / name, fs::path(folder.path()) / "mu_ele" / name,
                    fs::copy_options::overwrite_existing);
    }
    const quilbo::atten::MixtureOutcome built = quilbo::atten::CoefficientMixtureBuilder::build(
        quilbo::test::mixtureRequest("H2O", {{"01_H.mut", 11.19}, {"08_O.mut", 88.81}}, "Water"));
    ASSERT_TRUE(built.saved()) << built.message.shownText();
    ASSERT_EQ(built.dataPath, "mu_mix/H2O.muc3");
    main->refreshMixtureList();
  }

  // Draws `file` of the element list (File1) or the mixture list (File2), then types each
  // of its tabulated energies in turn. Returns the number of edge energies met.
  int expectEveryTabulatedEnergyShowsItsRow(const char* list, const QString& file, const std::string& path) {
    // The file's lines are read back as written: index 1 is the point count, 2 the density, and
    // the points start at index 3.
    load(list, file);
    Form7* values = Module1::form7();
    EXPECT_TRUE(values->isVisible());
    EXPECT_TRUE(boxes.shown().empty()) << boxes.messageTexts().join("|").toStdString();
    const QStringList lines = QString::fromStdString(folder.read(path)).split("\r\n");
    const int count = lines.value(1).toInt();
    // More than 30 points shows that the real files were read, not the fixture's short ones.
    EXPECT_GT(count, 30) << path;
    int edges = 0;
    for (int i = 3; i < 3 + count; ++i) {
      const QStringList row = lines[i].split(' ', Qt::SkipEmptyParts);
      // A line whose energy text begins the previous line is the upper point of an edge; at that
      // energy the values of the line before, below the edge, are expected instead.
      const bool edge = i > 3 && lines[i - 1].startsWith(row[0] + ' ');
      if (edge) ++edges;
      const QStringList shown = edge ? lines[i - 1].split(' ', Qt::SkipEmptyParts) : row;
      const std::string where = path + " at " + row[0].toStdString();
      QLineEdit* t = values->text(3);
      t->setText(row[0]);
      QTest::keyClick(t, Qt::Key_Return);
      EXPECT_TRUE(boxes.shown().empty()) << where;
      // A typed energy is shown with four mantissa decimals, whatever form it had in the file.
      EXPECT_EQ(values->text(3)->text(), QString::fromStdString(formatNumber(row[0].toDouble(), "0.0000E+00")))
          << where;
      // Text4 attenuation, Text6 transfer, Text5 absorption, in the file's column order.
      EXPECT_EQ((QStringList{values->text(4)->text(), values->text(6)->text(), values->text(5)->text()}),
                shown.mid(1))
          << where;
      // The expected ratio is absorption over transfer of the expected row.
      EXPECT_EQ(Module1::form2()->text1()->text(),
                QString::fromStdString(formatNumber(shown[3].toDouble() / shown[2].toDouble(), "0.000")))
          << where;
    }
    return edges;
  }
};

TEST_F(TabulatedEnergies, IronShowsEachRowAtItsEnergy) {
  // Iron's data must contain at least one edge, so the edge branch above is exercised.
  EXPECT_GT(expectEveryTabulatedEnergyShowsItsRow("File1", "26_Fe.mut", "mu_ele/26_Fe.mut"), 0);
}

TEST_F(TabulatedEnergies, BuiltWaterShowsEachRowAtItsEnergy) {
  expectEveryTabulatedEnergyShowsItsRow("File2", "H2O.muc3", "mu_mix/H2O.muc3");
}

}  // namespace
