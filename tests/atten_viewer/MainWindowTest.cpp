/*
 * Exercises Module1's main window (Form1) end to end: start-up checks and the notice window, and
 * the two-step start that prepares hidden windows after the main one shows. It also covers list
 * clicks, category options, OK, Delete, Create New Data and exit. Tests assert on state Module1
 * keeps in static members, such as SelectedDataPath, Material, EnlargedViewUsed and ElementSlots,
 * and on the other windows it hands out. The fixture's boxes object records every message box and
 * answers from a queue, and endCount counts how often the program was ended.
 */
#include <QLabel>
#include <QRadioButton>
#include <filesystem>

#include "support/AttenViewerControls.h"
#include "atten_viewer/AttenViewerFixture.h"
#include "support/EditorControls.h"
#include "atten_viewer/Form2.h"
#include "atten_viewer/Form3.h"
#include "atten_viewer/Form4.h"
#include "material_editor/Form6.h"
#include "atten_viewer/Form7.h"
#include "viewer_windows/StartNotice.h"
#include "text/DataFileLines.h"
#include "text/ShownText.h"
#include "workfolder/WorkingFolder.h"

using quilbo::workfolder::kRequestDataFile;
using quilbo::workfolder::kRequestFile;
using quilbo::workfolder::kResultFile;
using quilbo::workfolder::kStartMarkerFile;
using quilbo::workfolder::kUserNameFile;

using quilbo::atten_viewer::Form1;
using quilbo::atten_viewer::Module1;
using quilbo::gui::ModalBoxes;
using namespace quilbo::test::atten_controls;
using namespace quilbo::test::editor_controls;

namespace {

class MainWindow : public quilbo::test::AttenViewerTest {
 protected:
  // The values window's List1 holds one row per data point of the drawn material.
  QListWidget* valuesList() { return Module1::form7()->findChild<QListWidget*>("List1"); }
  QRadioButton* option(Form1* f, const char* name) { return f->findChild<QRadioButton*>(name); }
};

// --- Start-up -----------------------------------------------------------------------

struct StartCase {
  const char* label;
  const char* removed;   // file or folder taken away before start-up ("" for none)
  const char* emptied;   // file emptied before start-up ("" for none)
};

// Each case removes or empties one thing start-up needs. start() must then refuse, keep the main
// window hidden and show only the Form10 notice.
class StartNotice : public MainWindow, public ::testing::WithParamInterface<StartCase> {};

TEST_P(StartNotice, ShownAloneAndItsOkEndsTheProgram) {
  // remove_all takes a file or a whole folder, so one field serves both kinds of case; an empty
  // string skips the step.
  if (*GetParam().removed) std::filesystem::remove_all(std::filesystem::path(folder.path()) / GetParam().removed);
  if (*GetParam().emptied) folder.write(GetParam().emptied, "");
  EXPECT_FALSE(Module1::start());
  EXPECT_FALSE(Module1::form1()->isVisible());
  QWidget* notice = Module1::form10();
  EXPECT_TRUE(notice->isVisible());
  EXPECT_EQ(notice->objectName(), "Form10");
  // The program ends only when the notice's OK is clicked, not when the notice appears.
  EXPECT_EQ(endCount, 0);
  QTest::mouseClick(button(notice, kNoticeOk), Qt::LeftButton);
  EXPECT_EQ(endCount, 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, StartNotice,
                         ::testing::Values(StartCase{"NoStartMarker", kStartMarkerFile, ""},
                                           StartCase{"EmptyStartMarker", "", kStartMarkerFile},
                                           StartCase{"NoUserFile", kUserNameFile, ""},
                                           StartCase{"EmptyUserFile", "", kUserNameFile},
                                           StartCase{"NoElementFolder", "mu_ele", ""},
                                           StartCase{"NoMixtureFolder", "mu_mix", ""}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(MainWindow, StartUpShowsTheUserAndListsElementsAndOthers) {
  // The user file is moved to ele/user.TXT, where start-up is still expected to read it. The
  // caption is two spaces, then the line with its inner and trailing spaces kept and only the CRLF
  // dropped.
  folder.write(kUserNameFile, "Nora  Lind \r\n");
  std::filesystem::rename(std::filesystem::path(folder.path()) / kUserNameFile,
                          std::filesystem::path(folder.path()) / "ele/user.TXT");
  Form1* f = startViewer();
  ASSERT_TRUE(f->isVisible());
  EXPECT_EQ(f->windowTitle(), "  Nora  Lind ");
  // File1 lists every element file. With Others (Option3) checked at start, File2 lists only the
  // .muc3 mixtures, not Muscle.mucm.
  EXPECT_EQ(rows(list(f, "File1")), QStringList({"01_H.mut", "08_O.mut", "20_Ca.mut"}));
  EXPECT_EQ(rows(list(f, "File2")), QStringList({"Air.muc3", "Water.muc3"}));
  EXPECT_TRUE(option(f, "Option3")->isChecked());
  EXPECT_FALSE(button(f, kMainComposition)->isEnabled());
  EXPECT_TRUE(box(f, "Text1")->text().isEmpty());
  // No material is chosen and the enlarged view is unused until the user acts.
  EXPECT_TRUE(Module1::SelectedDataPath.isEmpty());
  EXPECT_EQ(Module1::EnlargedViewUsed, 0);
  // The editor window is loaded, hidden, with its element list on "mu_ele".
  quilbo::material_editor::Form6* editor = Module1::form6();
  EXPECT_FALSE(editor->isVisible());
  EXPECT_EQ(editor->elementList()->path(), "mu_ele");
}

// --- Start-up in two steps -------------------------------------------------------------
// The program shows the main window after its own steps and prepares the hidden windows
// once it is on screen; a handler that reaches them earlier prepares them first, and the
// late step then changes nothing.

using TwoStepStart = MainWindow;

TEST_F(TwoStepStart, HiddenWindowsGetTheStartUpStateAfterTheMainWindow) {
  showMainWindowOnly();
  // prepareHiddenWindows performs the late step by hand after showMainWindowOnly. It must report
  // success and leave the editor and enlarged-view state as a one-step start-up would.
  ASSERT_TRUE(Module1::form1()->prepareHiddenWindows());
  quilbo::material_editor::Form6* editor = Module1::form6();
  EXPECT_FALSE(editor->isVisible());
  EXPECT_EQ(editor->elementList()->path(), "mu_ele");
  EXPECT_EQ(Module1::EnlargedViewUsed, 0);
  EXPECT_FALSE(Module1::form3()->isVisible());
}

TEST_F(TwoStepStart, CreateNewDataBeforeThePreparationLoadsTheEditorFirst) {
  Form1* f = showMainWindowOnly();
  QTest::mouseClick(button(f, kMainNewData), Qt::LeftButton);
  quilbo::material_editor::Form6* editor = Module1::form6();
  EXPECT_TRUE(editor->isVisible());
  EXPECT_EQ(editor->elementList()->path(), "mu_ele");
  EXPECT_EQ(editor->nameBox()->text(), "Mixture");
  editor->nameBox()->setText("Typed");
  // The late step must leave the already loaded editor alone: it stays visible and the typed name
  // survives.
  ASSERT_TRUE(f->prepareHiddenWindows());
  EXPECT_TRUE(editor->isVisible());
  EXPECT_EQ(editor->nameBox()->text(), "Typed");
}

TEST_F(TwoStepStart, EnlargedViewFilledBeforeThePreparationIsKept) {
  Form1* f = showMainWindowOnly();
  chooseAndDraw(f, "File2", "Water.muc3");
  QTest::mouseClick(button(Module1::form2(), kGraphEnlargedView), Qt::LeftButton);
  ASSERT_EQ(Module1::EnlargedViewUsed, 1);
  // Running the late step after the enlarged view was filled keeps its count and caption instead
  // of resetting them.
  ASSERT_TRUE(f->prepareHiddenWindows());
  EXPECT_EQ(Module1::EnlargedViewUsed, 1);
  EXPECT_EQ(Module1::form3()->windowTitle(), " Water, liquid  Density = 1.000 [g/cm3]");
}

// --- List clicks and categories -------------------------------------------------------

TEST_F(MainWindow, ListClicksShowNameAndDensityAndChooseTheFile) {
  Form1* f = startViewer();
  ASSERT_TRUE(clickRow(list(f, "File1"), "01_H.mut"));
  EXPECT_EQ(Module1::SelectedDataPath, "mu_ele/01_H.mut");
  EXPECT_EQ(box(f, "Text1")->text(), "Hydrogen");
  // Text2 shows the header's density re-formatted, e.g. "00.0000838" as "0.0000838" and
  // "00.001205" as "0.001205".
  EXPECT_EQ(box(f, "Text2")->text(), "0.0000838");
  EXPECT_DOUBLE_EQ(Module1::Material.Density, 0.0);  // nothing is displayed until "OK"
  EXPECT_TRUE(button(f, kMainOk)->hasFocus());
  ASSERT_TRUE(clickRow(list(f, "File2"), "Air.muc3"));
  EXPECT_EQ(Module1::SelectedDataPath, "mu_mix/Air.muc3");
  EXPECT_EQ(box(f, "Text1")->text(), "Air, dry");
  EXPECT_EQ(box(f, "Text2")->text(), "0.001205");
  EXPECT_TRUE(list(f, "File1")->selectedItems().isEmpty());  // the other list re-read
}

TEST_F(MainWindow, UnreadableListEntryIsRefusedAndTheChoiceStays) {
  // A file holding only a name line cannot be read as a material. The click shows an exclamation
  // box naming the path and leaves the earlier choice and boxes as they were.
  folder.write("mu_mix/Broken.muc3", "Broken\r\n");
  Form1* f = startViewer();
  ASSERT_TRUE(clickRow(list(f, "File2"), "Water.muc3"));
  ASSERT_TRUE(clickRow(list(f, "File2"), "Broken.muc3"));
  ASSERT_EQ(boxes.shown().size(), 1u);
  EXPECT_TRUE(boxes.shown()[0].text.contains("mu_mix/Broken.muc3"));
  EXPECT_EQ(boxes.shown()[0].icon, ModalBoxes::Icon::Exclamation);
  EXPECT_EQ(Module1::SelectedDataPath, "mu_mix/Water.muc3");
  EXPECT_EQ(box(f, "Text1")->text(), "Water, liquid");
}

TEST_F(MainWindow, CategorySwitchRereadsTheListAndKeepsTheChoice) {
  Form1* f = startViewer();
  ASSERT_TRUE(clickRow(list(f, "File2"), "Water.muc3"));
  // Human tissues list Muscle.mucm and phantom substances nothing here, while the chosen water
  // file, its name and its density stay.
  clickOption(option(f, "Option1"));
  EXPECT_EQ(rows(list(f, "File2")), QStringList({"Muscle.mucm"}));
  clickOption(option(f, "Option2"));
  EXPECT_TRUE(rows(list(f, "File2")).isEmpty());
  EXPECT_EQ(Module1::SelectedDataPath, "mu_mix/Water.muc3");
  EXPECT_EQ(box(f, "Text1")->text(), "Water, liquid");
  EXPECT_EQ(box(f, "Text2")->text(), "1.000");
  clickOption(option(f, "Option3"));
  EXPECT_TRUE(option(f, "Option3")->isChecked());
  EXPECT_EQ(rows(list(f, "File2")), QStringList({"Air.muc3", "Water.muc3"}));
}

// --- "OK" ----------------------------------------------------------------------------

TEST_F(MainWindow, OkWithoutAChoiceSaysSelectMaterial) {
  Form1* f = startViewer();
  QTest::mouseClick(button(f, kMainOk), Qt::LeftButton);
  ASSERT_EQ(boxes.shown().size(), 1u);
  EXPECT_EQ(boxes.shown()[0].text, "Select material");
  EXPECT_EQ(boxes.shown()[0].icon, ModalBoxes::Icon::Exclamation);
  EXPECT_FALSE(Module1::form2()->isVisible());
}

TEST_F(MainWindow, OkOnAMixtureFillsTheWindowsAndEnablesComposition) {
  Form1* f = startViewer();
  chooseAndDraw(f, "File2", "Water.muc3");
  EXPECT_TRUE(boxes.shown().empty());
  // The graph and values windows share one caption. The composition window writes "ρ=" instead of
  // "Density =", and Material.CompositionCaption keeps that text.
  const QString caption = " Water, liquid  Density = 1.000 [g/cm3]";
  EXPECT_EQ(Module1::form7()->windowTitle(), caption);
  EXPECT_EQ(Module1::form2()->windowTitle(), caption);
  EXPECT_EQ(Module1::form4()->windowTitle(), QString::fromUtf8(" Water, liquid  ρ=1.000 [g/cm3]"));
  EXPECT_EQ(QString::fromStdString(Module1::Material.CompositionCaption), Module1::form4()->windowTitle());
  // Each row gives the energy with five decimals and the three coefficients with three, all in E
  // notation, in file order.
  EXPECT_EQ(rows(valuesList()), QStringList({"1.00000E-03  4.078E+03  4.065E+03  4.065E+03",
                                             "1.00000E-02  5.329E+00  4.944E+00  4.944E+00",
                                             "1.00000E+00  7.072E-02  3.112E-02  3.103E-02",
                                             "2.00000E+01  1.813E-02  1.293E-02  1.219E-02"}));
  EXPECT_TRUE(button(f, kMainComposition)->isEnabled());
  EXPECT_TRUE(Module1::form2()->isVisible());
  EXPECT_TRUE(Module1::form7()->isVisible());
  EXPECT_FALSE(Module1::form4()->isVisible());
  QWidget* graph = Module1::form2();
  EXPECT_TRUE(box(graph, "Text1")->text().isEmpty());
  EXPECT_EQ(button(graph, kGraphEnlargedView)->text(), "Enlarged View");
  EXPECT_TRUE(button(graph, kGraphEnlargedView)->isEnabled());
  const auto& m = Module1::Material;
  // Four points and two elements come from the water file. The extremes are taken over all points:
  // 4078 at 0.001 is the largest attenuation, 0.01813 at 20 the smallest attenuation and 0.01219
  // at 20 the smallest absorption.
  EXPECT_EQ(m.PointCount, 4);
  EXPECT_EQ(m.CompositionCount, 2);
  EXPECT_DOUBLE_EQ(m.AttenuationMax, 4078);
  EXPECT_DOUBLE_EQ(m.AttenuationMin, 0.01813);
  EXPECT_DOUBLE_EQ(m.AbsorptionMin, 0.01219);
  // The values window's boxes are emptied and ready.
  QWidget* values = Module1::form7();
  for (const char* name : {"Text3", "Text4", "Text5", "Text6"}) EXPECT_TRUE(box(values, name)->text().isEmpty()) << name;
  for (const char* name : {"Text3", "Text4", "Text5"}) EXPECT_TRUE(box(values, name)->isEnabled()) << name;
  EXPECT_TRUE(button(values, kValuesEqualInterval)->isEnabled());
}

TEST_F(MainWindow, ElementClickDisablesCompositionAndAnElementOkKeepsItDisabled) {
  Form1* f = startViewer();
  chooseAndDraw(f, "File2", "Air.muc3");
  ASSERT_TRUE(button(f, kMainComposition)->isEnabled());
  chooseAndDraw(f, "File1", "20_Ca.mut");
  EXPECT_FALSE(button(f, kMainComposition)->isEnabled());
  // Calcium's seven points include the repeated energy 0.004038 twice.
  EXPECT_EQ(Module1::Material.MaterialName, "Calcium");
  EXPECT_EQ(Module1::Material.PointCount, 7);
  EXPECT_EQ(Module1::Material.CompositionCount, 3);  // the air's composition stays
  EXPECT_EQ(Module1::form4()->windowTitle(), QString::fromUtf8(" Calcium  ρ=1.550 [g/cm3]"));
  EXPECT_FALSE(Module1::form4()->isVisible());
}

TEST_F(MainWindow, OkWhileTheEnlargedViewHoldsAMaterialOffersToAddToIt) {
  Form1* f = startViewer();
  chooseAndDraw(f, "File2", "Water.muc3");
  QWidget* graph = Module1::form2();
  QTest::mouseClick(button(graph, kGraphEnlargedView), Qt::LeftButton);
  // Once the enlarged view holds a material, its button stays disabled until the next OK, which
  // relabels it to add the new material.
  EXPECT_FALSE(button(graph, kGraphEnlargedView)->isEnabled());
  chooseAndDraw(f, "File2", "Air.muc3");
  EXPECT_EQ(button(graph, kGraphEnlargedView)->text(), "Add to Enlarged View");
  EXPECT_TRUE(button(graph, kGraphEnlargedView)->isEnabled());
  QTest::mouseClick(button(graph, kGraphEnlargedView), Qt::LeftButton);
  // Adding joins the two titles in the enlarged view's caption with "  &  ".
  EXPECT_EQ(Module1::form3()->windowTitle(),
            " Water, liquid  Density = 1.000 [g/cm3]  &  Air, dry  Density = 0.001205 [g/cm3]");
}

// A name line of tens of kilobytes, which the reader cuts: the name box, the captions,
// the composition window's caption and name label and the enlarged view's caption show at most the bound of a
// text from a file.
TEST_F(MainWindow, LongNameLineIsShownBoundedEverywhere) {
  // With one byte per W, the cut name shows as exactly kMaxShownBytes Ws everywhere.
  folder.write("mu_mix/Long.muc3", mutFile(std::string(quilbo::text::kNameLineLimit / 2, 'W'), "01.000000", waterPoints(),
                                           {"02", "01 0.111900", "08 0.888100"}));
  const QString shownName(static_cast<qsizetype>(quilbo::text::kMaxShownBytes), QLatin1Char('W'));
  Form1* f = startViewer();
  chooseAndDraw(f, "File2", "Long.muc3");
  EXPECT_TRUE(boxes.shown().empty());
  EXPECT_EQ(box(f, "Text1")->text(), shownName);
  // The captions keep the density whole after as much of the name as fits.
  const auto withName = [](const QString& after) {
    // room is the bound less the leading space and the suffix's UTF-8 bytes. "  Density = 1.000
    // [g/cm3]" is 25 bytes, giving kMaxShownBytes − 26. "  ρ=1.000 [g/cm3]" is 18 bytes because ρ
    // takes two, giving kMaxShownBytes − 19.
    const auto room = static_cast<qsizetype>(quilbo::text::kMaxShownBytes) - 1 - after.toUtf8().size();
    return " " + QString(room, QLatin1Char('W')) + after;
  };
  const QString caption = withName("  Density = 1.000 [g/cm3]");
  EXPECT_EQ(Module1::form7()->windowTitle(), caption);
  EXPECT_EQ(Module1::form2()->windowTitle(), caption);
  EXPECT_EQ(Module1::form4()->windowTitle(), withName(QString::fromUtf8("  ρ=1.000 [g/cm3]")));
  QTest::mouseClick(button(f, kMainComposition), Qt::LeftButton);
  EXPECT_EQ(Module1::form4()->findChild<QLabel*>("Label2")->text(), shownName);

  // The name box takes what the user types; the composition label shows it bounded too.
  box(f, "Text1")->setText(QString(8000, QLatin1Char('t')));
  QTest::mouseClick(button(f, kMainComposition), Qt::LeftButton);
  EXPECT_EQ(Module1::form4()->findChild<QLabel*>("Label2")->text(),
            QString(static_cast<qsizetype>(quilbo::text::kMaxShownBytes), QLatin1Char('t')));

  // Each addition to the enlarged view lengthens its caption: it keeps the titles that fit
  // whole within the bound.
  QWidget* graph = Module1::form2();
  // The first pass fills the enlarged view and the next two add to it. The caption already takes
  // the whole bound, so no further title fits whole and the caption stays the single title.
  for (int k = 0; k < 3; ++k) {
    chooseAndDraw(f, "File2", "Long.muc3");
    QTest::mouseClick(button(graph, kGraphEnlargedView), Qt::LeftButton);
  }
  EXPECT_EQ(Module1::form3()->windowTitle(), caption);
}

TEST_F(MainWindow, LongUserNameLineIsShownBoundedInTheCaption) {
  // 3u << 20 is 3,145,728 'n' bytes, far past the bound; the caption must be two spaces, then
  // kMaxShownBytes of them.
  folder.write(kUserNameFile, std::string(3u << 20, 'n') + "\r\n");
  const QString shownName(static_cast<qsizetype>(quilbo::text::kMaxShownBytes), QLatin1Char('n'));
  EXPECT_EQ(startViewer()->windowTitle(), "  " + shownName);
}

// A click on the row already chosen is a click too: the header is read again and
// "Indicate composition" is disabled until the next "OK".
TEST_F(MainWindow, ClickOnTheChosenRowAgainIsAListClick) {
  Form1* f = startViewer();
  chooseAndDraw(f, "File2", "Water.muc3");
  ASSERT_TRUE(button(f, kMainComposition)->isEnabled());
  // Typing over the name and then clicking the same row restores the file's name, which shows the
  // header was read again.
  box(f, "Text1")->setText("typed over");
  ASSERT_TRUE(clickRow(list(f, "File2"), "Water.muc3"));
  EXPECT_FALSE(button(f, kMainComposition)->isEnabled());
  EXPECT_EQ(box(f, "Text1")->text(), "Water, liquid");
  EXPECT_EQ(Module1::SelectedDataPath, "mu_mix/Water.muc3");
  EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(MainWindow, OkTwiceListsThePointsOnce) {
  Form1* f = startViewer();
  chooseAndDraw(f, "File1", "20_Ca.mut");
  QTest::mouseClick(button(f, kMainOk), Qt::LeftButton);
  // A second OK on the same file gives seven rows, not fourteen: the list is rebuilt, not appended
  // to.
  EXPECT_EQ(valuesList()->count(), 7);
  EXPECT_TRUE(Module1::form2()->isVisible());
}

TEST_F(MainWindow, OkOnABadFileIsRefusedAndLeavesEverythingAsItWas) {
  // Bad.muc3's first point holds a zero coefficient. The refusal names the file and point 1. The
  // name, the values list, the typed Text3, the visible composition window and the graph caption
  // all stay as the water left them.
  folder.write("mu_mix/Bad.muc3",
               quilbo::test::mutFile("Bad", "01.000000", {{0.001, 1, 0, 1}, {20, 1, 1, 1}}, {"01", "08 1.000000"}));
  Form1* f = startViewer();
  chooseAndDraw(f, "File2", "Water.muc3");
  QTest::mouseClick(button(f, kMainComposition), Qt::LeftButton);
  ASSERT_TRUE(Module1::form4()->isVisible());
  box(Module1::form7(), "Text3")->setText("1.0");
  chooseAndDraw(f, "File2", "Bad.muc3");
  ASSERT_EQ(boxes.shown().size(), 1u);
  EXPECT_TRUE(boxes.shown()[0].text.contains("mu_mix/Bad.muc3"));
  EXPECT_TRUE(boxes.shown()[0].text.contains("point 1"));
  EXPECT_EQ(Module1::Material.MaterialName, "Water, liquid");
  EXPECT_EQ(valuesList()->count(), 4);
  EXPECT_EQ(box(Module1::form7(), "Text3")->text(), "1.0");
  EXPECT_TRUE(Module1::form4()->isVisible());
  EXPECT_EQ(Module1::form2()->windowTitle(), " Water, liquid  Density = 1.000 [g/cm3]");
}

TEST_F(MainWindow, OkAfterTheChosenFileWasDeletedIsRefused) {
  Form1* f = startViewer();
  chooseAndDraw(f, "File2", "Water.muc3");
  boxes.queueAnswer(ModalBoxes::Answer::Ok);
  QTest::mouseClick(button(f, kMainDelete), Qt::LeftButton);
  ASSERT_FALSE(folder.exists("mu_mix/Water.muc3"));
  // Drops the recorded delete confirmation so that the next box is the only one recorded.
  boxes.clear();
  QTest::mouseClick(button(f, kMainOk), Qt::LeftButton);
  ASSERT_EQ(boxes.shown().size(), 1u);
  // SelectedDataPath still names the deleted file, so OK tries to read it and fails. The values
  // list keeps its four water rows and the graph stays hidden from the delete.
  EXPECT_EQ(boxes.shown()[0].text, "The file \"mu_mix/Water.muc3\" cannot be read.");
  EXPECT_EQ(valuesList()->count(), 4);
  EXPECT_FALSE(Module1::form2()->isVisible());
}

// --- "Delete" --------------------------------------------------------------------------

TEST_F(MainWindow, DeleteDoesNothingWithoutAChoiceAndRefusesElementFiles) {
  Form1* f = startViewer();
  // With nothing chosen, Delete shows no box. Element files under mu_ele are refused with an
  // exclamation box and kept.
  QTest::mouseClick(button(f, kMainDelete), Qt::LeftButton);
  EXPECT_TRUE(boxes.shown().empty());
  ASSERT_TRUE(clickRow(list(f, "File1"), "08_O.mut"));
  QTest::mouseClick(button(f, kMainDelete), Qt::LeftButton);
  ASSERT_EQ(boxes.shown().size(), 1u);
  EXPECT_EQ(boxes.shown()[0].text, " This file cannot be deleted ");
  EXPECT_EQ(boxes.shown()[0].icon, ModalBoxes::Icon::Exclamation);
  EXPECT_TRUE(folder.exists("mu_ele/08_O.mut"));
}

TEST_F(MainWindow, DeleteAsksAndCancelKeepsTheFile) {
  Form1* f = startViewer();
  ASSERT_TRUE(clickRow(list(f, "File2"), "Air.muc3"));
  // The queued answer is given to the next box shown, here the confirmation.
  boxes.queueAnswer(ModalBoxes::Answer::Cancel);
  QTest::mouseClick(button(f, kMainDelete), Qt::LeftButton);
  ASSERT_EQ(boxes.shown().size(), 1u);
  EXPECT_EQ(boxes.shown()[0].text, " really erase Air.muc3 ? ");
  EXPECT_EQ(boxes.shown()[0].icon, ModalBoxes::Icon::None);
  EXPECT_EQ(boxes.shown()[0].buttons, ModalBoxes::Buttons::OkCancel);
  EXPECT_TRUE(folder.exists("mu_mix/Air.muc3"));
  EXPECT_EQ(box(f, "Text1")->text(), "Air, dry");
}

TEST_F(MainWindow, DeleteOkRemovesTheFileEmptiesTheBoxesAndHidesTheWindows) {
  Form1* f = startViewer();
  chooseAndDraw(f, "File2", "Air.muc3");
  QTest::mouseClick(button(f, kMainComposition), Qt::LeftButton);
  boxes.queueAnswer(ModalBoxes::Answer::Ok);
  QTest::mouseClick(button(f, kMainDelete), Qt::LeftButton);
  EXPECT_FALSE(folder.exists("mu_mix/Air.muc3"));
  EXPECT_TRUE(box(f, "Text1")->text().isEmpty());
  EXPECT_TRUE(box(f, "Text2")->text().isEmpty());
  // File2 is read again after the deletion, so only Water.muc3 remains under Others.
  EXPECT_EQ(rows(list(f, "File2")), QStringList({"Water.muc3"}));
  EXPECT_FALSE(Module1::form2()->isVisible());
  EXPECT_FALSE(Module1::form3()->isVisible());
  EXPECT_FALSE(Module1::form7()->isVisible());
  // The chosen path, the composition button and window keep their state.
  EXPECT_EQ(Module1::SelectedDataPath, "mu_mix/Air.muc3");
  EXPECT_TRUE(button(f, kMainComposition)->isEnabled());
  EXPECT_TRUE(Module1::form4()->isVisible());
}

TEST_F(MainWindow, DeleteAfterACategorySwitchNamesAndDeletesTheChosenFile) {
  Form1* f = startViewer();
  ASSERT_TRUE(clickRow(list(f, "File2"), "Air.muc3"));
  clickOption(f->findChild<QRadioButton*>("Option1"));
  ASSERT_TRUE(list(f, "File2")->fileName().isEmpty());  // the switch leaves no selection
  boxes.queueAnswer(ModalBoxes::Answer::Ok);
  // Delete works from SelectedDataPath, not from the list's selection. The file chosen before the
  // switch is named and removed, while the listed Muscle.mucm stays.
  QTest::mouseClick(button(f, kMainDelete), Qt::LeftButton);
  ASSERT_EQ(boxes.shown().size(), 1u);
  EXPECT_EQ(boxes.shown()[0].text, " really erase Air.muc3 ? ");
  EXPECT_FALSE(folder.exists("mu_mix/Air.muc3"));
  EXPECT_TRUE(folder.exists("mu_mix/Muscle.mucm"));
}

// --- "Create New Data" and exit ---------------------------------------------------------

TEST_F(MainWindow, CreateNewDataResetsTheEditorAndHidesOnlyTheMainWindow) {
  Form1* f = startViewer();
  chooseAndDraw(f, "File2", "Water.muc3");
  quilbo::material_editor::Form6* editor = Module1::form6();
  editor->nameBox()->setText("Old");
  editor->fileNameBox()->setText("old");
  // Slot 3 is filled by hand so that the reset of ElementSlots can be seen.
  Module1::ElementSlots.elementFile[3] = "08_O.mut";
  QTest::mouseClick(button(f, kMainNewData), Qt::LeftButton);
  EXPECT_TRUE(editor->isVisible());
  EXPECT_FALSE(f->isVisible());
  EXPECT_EQ(editor->nameBox()->text(), "Mixture");
  // The editor restarts with the name "Mixture", density "9.999", an empty file name and Save
  // disabled. The graph and values windows stay open; only the main window hides.
  EXPECT_EQ(editor->densityBox()->text(), "9.999");
  EXPECT_TRUE(editor->fileNameBox()->text().isEmpty());
  EXPECT_FALSE(editor->saveButton()->isEnabled());
  EXPECT_TRUE(Module1::ElementSlots.elementFile[3].empty());
  EXPECT_TRUE(Module1::form2()->isVisible());
  EXPECT_TRUE(Module1::form7()->isVisible());
  // "Cancel" brings the main window back.
  QTest::mouseClick(button(editor, kEditorCancel), Qt::LeftButton);
  EXPECT_FALSE(editor->isVisible());
  EXPECT_TRUE(f->isVisible());
}

TEST_F(MainWindow, ExitDeletesTheExchangeFilesAndEnds) {
  // The request, its data copy and the result are written before start-up, so Exit has exchange
  // files to remove.
  folder.write(kRequestFile, "B2Fdata.dat\r\n");
  folder.write(kRequestDataFile, folder.read("mu_mix/Water.muc3"));
  folder.write(kResultFile, "x\r\n");
  Form1* f = startViewer();
  QTest::mouseClick(button(f, kMainExit), Qt::LeftButton);
  EXPECT_FALSE(folder.exists(kRequestFile));
  EXPECT_FALSE(folder.exists(kRequestDataFile));
  EXPECT_FALSE(folder.exists(kResultFile));
  // endCount rises exactly once as the program ends.
  EXPECT_EQ(endCount, 1);
  EXPECT_FALSE(f->isVisible());
}

TEST_F(MainWindow, ClosingTheMainWindowExitsWithoutExchangeFiles) {
  Form1* f = startViewer();
  // Closing the main window ends the program as Exit does, without showing any box.
  f->close();
  EXPECT_EQ(endCount, 1);
  EXPECT_TRUE(boxes.shown().empty());
}

}  // namespace
