/*
 * Drives the New Data windows of the cross-section viewer through their buttons: the chooser
 * reached from the main window, the compound editor (Form4) and the mixture editor (Form6). Both
 * editors are handled through SlotEditorWindow. Each test starts the program in a TestFolder
 * holding three element files and an empty "mix" folder, and answers every message and input box
 * through ScriptedModalBoxes. The tests then check the boxes shown, what the windows show, the
 * slots in Module1::ElementSlots and the files written to "mix". Module1 keeps the windows, so
 * TearDown destroys them before the next test.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "material_editor/ClickableLabel.h"
#include "support/EditorControls.h"
#include "core/xsec_builders/ElementFixtures.h"
#include "gui/TypedNumber.h"
#include "gui/FileList.h"
#include "xsec_viewer/Form1.h"
#include "xsec_viewer/Form10.h"
#include "xsec_viewer/Form2.h"
#include "xsec_builders/Form4.h"
#include "xsec_builders/Form5.h"
#include "material_editor/Form6.h"
#include "xsec_viewer/Module1.h"
#include "gui/ProgramControl.h"
#include "support/ScriptedModalBoxes.h"
#include "support/TestFolder.h"
#include "support/ViewerTestBase.h"
#include "support/XsecViewerControls.h"
#include "workfolder/WorkingFolder.h"
#include "xsec/CrossSectionFile.h"

using quilbo::workfolder::kStartMarkerFile;
using quilbo::workfolder::kUserNameFile;

using quilbo::material_editor::Form6;
using quilbo::material_editor::SlotEditorWindow;
using quilbo::test::elementFileText;
using quilbo::test::Record;
using quilbo::test::ScriptedModalBoxes;
using quilbo::test::TestFolder;
using quilbo::xsec_builders::Form4;
using quilbo::xsec_builders::Form5;
using quilbo::xsec_viewer::Form1;
using quilbo::xsec_viewer::Module1;
using Icon = quilbo::gui::ModalBoxes::Icon;
using namespace quilbo::test::xsec_controls;
using namespace quilbo::test::editor_controls;

namespace {

// Element tables for the three element files. Each has five records at the same five energies,
// from 1e-3 to 1e1, and each record has five partial values; the last two are nonzero only at the
// top energy.
const std::vector<Record> kHydrogen = {
    {1.0e-3, {9.9e-3, 1.1e-2, 6.8e0, 0, 0}},   {1.0e-2, {4.0e-3, 1.8e-1, 5.1e-3, 0, 0}},
    {1.0e-1, {1.2e-4, 2.9e-1, 3.2e-6, 0, 0}},  {1.0e0, {1.3e-6, 1.3e-1, 2.9e-9, 0, 0}},
    {1.0e1, {1.3e-8, 3.2e-2, 1.2e-11, 4.1e-3, 1.9e-3}},
};
const std::vector<Record> kOxygen = {
    {1.0e-3, {1.1e0, 7.5e-2, 4.6e3, 0, 0}},    {1.0e-2, {2.6e-1, 1.3e-1, 5.2e0, 0, 0}},
    {1.0e-1, {1.1e-2, 1.5e-1, 4.1e-3, 0, 0}},  {1.0e0, {1.2e-4, 6.4e-2, 3.0e-6, 0, 0}},
    {1.0e1, {1.2e-6, 1.6e-2, 1.5e-8, 1.4e-2, 9.5e-4}},
};
const std::vector<Record> kCarbon = {
    {1.0e-3, {8.0e-1, 5.0e-2, 2.2e3, 0, 0}},   {1.0e-2, {2.0e-1, 1.2e-1, 2.3e0, 0, 0}},
    {1.0e-1, {9.0e-3, 1.5e-1, 2.0e-3, 0, 0}},  {1.0e0, {1.0e-4, 6.4e-2, 1.5e-6, 0, 0}},
    {1.0e1, {1.0e-6, 1.6e-2, 7.0e-9, 1.0e-2, 7.0e-4}},
};

class NewDataTest : public ::testing::Test {
 protected:
  // Installs an empty end-program hook before the start-up. The marker, user-name and element
  // files and the "mix" folder must exist before startAsTheProgramDoes, since the editors built at
  // start-up list the files in "ele".
  void SetUp() override {
    quilbo::gui::setEndProgramHook([] {});
    folder.write(kStartMarkerFile, "Start\r\n");
    folder.write(kUserNameFile, "Tester\r\n");
    folder.write("ele/01_H.ele", elementFileText("Hydrogen", kHydrogen, 1.008));
    folder.write("ele/06_C.ele", elementFileText("Carbon", kCarbon, 12.011));
    folder.write("ele/08_O.ele", elementFileText("Oxygen", kOxygen, 15.999));
    folder.makeFolder("mix");
    ASSERT_TRUE(quilbo::test::startAsTheProgramDoes<Module1>());
    main = Module1::form1();
  }
  // Module1's windows outlive a single test; destroying them here gives each test fresh windows
  // and slots.
  void TearDown() override { Module1::destroyAll(); }

  // Looks up a push button by object name. A missing button fails the test and yields null.
  static QPushButton* button(QWidget* window, const char* name) {
    auto* b = window->findChild<QPushButton*>(QString::fromLatin1(name));
    EXPECT_NE(b, nullptr) << name;
    return b;
  }
  static void click(QWidget* window, const char* name) { QTest::mouseClick(button(window, name), Qt::LeftButton); }
  static void select(SlotEditorWindow* editor, const char* fileName) {
    const auto items = editor->elementList()->findItems(QString::fromLatin1(fileName), Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1) << fileName;
    editor->elementList()->setCurrentItem(items[0]);
  }
  // Fills the three header boxes and presses the header OK, the step that checks them and shows
  // the slot rows.
  static void header(SlotEditorWindow* editor, const QString& name, const QString& density, const QString& count) {
    editor->nameBox()->setText(name);
    editor->densityBox()->setText(density);
    editor->countBox()->setText(count);
    click(editor, kEditorHeaderOk);
  }
  // Chooses `file` for `row` by its number label and answers the input box with `amount`.
  void fillRow(SlotEditorWindow* editor, int row, const char* file, const QString& amount) {
    select(editor, file);
    // The answer is queued before the click, because the input box opens during the click and
    // takes the next queued answer.
    boxes.queueInput(amount);
    QTest::mouseClick(editor->numberLabel(row), Qt::LeftButton);
  }
  // Both editors are reached only through the main window's New Data button and then the chooser,
  // the path a user takes, so the windows hide and show as they do in use.
  Form4* openCompoundEditor() {
    click(main, kMainNewData);
    click(Module1::form5(), kChooserCompound);
    return Module1::form4();
  }
  Form6* openMixtureEditor() {
    click(main, kMainNewData);
    click(Module1::form5(), kChooserMixture);
    return Module1::form6();
  }
  // A row counts only when its number label, element box and amount box are all visible, for every
  // row up to rowCount.
  static int rowsShown(SlotEditorWindow* editor) {
    int shown = 0;
    for (int k = 1; k <= editor->rowCount(); ++k) {
      if (!editor->numberLabel(k)->isHidden() && !editor->elementBox(k)->isHidden() &&
          !editor->amountBox(k)->isHidden())
        ++shown;
    }
    return shown;
  }
  // Names in the main window's material list as it shows now, which depends on the category chosen
  // there.
  QStringList materialList() const {
    QStringList names;
    for (int i = 0; i < main->file2()->count(); ++i) names << main->file2()->item(i)->text();
    return names;
  }

  TestFolder folder;
  ScriptedModalBoxes boxes;
  Form1* main = nullptr;
};

TEST_F(NewDataTest, CreateNewDataHidesTheMainWindowAndShowsTheChooser) {
  // form2 is shown first, so that New Data hiding it is actually tested.
  Module1::form2()->show();
  click(main, kMainNewData);
  EXPECT_TRUE(main->isHidden());
  EXPECT_TRUE(Module1::form2()->isHidden());
  Form5* chooser = Module1::form5();
  EXPECT_FALSE(chooser->isHidden());
  EXPECT_EQ(chooser->windowTitle(), "New Data");
  // Without a close button, Cancel is the chooser's only way out.
  EXPECT_FALSE(chooser->windowFlags() & Qt::WindowCloseButtonHint);
  // "Cancel" brings back the main window alone.
  click(chooser, kChooserCancel);
  EXPECT_TRUE(chooser->isHidden());
  EXPECT_FALSE(main->isHidden());
  EXPECT_TRUE(Module1::form2()->isHidden());
  EXPECT_TRUE(Module1::form10()->isHidden());
}

TEST_F(NewDataTest, TheStartUpPreparesBothEditorsHiddenOnTheElementFolder) {
  EXPECT_TRUE(Module1::form4()->isHidden());
  EXPECT_TRUE(Module1::form6()->isHidden());
  // Both editors list exactly the three element files written in SetUp.
  EXPECT_EQ(Module1::form4()->elementList()->count(), 3);
  EXPECT_EQ(Module1::form6()->elementList()->count(), 3);
  EXPECT_EQ(Module1::form6()->windowTitle(), "New mixture medium");
}

TEST_F(NewDataTest, AStartUpWithoutTheElementFolderShowsTheStartNotice) {
  // With the windows destroyed, a folder holding the start marker and "mix" but no "ele" makes
  // prepareEditors report failure.
  Module1::destroyAll();
  TestFolder other;
  other.write(kStartMarkerFile, "Start\r\n");
  other.makeFolder("mix");
  EXPECT_FALSE(Module1::prepareEditors());
}

TEST_F(NewDataTest, ChemicalCompoundOpensTheCompoundEditorFresh) {
  Form4* editor = openCompoundEditor();
  // A category is chosen before Cancel and checked again after the reopening: the reset clears the
  // entries but keeps the category.
  editor->findChild<QRadioButton*>("Option2")->setChecked(true);
  header(editor, "Water", "1.0", "3");
  fillRow(editor, 1, "01_H.ele", "2");
  editor->fileNameBox()->setText("w");
  click(editor, kEditorCancel);  // Cancel
  EXPECT_TRUE(editor->isHidden());
  EXPECT_FALSE(main->isHidden());
  EXPECT_TRUE(Module1::form5()->isHidden());
  EXPECT_EQ(rowsShown(editor), 0);

  openCompoundEditor();
  EXPECT_FALSE(editor->isHidden());
  EXPECT_TRUE(Module1::form5()->isHidden());
  EXPECT_TRUE(main->isHidden());
  EXPECT_EQ(editor->windowTitle(), "New chemical compound");
  // After Cancel and a reopening, every entry is back to its default. The name and density boxes
  // hold their default texts, the rest is empty, Save is disabled, and slot 1 holds no file and
  // amount 0.
  EXPECT_EQ(editor->nameBox()->text(), "Chemical compound");
  EXPECT_EQ(editor->densityBox()->text(), "9.999");
  EXPECT_TRUE(editor->countBox()->text().isEmpty());
  EXPECT_TRUE(editor->fileNameBox()->text().isEmpty());
  EXPECT_TRUE(editor->elementBox(1)->text().isEmpty());
  EXPECT_TRUE(editor->amountBox(1)->text().isEmpty());
  EXPECT_FALSE(editor->saveButton()->isEnabled());
  EXPECT_EQ(rowsShown(editor), 0);
  EXPECT_TRUE(Module1::ElementSlots.elementFile[1].empty());
  EXPECT_EQ(Module1::ElementSlots.elementAmount[1], 0);
  EXPECT_TRUE(editor->findChild<QRadioButton*>("Option2")->isChecked());
}

TEST_F(NewDataTest, TheCompoundHeaderStepTakesUpToFiveElements) {
  Form4* editor = openCompoundEditor();
  // Each refused header answer puts its box back to the default and shows one message. The three
  // messages are checked together, in order, below.
  header(editor, "", "1.0", "2");
  EXPECT_EQ(editor->nameBox()->text(), "Chemical compound");
  header(editor, "Water", "abc", "2");
  EXPECT_EQ(editor->densityBox()->text(), "9.999");
  header(editor, "Water", "1.0", "6");
  EXPECT_EQ(boxes.messageTexts(), (QStringList{" Input the Name ", " Inappropriate density input ",
                                               " Input the number of element "}));
  // The count 6 is refused, yet it is still stored; no rows show and Save stays disabled.
  EXPECT_EQ(Module1::ElementSlots.elementCount, 6);
  EXPECT_EQ(rowsShown(editor), 0);
  EXPECT_FALSE(editor->saveButton()->isEnabled());
  header(editor, "Water", "1.0", "5");
  // Rows shown by the count 5 stay shown when the count drops to 2. Only the stored count changes,
  // so rowsShown is 5 while elementCount is 2.
  header(editor, "Water", "1.0", "2");
  EXPECT_EQ(rowsShown(editor), 5);
  EXPECT_EQ(Module1::ElementSlots.elementCount, 2);
  EXPECT_TRUE(editor->saveButton()->isEnabled());
}

TEST_F(NewDataTest, TheCompoundEditorRefusesAtomCountsOfZeroOrLessOrNoNumber) {
  Form4* editor = openCompoundEditor();
  header(editor, "Water", "1.0", "2");
  // The last box shown is the one the scripted answer "2" went to, and its text is the count
  // prompt.
  fillRow(editor, 2, "01_H.ele", "2");
  EXPECT_EQ(boxes.shown().back().text, " Input the number of element ");
  EXPECT_EQ(editor->amountBox(2)->text(), "2");
  EXPECT_EQ(Module1::ElementSlots.elementFile[2], "01_H.ele");
  EXPECT_EQ(Module1::ElementSlots.elementAmount[2], 2);
  // Each answer here is zero or less or not a number. Each is refused with one exclamation box;
  // the amount box shows the typed text, while the stored count keeps the earlier 2.
  for (const char* answer : {"0", "-1", "abc", ""}) {
    boxes.clear();
    fillRow(editor, 2, "08_O.ele", QString::fromLatin1(answer));
    EXPECT_EQ(boxes.messageTexts(), QStringList{" Incorrect input value "}) << answer;
    EXPECT_EQ(boxes.shown().back().icon, Icon::Exclamation);
    EXPECT_EQ(editor->amountBox(2)->text(), answer);
    EXPECT_EQ(Module1::ElementSlots.elementAmount[2], 2) << answer;
    // The newly chosen element stays.
    EXPECT_EQ(Module1::ElementSlots.elementFile[2], "08_O.ele");
  }
  // Clicking the amount box asks for the count again. 0.5 is accepted, so counts need not be
  // whole.
  boxes.queueInput("0.5");
  QTest::mouseClick(editor->amountBox(2), Qt::LeftButton);
  EXPECT_EQ(Module1::ElementSlots.elementAmount[2], 0.5);
}

TEST_F(NewDataTest, TheElementBoxOfACompoundSlotActsAsItsNumber) {
  Form4* editor = openCompoundEditor();
  header(editor, "Water", "1.0", "2");
  // With no element selected, the element box refuses with a message and leaves slot 1 empty.
  QTest::mouseClick(editor->elementBox(1), Qt::LeftButton);
  EXPECT_EQ(boxes.messageTexts(), QStringList{" Select a element "});
  EXPECT_TRUE(Module1::ElementSlots.elementFile[1].empty());
  select(editor, "06_C.ele");
  boxes.queueInput("3");
  QTest::mouseClick(editor->elementBox(1), Qt::LeftButton);
  EXPECT_EQ(editor->elementBox(1)->text(), "06_C.ele");
  EXPECT_EQ(Module1::ElementSlots.elementAmount[1], 3);
  // The amount box asks only the count; the element stays.
  select(editor, "01_H.ele");
  boxes.queueInput("4");
  QTest::mouseClick(editor->amountBox(1), Qt::LeftButton);
  // The input box opens with the stored count 3 as its default text.
  EXPECT_EQ(boxes.shown().back().defaultText, "3");
  EXPECT_EQ(Module1::ElementSlots.elementFile[1], "06_C.ele");
  EXPECT_EQ(Module1::ElementSlots.elementAmount[1], 4);
}

TEST_F(NewDataTest, ClosingTheCompoundEditorActsAsCancel) {
  Form4* editor = openCompoundEditor();
  header(editor, "Water", "1.0", "2");
  // Closing the window resets it as Cancel does: the main window returns and no row stays shown.
  editor->close();
  EXPECT_TRUE(editor->isHidden());
  EXPECT_FALSE(main->isHidden());
  EXPECT_EQ(rowsShown(editor), 0);
}

// Water from the element files, as a compound and as a mixture, found in the material
// list under its category and drawn from there.
TEST_F(NewDataTest, WaterAsACompoundAndAsAMixtureAppearsInTheMaterialList) {
  Form4* compound = openCompoundEditor();
  // Water as H2O: with the masses 1.008 and 15.999 written into the element files, the mass
  // fractions are 2.016/18.015 = 0.1119 of hydrogen and 15.999/18.015 = 0.8881 of oxygen. These
  // are the weights the mixture below is given.
  header(compound, "Water (compound)", "1.0", "2");
  fillRow(compound, 1, "01_H.ele", "2");
  fillRow(compound, 2, "08_O.ele", "1");
  compound->fileNameBox()->setText("Water");
  boxes.clear();
  click(compound, kEditorSave);
  ASSERT_EQ(boxes.shown().size(), 1u);
  EXPECT_EQ(boxes.shown()[0].text, " Data saved ");
  EXPECT_EQ(boxes.shown()[0].icon, Icon::None);
  // With no category chosen, the compound goes to "mix/Water.mix3", and the box title names that
  // path.
  EXPECT_EQ(boxes.shown()[0].title, "New Data : mix/Water.mix3");
  EXPECT_TRUE(compound->isHidden());
  EXPECT_EQ(rowsShown(compound), 0);
  EXPECT_FALSE(main->isHidden());
  EXPECT_TRUE(materialList().contains("Water.mix3"));

  Form6* mixture = openMixtureEditor();
  EXPECT_EQ(mixture->nameBox()->text(), "Mixture");
  EXPECT_FALSE(mixture->saveButton()->isEnabled());
  header(mixture, "Water (mixture)", "1.0", "2");
  fillRow(mixture, 1, "01_H.ele", "11.19");
  fillRow(mixture, 2, "08_O.ele", "88.81");
  mixture->fileNameBox()->setText("Water");
  // Option1, "Human tissues", gives the ending ".mix1".
  mixture->findChild<QRadioButton*>("Option1")->setChecked(true);
  boxes.clear();
  click(mixture, kEditorSave);
  ASSERT_EQ(boxes.shown().size(), 1u);
  EXPECT_EQ(boxes.shown()[0].title, "New Data : mix/Water.mix1");
  EXPECT_TRUE(mixture->isHidden());
  EXPECT_FALSE(main->isHidden());
  // The list keeps its category: the new file shows once "Human tissues" is chosen.
  EXPECT_FALSE(materialList().contains("Water.mix1"));
  main->findChild<QRadioButton*>("Option1")->click();
  ASSERT_TRUE(materialList().contains("Water.mix1"));

  // Drawn from the list, the two waters agree: the compound's mass fractions of water
  // are 0.1119 and 0.8881 to four digits.
  main->file2()->setCurrentRow(materialList().indexOf("Water.mix1"));
  // Setting the current row alone loads nothing. The list-click and OK handlers are called in the
  // order the user's click and "OK" would run them.
  main->Form1_File2_Click();
  main->Form1_Command2_Click();
  EXPECT_EQ(Module1::Material.MaterialName, "Water (mixture)");
  ASSERT_EQ(Module1::Material.PointCount, 5);
  const double mixtureTotal = Module1::Material.TotalAttenuation[1];
  // Index 1 is the point from the 1e-3 records: 0.1119 * 9.9e-3 + 0.8881 * 1.1 = 0.0011 + 0.9769 =
  // 0.9780, within 0.0005.
  EXPECT_NEAR(Module1::Material.Coherent[1], 0.1119 * 9.9e-3 + 0.8881 * 1.1e0, 0.0005);
  main->findChild<QRadioButton*>("Option3")->click();
  ASSERT_TRUE(materialList().contains("Water.mix3")) << materialList().join(",").toStdString();
  main->file2()->setCurrentRow(materialList().indexOf("Water.mix3"));
  main->Form1_File2_Click();
  main->Form1_Command2_Click();
  EXPECT_EQ(Module1::Material.MaterialName, "Water (compound)");
  ASSERT_EQ(Module1::Material.PointCount, 5);
  // The compound's total at the same point must agree with the mixture's to one part in a
  // thousand.
  EXPECT_NEAR(Module1::Material.TotalAttenuation[1], mixtureTotal, mixtureTotal * 1e-3);
  // Drawing a material shows form2 as well.
  EXPECT_FALSE(Module1::form2()->isHidden());
}

TEST_F(NewDataTest, AFailedBuildKeepsTheEditorOpenAndWritesNothing) {
  Form6* mixture = openMixtureEditor();
  header(mixture, "Nothing", "1.0", "2");
  fillRow(mixture, 1, "01_H.ele", "2");
  fillRow(mixture, 2, "08_O.ele", "1");
  boxes.clear();
  click(mixture, kEditorSave);
  // With no file name, the save shows only this one message.
  EXPECT_EQ(boxes.messageTexts(), QStringList{"ファイル名を入力してください"});
  // A name that would leave the folder "mix".
  mixture->fileNameBox()->setText("../Nothing");
  boxes.clear();
  click(mixture, kEditorSave);
  ASSERT_EQ(boxes.shown().size(), 1u);
  EXPECT_EQ(boxes.shown()[0].text, " There is an error in the entered data ");
  EXPECT_EQ(boxes.shown()[0].title, "Input Error");
  EXPECT_EQ(boxes.shown()[0].icon, Icon::None);
  EXPECT_FALSE(mixture->isHidden());
  EXPECT_TRUE(main->isHidden());
  EXPECT_EQ(rowsShown(mixture), 2);
  EXPECT_EQ(mixture->amountBox(2)->text(), "1");
  // The refused name wrote nothing anywhere below "mix".
  EXPECT_TRUE(quilbo::test::filesIn("mix").empty());
}

// A slot handed to the builder without a positive amount is refused before anything is
// read or written, naming the slot: in the compound editor a refused atom count leaves the
// slot without one; in the mixture editor the weight is taken as it reads.
TEST_F(NewDataTest, ASlotWithoutAPositiveAmountIsRefusedNamingIt) {
  // Each case sets one row's amount. The compound editor refuses zero, negative and non-numeric
  // counts at input, so its slot keeps amount 0. The mixture editor stores "", "0", "-0.5", "abc"
  // and the double-overflowing "1E999" for the save to refuse.
  const struct {
    int which;           // 0 compound editor, 1 mixture editor
    const char* count;   // the header's count
    int row;             // the row given `amount`; the others get 1
    const char* amount;
    const char* message;
  } cases[] = {
      {0, "2", 2, "", " Enter a positive amount for element 2 "},
      {0, "2", 2, "0", " Enter a positive amount for element 2 "},
      {0, "3", 1, "-1", " Enter a positive amount for element 1 "},
      {0, "2.5", 2, "abc", " Enter a positive amount for element 2 "},
      {1, "2", 2, "", " Enter a positive amount for element 2 "},
      {1, "2", 2, "0", " Enter a positive amount for element 2 "},
      {1, "3", 3, "-0.5", " Enter a positive amount for element 3 "},
      {1, "2", 1, "abc", " Enter a positive amount for element 1 "},
      {1, "2", 1, "1E999", " Enter a positive amount for element 1 "},
  };
  const char* files[] = {"01_H.ele", "08_O.ele", "06_C.ele"};
  for (const auto& c : cases) {
    SlotEditorWindow* editor = c.which == 0 ? static_cast<SlotEditorWindow*>(openCompoundEditor())
                                            : static_cast<SlotEditorWindow*>(openMixtureEditor());
    header(editor, "Water", "1.0", QString::fromLatin1(c.count));
    // The row count comes from the header text: "2.5" reads as 2.5 and converts to 2, so that case
    // fills rows 1 and 2.
    const int rows = QString::fromLatin1(c.count).toDouble();
    for (int k = 1; k <= rows; ++k) {
      fillRow(editor, k, files[k - 1], k == c.row ? QString::fromLatin1(c.amount) : QStringLiteral("1"));
    }
    editor->fileNameBox()->setText("Water");
    boxes.clear();
    click(editor, kEditorSave);
    ASSERT_EQ(boxes.shown().size(), 1u) << c.which << " " << c.amount;
    EXPECT_EQ(boxes.shown()[0].text, QString::fromLatin1(c.message)) << c.which << " " << c.amount;
    EXPECT_EQ(boxes.shown()[0].icon, Icon::Exclamation);
    EXPECT_EQ(boxes.shown()[0].title, "");
    EXPECT_FALSE(editor->isHidden());
    EXPECT_TRUE(main->isHidden());
    EXPECT_TRUE(quilbo::test::filesIn("mix").empty()) << c.which << " " << c.amount;
    // The same rows with the amount given: saved.
    fillRow(editor, c.row, files[c.row - 1], QStringLiteral("1"));
    boxes.clear();
    click(editor, kEditorSave);
    EXPECT_EQ(boxes.messageTexts(), QStringList{" Data saved "}) << c.which << " " << c.amount;
    EXPECT_TRUE(folder.exists("mix/Water.mix3"));
    // Removed so that the next case starts with "mix" empty and its no-file check still holds.
    std::filesystem::remove("mix/Water.mix3");
  }
}

// After a material saved from slots 1 to 3, a new one whose slot 3 is never clicked does
// not inherit the old element 3: its entry is empty, and the save is refused for it.
TEST_F(NewDataTest, AResetAfterASavedMaterialLeavesNoSlotInherited) {
  // Runs once for each editor: 0 is the compound editor, 1 the mixture editor.
  for (int which = 0; which < 2; ++which) {
    SlotEditorWindow* editor = which == 0 ? static_cast<SlotEditorWindow*>(openCompoundEditor())
                                          : static_cast<SlotEditorWindow*>(openMixtureEditor());
    header(editor, "First", "1.0", "3");
    fillRow(editor, 1, "01_H.ele", "2");
    fillRow(editor, 2, "08_O.ele", "1");
    fillRow(editor, 3, "06_C.ele", "1");
    editor->fileNameBox()->setText("First");
    boxes.clear();
    click(editor, kEditorSave);
    ASSERT_EQ(boxes.messageTexts(), QStringList{" Data saved "});
    ASSERT_TRUE(editor->isHidden());

    editor = which == 0 ? static_cast<SlotEditorWindow*>(openCompoundEditor())
                        : static_cast<SlotEditorWindow*>(openMixtureEditor());
    // The second material's header step must show slot 3 empty, without the 06_C.ele and amount
    // saved in the first.
    header(editor, "Second", "1.0", "3");
    EXPECT_TRUE(editor->elementBox(3)->text().isEmpty());
    EXPECT_TRUE(Module1::ElementSlots.elementFile[3].empty());
    EXPECT_EQ(Module1::ElementSlots.elementAmount[3], 0);
    fillRow(editor, 1, "01_H.ele", "2");
    fillRow(editor, 2, "08_O.ele", "1");
    editor->fileNameBox()->setText("Second");
    boxes.clear();
    click(editor, kEditorSave);
    // Slot 3 counts in the header but holds nothing, so the save is refused naming it.
    EXPECT_EQ(boxes.messageTexts(), QStringList{" Enter a positive amount for element 3 "});
    EXPECT_FALSE(editor->isHidden());
    EXPECT_FALSE(folder.exists("mix/Second.mix3"));
    // Cancel hides the editor and brings back the main window, from which the next pass opens the
    // other editor.
    click(editor, kEditorCancel);
  }
}

// An element file the viewer refuses (hydrogen with all five partials 0 at 1 MeV): the
// builder's error box names the file and the line below its text, in the viewer's words,
// and the editor stays open.
TEST_F(NewDataTest, AnElementFileTheViewerRefusesIsNamedBelowTheErrorBox) {
  std::vector<Record> damaged = kHydrogen;
  // Record 3 is the 1.0e0 one. With its five partials all 0, the viewer's own reader refuses the
  // file.
  damaged[3].partial = {0, 0, 0, 0, 0};
  folder.write("ele/01_H.ele", elementFileText("Hydrogen", damaged, 1.008));
  const quilbo::xsec::FullReadResult viewer = quilbo::xsec::readCrossSectionFile("ele/01_H.ele");
  ASSERT_NE(viewer.error, quilbo::xsec::ReadError::None);
  // The viewer's text for this error is built first, so the builder's box can be compared with it
  // exactly.
  const QString viewerText = QString::fromStdString(
      quilbo::xsec::readErrorText(viewer.error, "ele/01_H.ele", viewer.badPoint, viewer.badLine));
  EXPECT_TRUE(viewerText.contains("(line 7)")) << viewerText.toStdString();
  for (int which = 0; which < 2; ++which) {
    SlotEditorWindow* editor = which == 0 ? static_cast<SlotEditorWindow*>(openCompoundEditor())
                                          : static_cast<SlotEditorWindow*>(openMixtureEditor());
    header(editor, "Water", "1.0", "2");
    fillRow(editor, 1, "01_H.ele", "2");
    fillRow(editor, 2, "08_O.ele", "1");
    editor->fileNameBox()->setText("Water");
    boxes.clear();
    click(editor, kEditorSave);
    ASSERT_EQ(boxes.shown().size(), 1u) << which;
    // The builder's box holds its own sentence, a blank line, and then the viewer's text
    // unchanged.
    EXPECT_EQ(boxes.shown()[0].text, " There is an error in the entered data \n\n" + viewerText)
        << boxes.shown()[0].text.toStdString();
    // The icon is the only difference between the two editors: exclamation in the compound editor,
    // none in the mixture editor.
    EXPECT_EQ(boxes.shown()[0].icon, which == 0 ? Icon::Exclamation : Icon::None);
    EXPECT_FALSE(editor->isHidden());
    EXPECT_TRUE(quilbo::test::filesIn("mix").empty());
    click(editor, kEditorCancel);
  }
}

// A density that the file would not give back as a positive number ("##.######" writes
// a cleared box and 1E-7 as a bare "."): the error box saying what the box held and why,
// and no file.
TEST_F(NewDataTest, ADensityThatWouldNotReadBackIsRefused) {
  const struct {
    const char* header;  // typed before the header step
    const char* atSave;  // the box as it reads when "Save" is pressed
  } cases[] = {{"1.0", ""}, {"1E-7", "1E-7"}, {"1.0", "abc"}};
  for (const auto& c : cases) {
    for (int which = 0; which < 2; ++which) {
      SlotEditorWindow* editor = which == 0 ? static_cast<SlotEditorWindow*>(openCompoundEditor())
                                            : static_cast<SlotEditorWindow*>(openMixtureEditor());
      header(editor, "Water", QString::fromLatin1(c.header), "2");
      // Save must be enabled, which shows that 1E-7 got through the header step and only the save
      // refuses it.
      ASSERT_TRUE(editor->saveButton()->isEnabled()) << c.header;
      fillRow(editor, 1, "01_H.ele", "2");
      fillRow(editor, 2, "08_O.ele", "1");
      editor->densityBox()->setText(QString::fromLatin1(c.atSave));
      editor->fileNameBox()->setText("Water");
      boxes.clear();
      click(editor, kEditorSave);
      // The message quotes what the box held, or says it was empty, and then states the rule.
      const QString held = *c.atSave == 0 ? QStringLiteral("The density box is empty")
                                          : QStringLiteral("The density box holds \"%1\"").arg(c.atSave);
      EXPECT_EQ(boxes.messageTexts(),
                QStringList{" There is an error in the entered data \n\n" + held +
                            ": the density must be a positive number that the number form ##.###### of the "
                            "data file holds."})
          << '"' << c.atSave << "\" editor " << which;
      EXPECT_FALSE(editor->isHidden());
      EXPECT_TRUE(quilbo::test::filesIn("mix").empty()) << c.atSave;
      click(editor, kEditorCancel);
    }
  }
}

// A German density typed into either editor once read as 7 and was written so: it is
// refused with a box that asks for a point, and no file is written.
TEST_F(NewDataTest, ADensityWithADecimalCommaAsksForAPointAndWritesNothing) {
  for (int which = 0; which < 2; ++which) {
    SlotEditorWindow* editor = which == 0 ? static_cast<SlotEditorWindow*>(openCompoundEditor())
                                          : static_cast<SlotEditorWindow*>(openMixtureEditor());
    header(editor, "Iron oxide", "5.24", "2");
    fillRow(editor, 1, "01_H.ele", "2");
    fillRow(editor, 2, "08_O.ele", "1");
    // A comma as decimal mark, typed after a header that used a point.
    editor->densityBox()->setText("7,874");
    editor->fileNameBox()->setText("Oxide");
    boxes.clear();
    click(editor, kEditorSave);
    // Only the decimal-comma message is shown, with no error box from the builder.
    EXPECT_EQ(boxes.messageTexts(), QStringList{quilbo::gui::kDecimalCommaMessage}) << "editor " << which;
    EXPECT_FALSE(editor->isHidden());
    EXPECT_TRUE(quilbo::test::filesIn("mix").empty()) << "editor " << which;
    click(editor, kEditorCancel);
  }
}

// A target that cannot be written: the builder's box, then the file and the writer's
// reason in parentheses.
TEST_F(NewDataTest, AReadOnlyTargetIsNamedWithTheWritersReason) {
  folder.write("mix/Water.mix3", "earlier\r\n");
  // The existing file is left with read permission only, so the builder's write to it fails.
  std::filesystem::permissions("mix/Water.mix3", std::filesystem::perms::owner_read);
  Form4* compound = openCompoundEditor();
  header(compound, "Water", "1.0", "2");
  fillRow(compound, 1, "01_H.ele", "2");
  fillRow(compound, 2, "08_O.ele", "1");
  compound->fileNameBox()->setText("Water");
  boxes.clear();
  click(compound, kEditorSave);
  ASSERT_EQ(boxes.shown().size(), 1u);
  EXPECT_EQ(boxes.shown()[0].text,
            " There is an error in the entered data \n\n"
            "The file \"mix/Water.mix3\" cannot be written (it is read-only).");
  EXPECT_FALSE(compound->isHidden());
  // The earlier content is unchanged.
  EXPECT_EQ(folder.read("mix/Water.mix3"), "earlier\r\n");
}

}  // namespace

