/*
 * Drives the new-material window Form6 with simulated clicks and keys, once for each of two viewer
 * configurations, and checks its texts, layout, input checks and the entries it writes. Each
 * parameterised test starts from SetUp, which writes two element files into the test folder,
 * builds the form over a shared ElementSlots record and gives it a plain QWidget as main window
 * and the folder to read. SetUp then resets and shows the form as the opener would.
 * ScriptedModalBoxes records every message and input box the form raises and answers input boxes
 * from a queue, so tests can read back what was shown. The header helper fills name, density and
 * count and clicks the header OK, the step that shows element rows and enables saving; the
 * Form6Settings tests at the end build a form directly to check how the two configurations differ
 * at load.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <memory>

#include "material_editor/ClickableLabel.h"
#include "support/EditorControls.h"
#include "gui/FileList.h"
#include "gui/TypedNumber.h"
#include "material_editor/Form6.h"
#include "support/GlyphInk.h"
#include "support/ScriptedModalBoxes.h"
#include "support/TestFolder.h"

using quilbo::editor::ElementSlots;
using quilbo::material_editor::Form6;
using quilbo::material_editor::MaterialEditorSettings;
using quilbo::test::ScriptedModalBoxes;
using quilbo::test::TestFolder;
using Icon = quilbo::gui::ModalBoxes::Icon;
using namespace quilbo::test::editor_controls;

namespace {

// The texts each viewer's window shows, written out here as the users see them.
struct Viewer {
  // Used as the gtest instance suffix and to tell the two configurations apart in
  // EveryCaptionReadsAsTheViewerHasIt.
  const char* name;
  // Factory called in SetUp to give the form its per-viewer configuration.
  MaterialEditorSettings (*settings)();
  // Subfolder of the test folder where SetUp writes the two element files; it is also handed to
  // setElementFolder.
  const char* folder;
  // File names written into folder; the list shows exactly these two, and select() finds them by
  // exact text.
  const char* element1;
  const char* element2;
  const char* caption;
  const char* title;
  // The message texts from here on are compared whole, leading and trailing spaces included.
  const char* emptyName;
  const char* density;
  const char* count;
  const char* noElement;
  // Text of the input box that asks for the weight after a number click.
  const char* prompt;
  // Object name of the label holding instruction1; the two viewers put this caption under
  // different label names.
  const char* instruction1Name;
  const char* instruction1;
  // Object name of the category caption, which also differs between the two layouts.
  const char* categoryLabelName;
  const char* categoryLabel;
};

// Fields follow Viewer's order: name, factory, folder, the two element files, then captions and
// messages.
const Viewer kAttenuation{"Attenuation", &MaterialEditorSettings::forAttenuationViewer, "mu_ele",
                          "01_H.mut", "08_O.mut", "New Compound or New Mixture",
                          "Create new material data", " Input the material name ",
                          " Density is incorrect ", " Input number of elements ", " Select Element ",
                          " Input Weirht(%) ", "Label14", "(1) Select element",
                          "Label29", "Category "};
const Viewer kCrossSection{"CrossSection", &MaterialEditorSettings::forCrossSectionViewer, "ele",
                           "01_H.ele", "08_O.ele", "New mixture medium", "Create a new mixture data",
                           " Input the Name ", " Inappropriate density input ",
                           " Input the number of element ", " Select a element ", " Enter the weight ",
                           "Label24", "1  Select element", "Label27", "Category"};

// Fixture parameterised by Viewer; members are destroyed in reverse order of declaration, so the
// form goes first, before the main window, the entries it writes, the boxes and the folder.
class Form6Test : public ::testing::TestWithParam<Viewer> {
 protected:
  void SetUp() override {
    // The tests never read these files, so any content will do, but both must exist before the
    // form reads the folder so the list holds two items.
    folder.write(std::string(GetParam().folder) + "/" + GetParam().element1, "x\r\n");
    folder.write(std::string(GetParam().folder) + "/" + GetParam().element2, "x\r\n");
    mainWindow = std::make_unique<QWidget>();
    // The fixture owns entries, so tests can read what the form stored there after each step.
    form = std::make_unique<Form6>(GetParam().settings(), entries);
    form->setMainWindow(mainWindow.get());
    form->setElementFolder(QString::fromLatin1(GetParam().folder));
    // The opener's steps: reset, show.
    form->newMaterialReset();
    form->show();
    // Hiding the main window first lets the cancel and close tests see the form show it again.
    mainWindow->hide();
  }

  template <typename T>
  T* child(const char* name) {
    // Looks a control up by object name; a missing one records a failure but still returns null,
    // so a caller that dereferences it should ASSERT first, as the category test does.
    T* w = form->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
  }
  // Fills the three header boxes and clicks the header OK, which runs the form's header check with
  // whatever was typed.
  void header(const QString& name, const QString& density, const QString& count) {
    form->nameBox()->setText(name);
    form->densityBox()->setText(density);
    form->countBox()->setText(count);
    QTest::mouseClick(child<QPushButton>(kEditorHeaderOk), Qt::LeftButton);
  }
  void select(const char* fileName) {
    const auto items = form->elementList()->findItems(QString::fromLatin1(fileName), Qt::MatchExactly);
    // ASSERT returns from this helper only, so the calling test carries on after a failed lookup.
    ASSERT_EQ(items.size(), 1);
    form->elementList()->setCurrentItem(items[0]);
  }
  // Counts a row of the 15 as shown only when its number label, element box and amount box are all
  // visible, and records a failure for any row shown in part.
  std::vector<bool> rowsShown() const {
    std::vector<bool> shown;
    for (int k = 1; k <= 15; ++k) {
      const bool all = !form->numberLabel(k)->isHidden() && !form->elementBox(k)->isHidden() &&
                       !form->amountBox(k)->isHidden();
      const bool none = form->numberLabel(k)->isHidden() && form->elementBox(k)->isHidden() &&
                        form->amountBox(k)->isHidden();
      EXPECT_TRUE(all || none) << "row " << k << " partly shown";
      shown.push_back(all);
    }
    return shown;
  }
  // Expected pattern with the first n rows shown: firstRows(3) is three true then twelve false,
  // and firstRows(0) is all hidden.
  static std::vector<bool> firstRows(int n) {
    std::vector<bool> v(15, false);
    for (int k = 0; k < n; ++k) v[k] = true;
    return v;
  }

  TestFolder folder;
  ScriptedModalBoxes boxes;
  ElementSlots entries;
  std::unique_ptr<QWidget> mainWindow;
  std::unique_ptr<Form6> form;
};

// The preset name and density and the empty count are the reset state; saving stays disabled until
// a header step succeeds.
TEST_P(Form6Test, ShowsTheViewersTextsAndOpensInTheNewMaterialState) {
  EXPECT_EQ(form->windowTitle(), GetParam().caption);
  EXPECT_EQ(child<QLabel>("Label3")->text(), GetParam().title);
  EXPECT_EQ(child<QLabel>(GetParam().instruction1Name)->text(), GetParam().instruction1);
  EXPECT_EQ(form->nameBox()->text(), "Mixture");
  EXPECT_EQ(form->densityBox()->text(), "9.999");
  EXPECT_TRUE(form->countBox()->text().isEmpty());
  EXPECT_FALSE(form->saveButton()->isEnabled());
  EXPECT_EQ(rowsShown(), firstRows(0));
  EXPECT_FALSE(form->elementList()->isHidden());
  EXPECT_EQ(form->elementList()->count(), 2);
  EXPECT_TRUE(child<QRadioButton>("Option3")->isChecked());
  // Rows stand 240 twips (16 pixels) apart.
  EXPECT_EQ(form->numberLabel(2)->y() - form->numberLabel(1)->y(), 16);
  // Rows map to fixed control names: row 6's number label is Label13 and row 15's amount box is
  // Text34.
  EXPECT_EQ(form->numberLabel(6)->objectName(), "Label13");
  EXPECT_EQ(form->amountBox(15)->objectName(), "Text34");
}

// Top to bottom: the file-name label and box, the category label with its options, then
// the save and cancel buttons side by side.
TEST_P(Form6Test, TheCategoryStandsUnderTheFileNameBoxAndAboveTheButtons) {
  QWidget* fileLabel = child<QLabel>("Label1");
  QWidget* fileBox = form->fileNameBox();
  QWidget* categoryLabel = child<QLabel>(GetParam().categoryLabelName);
  ASSERT_NE(categoryLabel, nullptr);
  EXPECT_EQ(static_cast<QLabel*>(categoryLabel)->text(), GetParam().categoryLabel);
  // Each check compares one widget's top with the bottom of the widget above, so overlaps fail and
  // gaps pass.
  EXPECT_GE(fileBox->y(), fileLabel->geometry().bottom());
  EXPECT_GE(categoryLabel->y(), fileBox->geometry().bottom());
  int above = categoryLabel->geometry().bottom();
  for (const char* name : {"Option1", "Option2", "Option3"}) {
    QWidget* option = child<QRadioButton>(name);
    EXPECT_GE(option->y(), above) << name;
    above = option->geometry().bottom();
  }
  QWidget* save = child<QPushButton>(kEditorSave);
  QWidget* cancel = child<QPushButton>(kEditorCancel);
  EXPECT_GE(save->y(), above);
  EXPECT_EQ(cancel->y(), save->y());
  // The cancel button must start right of the save button's right edge, on the same top line.
  EXPECT_GT(cancel->x(), save->geometry().right());
  EXPECT_LE(save->geometry().bottom(), form->height());
}

// Every caption of the window, by control name, as each viewer shows it.
TEST_P(Form6Test, EveryCaptionReadsAsTheViewerHasIt) {
  // Chooses the caption table by viewer name, since the two layouts use names such as Label14 and
  // Label26 for different captions.
  const bool attenuation = std::string(GetParam().name) == "Attenuation";
  const std::vector<std::pair<const char*, const char*>> captions =
      attenuation ? std::vector<std::pair<const char*, const char*>>{
                        {"Label3", "Create new material data"},
                        {"Label26", "Calculate according to the Bragg's addition law"},
                        {"Label6", "Material name"},
                        {"Label7", "Density"},
                        {"Label24", "g/cm3"},
                        {"Label2", "Number of elements"},
                        {"Label28", "( Up to 15 )"},
                        {"Label14", "(1) Select element"},
                        {"Label25", "(2) Click number"},
                        {"Label27", "No."},
                        {"Label4", "Element"},
                        {"Label5", "Weight %"},
                        {"Label1", "Input file name without the extension"},
                        {"Label29", "Category "}}
                  : std::vector<std::pair<const char*, const char*>>{
                        {"Label3", "Create a new mixture data"},
                        {"Label6", "Substance name"},
                        {"Label7", "Density"},
                        {"Label14", "g/cm3"},
                        {"Label2", "Number of elements"},
                        {"Label26", "( Up to 15 )"},
                        {"Label24", "1  Select element"},
                        {"Label25", "2  Click the target No."},
                        {"Label28", "No."},
                        {"Label4", "Element"},
                        {"Label5", "Weight %"},
                        {"Label1", "File name without the extension"},
                        {"Label27", "Category"}};
  for (const auto& [name, text] : captions) {
    // findChildren finds a duplicated object name, which findChild would hide by returning only
    // one match.
    const auto found = form->findChildren<QLabel*>(QString::fromLatin1(name));
    ASSERT_EQ(found.size(), 1) << name;
    EXPECT_EQ(found[0]->text(), QString::fromLatin1(text)) << name;
  }
  EXPECT_EQ(child<QRadioButton>("Option1")->text(), "Human tissues");
  EXPECT_EQ(child<QRadioButton>("Option2")->text(), "Phantom substances");
  EXPECT_EQ(child<QRadioButton>("Option3")->text(), "Others");
  EXPECT_EQ(child<QPushButton>(kEditorSave)->text(), "OK");
  EXPECT_EQ(child<QPushButton>(kEditorCancel)->text(), "Cancel");
  EXPECT_EQ(child<QPushButton>(kEditorHeaderOk)->text(), "OK");
  for (int k = 1; k <= 15; ++k) EXPECT_EQ(form->numberLabel(k)->text(), QString::number(k));
  // The list filter follows the viewer's element file extension.
  EXPECT_EQ(form->elementList()->pattern(), attenuation ? "*.mut" : "*.ele");
  // Line2 exists only in the attenuation layout.
  EXPECT_EQ(form->findChild<QWidget*>(QStringLiteral("Line2")) != nullptr, attenuation);
}

// An empty name raises the viewer's message with an exclamation icon and no title and puts the
// Mixture preset back, while a name made only of spaces counts as given.
TEST_P(Form6Test, AnEmptyNameIsRefusedAndThePresetComesBackButBlanksPass) {
  header("", "1.0", "2");
  EXPECT_EQ(boxes.messageTexts(), QStringList{GetParam().emptyName});
  EXPECT_EQ(boxes.shown().back().icon, Icon::Exclamation);
  EXPECT_TRUE(boxes.shown().back().title.isEmpty());
  EXPECT_EQ(form->nameBox()->text(), "Mixture");
  EXPECT_FALSE(form->saveButton()->isEnabled());
  boxes.clear();
  header("   ", "1.0", "2");
  EXPECT_TRUE(boxes.messageTexts().isEmpty());
  EXPECT_TRUE(form->saveButton()->isEnabled());
}

// Zero, negatives and text that is no number are refused and put 9.999 back; a leading number with
// text after it, 1.2 g, is taken and left as typed.
TEST_P(Form6Test, ADensityOfZeroOrLessOrNoNumberIsRefused) {
  for (const char* density : {"0", "-1", "abc"}) {
    boxes.clear();
    header("Water", density, "2");
    EXPECT_EQ(boxes.messageTexts(), QStringList{GetParam().density}) << density;
    EXPECT_EQ(form->densityBox()->text(), "9.999");
    EXPECT_FALSE(form->saveButton()->isEnabled());
  }
  boxes.clear();
  header("Water", "1.2 g", "2");
  EXPECT_TRUE(boxes.messageTexts().isEmpty());
  EXPECT_EQ(form->densityBox()->text(), "1.2 g");
}

// 16, 0 and empty are refused with the text kept and no rows shown, yet the final 16 shows that
// the count still lands in entries.elementCount.
TEST_P(Form6Test, ACountOutsideOneToFifteenIsRefusedButKept) {
  for (const char* count : {"16", "0", ""}) {
    boxes.clear();
    header("Water", "1.0", count);
    EXPECT_EQ(boxes.messageTexts(), QStringList{GetParam().count}) << count;
    EXPECT_EQ(form->countBox()->text(), count);
    EXPECT_EQ(rowsShown(), firstRows(0));
    EXPECT_FALSE(form->saveButton()->isEnabled());
  }
  header("Water", "1.0", "16");
  EXPECT_EQ(entries.elementCount, 16);
}

// count is the typed text, rows the number of rows expected to show, stored the value expected in
// entries.elementCount.
struct CountCase {
  const char* count;
  int rows;
  double stored;
};

TEST_P(Form6Test, TheHeaderStepShowsTheRowsUpToTheCount) {
  // The stored count keeps the fraction, while rows follow its whole part: 2.5 shows two rows and
  // stores 2.5, and 0.5 shows none, stores 0.5 and still enables saving.
  for (const CountCase& c : {CountCase{"15", 15, 15}, CountCase{"2.5", 2, 2.5}, CountCase{"0.5", 0, 0.5}}) {
    // Reset between cases, because a later, smaller count never hides rows that are already shown.
    form->newMaterialReset();
    boxes.clear();
    header("Water", "1.0", c.count);
    EXPECT_TRUE(boxes.messageTexts().isEmpty()) << c.count;
    EXPECT_EQ(rowsShown(), firstRows(c.rows)) << c.count;
    EXPECT_EQ(entries.elementCount, c.stored);
    EXPECT_TRUE(form->saveButton()->isEnabled());
  }
}

// Only the header step shows rows, and it never hides them: after 5 then 3 five rows stay visible
// while the stored count drops to 3.
TEST_P(Form6Test, CountFiveThenThreeKeepsFiveRowsShown) {
  header("Water", "1.0", "5");
  header("Water", "1.0", "3");
  EXPECT_EQ(rowsShown(), firstRows(5));
  EXPECT_EQ(entries.elementCount, 3);
  // A refused count after that hides nothing either.
  header("Water", "1.0", "16");
  EXPECT_EQ(rowsShown(), firstRows(5));
  EXPECT_TRUE(form->saveButton()->isEnabled());
}

// Clicking row 4's number copies the selected file into the element box and
// entries.elementFile[4], then one input box asks for the weight with an empty default.
TEST_P(Form6Test, ANumberClickWithAnElementSelectedTakesTheElementAndAsksTheWeight) {
  header("Water", "1.0", "5");
  select(GetParam().element1);
  boxes.queueInput("12.5");
  QTest::mouseClick(form->numberLabel(4), Qt::LeftButton);
  EXPECT_EQ(form->elementBox(4)->text(), GetParam().element1);
  EXPECT_EQ(entries.elementFile[4], GetParam().element1);
  ASSERT_EQ(boxes.shown().size(), 1u);
  EXPECT_TRUE(boxes.shown()[0].isInput);
  EXPECT_EQ(boxes.shown()[0].text, GetParam().prompt);
  EXPECT_TRUE(boxes.shown()[0].defaultText.isEmpty());
  EXPECT_EQ(form->amountBox(4)->text(), "12.5");
  // elementFile and elementAmount are indexed by row number from 1, as the reset loop over 1 to 15
  // also shows.
  EXPECT_EQ(entries.elementAmount[4], 12.5);
  // Again with another element: the old weight is offered and kept on OK.
  select(GetParam().element2);
  boxes.queueInput("12.5");
  QTest::mouseClick(form->numberLabel(4), Qt::LeftButton);
  ASSERT_EQ(boxes.shown().size(), 2u);
  // The second request offers the row's current weight as its default.
  EXPECT_EQ(boxes.shown()[1].defaultText, "12.5");
  EXPECT_EQ(entries.elementFile[4], GetParam().element2);
  EXPECT_EQ(entries.elementAmount[4], 12.5);
  // Weights are not tested: a negative one is taken as it reads.
  boxes.queueInput("-3");
  QTest::mouseClick(form->numberLabel(5), Qt::LeftButton);
  EXPECT_EQ(entries.elementAmount[5], -3);
}

TEST_P(Form6Test, ANumberClickWithNoElementSelectedChangesNothing) {
  // The header step hands the focus to the element list, which selects nothing by it.
  QApplication::setActiveWindow(form.get());
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  header("Water", "1.0", "5");
  EXPECT_TRUE(form->elementList()->hasFocus());
  boxes.clear();
  QTest::mouseClick(form->numberLabel(2), Qt::LeftButton);
  // With nothing selected, the click raises exactly one message and writes neither the box nor the
  // slot.
  EXPECT_EQ(boxes.messageTexts(), QStringList{GetParam().noElement});
  EXPECT_EQ(boxes.shown().size(), 1u);
  EXPECT_TRUE(form->elementBox(2)->text().isEmpty());
  EXPECT_TRUE(entries.elementFile[2].empty());
}

TEST_P(Form6Test, AWeightBoxClickAsksOnlyTheWeightAndCancelEmptiesIt) {
  header("Water", "1.0", "5");
  select(GetParam().element1);
  boxes.queueInput("30");
  QTest::mouseClick(form->numberLabel(4), Qt::LeftButton);
  // Clearing the selection shows that a click on the amount box needs no selected element.
  form->elementList()->setCurrentRow(-1);
  boxes.queueInput("40");
  QTest::mouseClick(form->amountBox(4), Qt::LeftButton);
  EXPECT_EQ(boxes.shown().back().defaultText, "30");
  EXPECT_EQ(entries.elementAmount[4], 40);
  EXPECT_EQ(entries.elementFile[4], GetParam().element1);
  // Cancel in the input box answers "".
  QTest::mouseClick(form->amountBox(4), Qt::LeftButton);
  EXPECT_TRUE(form->amountBox(4)->text().isEmpty());
  // The empty answer stores 0 and leaves the element in place.
  EXPECT_EQ(entries.elementAmount[4], 0);
  EXPECT_EQ(form->elementBox(4)->text(), GetParam().element1);
}

// Return or Enter moves the focus from name to density to count to the header OK button.
TEST_P(Form6Test, EnterMovesTheFocusAlongTheChain) {
  QApplication::setActiveWindow(form.get());
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  form->nameBox()->setFocus();
  QTest::keyClick(form->nameBox(), Qt::Key_Return);
  EXPECT_TRUE(form->densityBox()->hasFocus());
  QTest::keyClick(form->densityBox(), Qt::Key_Return);
  EXPECT_TRUE(form->countBox()->hasFocus());
  // Key_Enter is the keypad key; the chain accepts it as well as Return.
  QTest::keyClick(form->countBox(), Qt::Key_Enter);
  EXPECT_TRUE(child<QPushButton>(kEditorHeaderOk)->hasFocus());
  // Before a header step the save button cannot take the focus: it stays in the box.
  form->fileNameBox()->setFocus();
  form->fileNameBox()->setText("Water");
  QTest::keyClick(form->fileNameBox(), Qt::Key_Return);
  // The save button is still disabled here, so the focus cannot move to it.
  EXPECT_TRUE(form->fileNameBox()->hasFocus());
  header("Water", "1.0", "2");
  form->fileNameBox()->setFocus();
  QTest::keyClick(form->fileNameBox(), Qt::Key_Return);
  EXPECT_TRUE(form->saveButton()->hasFocus());
  // Other keys go to the box.
  form->nameBox()->setFocus();
  QTest::keyClick(form->nameBox(), Qt::Key_A);
  EXPECT_TRUE(form->nameBox()->hasFocus());
}

// The chain ends on a button, and Enter there presses it, as a click would.
TEST_P(Form6Test, EnterOnTheButtonTheChainReachedPressesIt) {
  // Counts calls to the save action; pressing the button must make exactly one.
  int saves = 0;
  form->setSaveAction([&saves] { ++saves; });
  QApplication::setActiveWindow(form.get());
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  form->countBox()->setText("3");
  form->countBox()->setFocus();
  QTest::keyClick(form->countBox(), Qt::Key_Return);
  ASSERT_TRUE(child<QPushButton>(kEditorHeaderOk)->hasFocus());
  // Return on the focused header OK runs the header step with the preset name and density and the
  // typed count of 3.
  QTest::keyClick(child<QPushButton>(kEditorHeaderOk), Qt::Key_Return);
  EXPECT_EQ(rowsShown(), firstRows(3));
  EXPECT_TRUE(form->saveButton()->isEnabled());
  form->fileNameBox()->setText("Water");
  form->fileNameBox()->setFocus();
  QTest::keyClick(form->fileNameBox(), Qt::Key_Return);
  ASSERT_TRUE(form->saveButton()->hasFocus());
  // Enter on the save button reaches the save action, just as a click does.
  QTest::keyClick(form->saveButton(), Qt::Key_Enter);
  EXPECT_EQ(saves, 1);
}

// Fills a full entry, cancels, then reopens with the opener's reset, to show which state cancel
// clears and which the reset clears.
TEST_P(Form6Test, CancelShowsTheMainWindowAndTheNextOpeningStartsAfresh) {
  child<QRadioButton>("Option1")->setChecked(true);
  header("Water", "1.0", "3");
  select(GetParam().element1);
  boxes.queueInput("5");
  QTest::mouseClick(form->numberLabel(1), Qt::LeftButton);
  form->fileNameBox()->setText("water");
  QTest::mouseClick(child<QPushButton>(kEditorCancel), Qt::LeftButton);
  EXPECT_TRUE(form->isHidden());
  EXPECT_FALSE(mainWindow->isHidden());
  // Cancel hides the rows at once.
  EXPECT_EQ(rowsShown(), firstRows(0));
  // Cancel itself keeps the entries; the next opening empties them.
  EXPECT_EQ(entries.elementFile[1], GetParam().element1);
  form->newMaterialReset();
  form->show();
  EXPECT_EQ(rowsShown(), firstRows(0));
  EXPECT_FALSE(form->saveButton()->isEnabled());
  EXPECT_EQ(form->nameBox()->text(), "Mixture");
  EXPECT_EQ(form->densityBox()->text(), "9.999");
  EXPECT_TRUE(form->fileNameBox()->text().isEmpty());
  EXPECT_TRUE(form->elementBox(1)->text().isEmpty());
  EXPECT_TRUE(form->amountBox(1)->text().isEmpty());
  for (int k = 1; k <= 15; ++k) {
    EXPECT_TRUE(entries.elementFile[k].empty());
    EXPECT_EQ(entries.elementAmount[k], 0);
  }
  // The category choice survives both cancel and reset: Option1, checked before cancelling, is
  // still checked and category() reports 1.
  EXPECT_TRUE(child<QRadioButton>("Option1")->isChecked());
  EXPECT_EQ(form->category(), 1);
}

TEST_P(Form6Test, ClosingTheWindowThroughItsFrameActsAsCancel) {
  header("Water", "1.0", "3");
  // close() takes the same path as the cancel button.
  form->close();
  EXPECT_TRUE(form->isHidden());
  EXPECT_FALSE(mainWindow->isHidden());
  EXPECT_EQ(rowsShown(), firstRows(0));
}

// Save runs whatever action setSaveAction installed; the header step comes first so the button is
// enabled.
TEST_P(Form6Test, TheSaveButtonRunsTheBuildersAction) {
  int runs = 0;
  form->setSaveAction([&] { ++runs; });
  header("Water", "1.0", "2");
  QTest::mouseClick(form->saveButton(), Qt::LeftButton);
  EXPECT_EQ(runs, 1);
}

// A density or count typed with a decimal comma is refused with a box that asks for a
// point; the typed text stays, nothing is kept and no row is shown.
TEST_P(Form6Test, AHeaderNumberWithADecimalCommaAsksForAPoint) {
  const struct {
    const char* density;
    const char* count;
  } cases[] = {{"7,874", "2"}, {" 0 , 9 ", "2"}, {",5", "2"}, {"1.0", "2,5"}, {"1.0", "1,0"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.density) + " / " + c.count);
    form->newMaterialReset();
    boxes.clear();
    header("Water", c.density, c.count);
    ASSERT_EQ(boxes.shown().size(), 1u);
    // Exactly one box is shown, the decimal-comma message, and elementCount stays 0, unlike an
    // out-of-range count, which is still stored.
    EXPECT_EQ(boxes.shown()[0].text, quilbo::gui::kDecimalCommaMessage);
    EXPECT_EQ(boxes.shown()[0].icon, Icon::Exclamation);
    EXPECT_EQ(form->densityBox()->text(), c.density);
    EXPECT_EQ(form->countBox()->text(), c.count);
    EXPECT_EQ(entries.elementCount, 0);
    EXPECT_EQ(rowsShown(), firstRows(0));
    EXPECT_FALSE(form->saveButton()->isEnabled());
  }
}

TEST_P(Form6Test, AWeightWithADecimalCommaAsksForAPointAndIsNotTaken) {
  header("Water", "1.0", "2");
  select(GetParam().element1);
  boxes.queueInput("12.5");
  QTest::mouseClick(form->numberLabel(1), Qt::LeftButton);
  ASSERT_EQ(entries.elementAmount[1], 12.5);
  // Each weight typed with a comma stays as text in the box, but the slot keeps the 12.5 taken
  // earlier.
  for (const char* typed : {"87,5", "0,5", " 1 , 5 "}) {
    boxes.clear();
    boxes.queueInput(typed);
    QTest::mouseClick(form->amountBox(1), Qt::LeftButton);
    ASSERT_EQ(boxes.shown().size(), 2u) << typed;  // the input box, then the refusal
    EXPECT_EQ(boxes.shown()[1].text, quilbo::gui::kDecimalCommaMessage);
    EXPECT_EQ(boxes.shown()[1].icon, Icon::Exclamation);
    EXPECT_EQ(form->amountBox(1)->text(), typed);
    EXPECT_EQ(entries.elementAmount[1], 12.5) << typed;
  }
}

// The builders read the density and count boxes at the save and the amounts the rows
// took: a decimal comma typed since the header step stops the save before the build.
TEST_P(Form6Test, ASaveWithADecimalCommaInItsBoxesAsksForAPointAndBuildsNothing) {
  enum class Box { Density, Count, Amount };
  // Each pass starts afresh, fills both rows with 50, then puts a comma into the density, the
  // count or an amount after the header step.
  for (const Box changed : {Box::Density, Box::Count, Box::Amount}) {
    SCOPED_TRACE(static_cast<int>(changed));
    int runs = 0;
    form->setSaveAction([&] { ++runs; });
    form->newMaterialReset();
    header("Water", "1.0", "2");
    select(GetParam().element1);
    for (int row : {1, 2}) {
      boxes.queueInput("50");
      QTest::mouseClick(form->numberLabel(row), Qt::LeftButton);
    }
    boxes.clear();
    if (changed == Box::Density) form->densityBox()->setText("7,874");
    if (changed == Box::Count) form->countBox()->setText("2,0");
    if (changed == Box::Amount) {
      boxes.queueInput("50,5");
      QTest::mouseClick(form->amountBox(2), Qt::LeftButton);
      // The boxes from refusing the amount are cleared, so only what the save raises is counted.
      boxes.clear();
    }
    QTest::mouseClick(form->saveButton(), Qt::LeftButton);
    // The save is refused before the action runs.
    EXPECT_EQ(runs, 0);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, quilbo::gui::kDecimalCommaMessage);
    EXPECT_EQ(boxes.shown()[0].icon, Icon::Exclamation);
  }
}

// An element box shows the whole underscore of a name such as "82_Pb.ele", in every row.
TEST_P(Form6Test, ElementBoxesShowTheWholeUnderscore) {
  header("Mixture", "1.0", "15");
  // The box is only grabbed as pixels after the window is exposed.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
  for (int k = 1; k <= 15; ++k) {
    SCOPED_TRACE(k);
    QLineEdit* box = form->elementBox(k);
    ASSERT_TRUE(box->isVisible());
    // underscoreRowsShown sets each text through the first lambda and renders the box through the
    // second; the result must be positive and reach underscoreRowsWhole for the box's font.
    const int shown = quilbo::test::underscoreRowsShown(
        [box](const QString& text) { box->setText(text); },
        [box] { return box->grab().toImage(); });
    EXPECT_GT(shown, 0);
    EXPECT_GE(shown, quilbo::test::underscoreRowsWhole(box->font()));
  }
}

// Runs every TEST_P for both viewers and names each instance by Viewer::name, such as
// Viewers/Form6Test.EveryCaptionReadsAsTheViewerHasIt/Attenuation.
INSTANTIATE_TEST_SUITE_P(Viewers, Form6Test, ::testing::Values(kAttenuation, kCrossSection),
                         [](const ::testing::TestParamInfo<Viewer>& info) {
                           return std::string(info.param.name);
                         });

// The points in which only one viewer's window behaves differently.
TEST(Form6Settings, TheAttenuationWindowHidesItsListAtLoadAndAsksForAFileNameOnEnter) {
  TestFolder folder;
  ScriptedModalBoxes boxes;
  ElementSlots entries;
  // Built without the fixture: no element files, no main window and no element folder set.
  Form6 form(MaterialEditorSettings::forAttenuationViewer(), entries);
  // The attenuation form hides its list until newMaterialReset shows it.
  EXPECT_TRUE(form.elementList()->isHidden());
  EXPECT_EQ(form.findChild<QLabel*>("Label26")->text(), "Calculate according to the Bragg's addition law");
  form.newMaterialReset();
  EXPECT_FALSE(form.elementList()->isHidden());
  form.show();
  QApplication::setActiveWindow(&form);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  form.fileNameBox()->setFocus();
  QTest::keyClick(form.fileNameBox(), Qt::Key_Return);
  // An empty file name raises this message on Return and keeps the focus in the box.
  EXPECT_EQ(boxes.messageTexts(), QStringList{"Input File name "});
  EXPECT_TRUE(form.fileNameBox()->hasFocus());
}

TEST(Form6Settings, TheCrossSectionWindowShowsItsListAtLoadAndDoesNotTestTheFileName) {
  TestFolder folder;
  ScriptedModalBoxes boxes;
  ElementSlots entries;
  Form6 form(MaterialEditorSettings::forCrossSectionViewer(), entries);
  EXPECT_FALSE(form.elementList()->isHidden());
  // Label26 differs here: the cross-section layout uses it for the count range.
  EXPECT_EQ(form.findChild<QLabel*>("Label26")->text(), "( Up to 15 )");
  form.show();
  QApplication::setActiveWindow(&form);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  form.fileNameBox()->setFocus();
  QTest::keyClick(form.fileNameBox(), Qt::Key_Return);
  // No message appears, since the cross-section form does not test the file name on Return.
  EXPECT_TRUE(boxes.messageTexts().isEmpty());
}

}  // namespace
