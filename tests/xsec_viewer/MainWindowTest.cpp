/*
 * Drives the viewer's main window, Form1, with Qt Test clicks and key presses. After each action
 * it checks the widgets and the static state that Module1 shares across windows: SelectedDataPath,
 * Material, EnlargedViewUsed and the window accessors form2 to form10. The ViewerTest fixture
 * supplies a working folder with element and material files, records message boxes in boxes
 * (answers can be queued), counts program ends in endCount, and starts the viewer. The tests cover
 * the start-up checks and the two-step preparation of hidden windows, list clicks and category
 * switches, OK, Delete, Create New Data and exit.
 */
#include <QLabel>
#include <QLineEdit>
#include <filesystem>
#include <QPushButton>
#include <QRadioButton>

#include "gui/FileList.h"
#include "material_editor/Form6.h"
#include "xsec_builders/Form4.h"
#include "xsec_builders/Form5.h"
#include "xsec_viewer/Form10.h"
#include "xsec_viewer/Form2.h"
#include "xsec_viewer/Form3.h"
#include "viewer_windows/StartNotice.h"
#include "xsec_viewer/ViewerFixture.h"
#include "support/XsecViewerControls.h"
#include "text/DataFileLines.h"
#include "text/ShownText.h"
#include "workfolder/WorkingFolder.h"

using quilbo::workfolder::kStartMarkerFile;
using quilbo::workfolder::kUserNameFile;

using quilbo::gui::FileList;
using quilbo::xsec_viewer::Form1;
using quilbo::xsec_viewer::Module1;
using namespace quilbo::test::xsec_controls;

namespace {

class MainWindow : public quilbo::test::ViewerTest {
 protected:
  // Looks up children by object name. File1 lists element files and File2 material files; Text1
  // shows the chosen name line and Text2 the density.
  FileList* elements(Form1* f) { return f->findChild<FileList*>("File1"); }
  FileList* materials(Form1* f) { return f->findChild<FileList*>("File2"); }
  QString text1(Form1* f) { return f->findChild<QLineEdit*>("Text1")->text(); }
  QString text2(Form1* f) { return f->findChild<QLineEdit*>("Text2")->text(); }
  QPushButton* button(QWidget* w, const char* name) { return w->findChild<QPushButton*>(name); }
};

// --- Start-up -----------------------------------------------------------------------

struct StartCase {
  // Used as the instance suffix.
  const char* label;
  // Taken relative to the working folder and passed to remove_all, so it can name either a file or
  // a folder.
  const char* removed;  // file or folder taken away before start-up
};

class StartNotice : public MainWindow, public ::testing::WithParamInterface<StartCase> {};

// For each missing piece, start returns false and the main window stays hidden while only the
// notice, form9, shows. endCount must stay 0 until the notice's OK is clicked.
TEST_P(StartNotice, ShownAloneAndItsOkEndsTheProgram) {
  std::filesystem::remove_all(std::filesystem::path(folder.path()) / GetParam().removed);
  EXPECT_FALSE(Module1::start());
  EXPECT_FALSE(Module1::form1()->isVisible());
  QWidget* notice = Module1::form9();
  EXPECT_TRUE(notice->isVisible());
  EXPECT_EQ(notice->findChild<QLabel*>("Label1")->text(), "Please start from \"Quilbo_V7L\"");
  EXPECT_EQ(endCount, 0);
  QTest::mouseClick(button(notice, kNoticeOk), Qt::LeftButton);
  EXPECT_EQ(endCount, 1);
}

// One case each for the start marker, the user name file and the mix folder.
INSTANTIATE_TEST_SUITE_P(Cases, StartNotice,
                         ::testing::Values(StartCase{"NoStartMarker", kStartMarkerFile},
                                           StartCase{"NoUserFile", kUserNameFile},
                                           StartCase{"NoMaterialFolder", "mix"}),
                         [](const auto& info) { return std::string(info.param.label); });

// Closing the notice's window ends the program just as its OK does.
TEST_F(MainWindow, StartNoticeCloseBoxEndsTheProgram) {
  std::filesystem::remove(std::filesystem::path(folder.path()) / kStartMarkerFile);
  EXPECT_FALSE(Module1::start());
  Module1::form9()->close();
  EXPECT_EQ(endCount, 1);
}

// A marker file that exists but is empty fails the start, just as a missing one does.
TEST_F(MainWindow, EmptyStartMarkerFailsTheStart) {
  folder.write(kStartMarkerFile, "");
  EXPECT_FALSE(Module1::start());
  EXPECT_TRUE(Module1::form9()->isVisible());
}

// The caption is built from the user file's line with spaces around it. The values window starts
// hidden, with the energy box and Label32 disabled until an OK.
TEST_F(MainWindow, StartUpCaptionsWithUserNameAndListsBothFolders) {
  Form1* f = startViewer();
  EXPECT_EQ(f->windowTitle(), "  Nora  Lind ");
  EXPECT_EQ(rows(elements(f)), (QStringList{"26_Fe.ele", "82_Pb.ele"}));
  // "Others" is chosen at start; patterns match without regard to letter case.
  EXPECT_TRUE(f->findChild<QRadioButton*>("Option3")->isChecked());
  EXPECT_EQ(rows(materials(f)), (QStringList{"Air.mix3", "Bone.MIX3"}));
  EXPECT_TRUE(Module1::SelectedDataPath.isEmpty());
  EXPECT_FALSE(Module1::form10()->isVisible());
  EXPECT_FALSE(Module1::form10()->text(3)->isEnabled());
  EXPECT_FALSE(Module1::form10()->findChild<QLabel*>("Label32")->isEnabled());
}

// The user file is also found as USER.TXT. The caption is then two spaces followed by the name.
TEST_F(MainWindow, UserFileNameIsMatchedWithoutLetterCase) {
  std::filesystem::remove(std::filesystem::path(folder.path()) / kUserNameFile);
  folder.write("ele/USER.TXT", "Ann\r\n");
  EXPECT_EQ(startViewer()->windowTitle(), "  Ann");
}

// Start succeeds, but the element folder vanishes before the hidden windows are prepared.
// runLoopUntil spins the event loop until that late preparation has run. The preparation then
// fails, so the main window is hidden and the notice shown.
TEST_F(MainWindow, ElementFolderGoneBeforeTheFirstPaintShowsTheNotice) {
  ASSERT_TRUE(Module1::start());
  std::filesystem::remove_all(std::filesystem::path(folder.path()) / "ele");
  Form1* f = Module1::form1();
  ASSERT_TRUE(quilbo::test::runLoopUntil([f] { return f->hiddenWindowsPrepared(); }));
  EXPECT_FALSE(f->isVisible());
  EXPECT_TRUE(Module1::form9()->isVisible());
}

// --- Start-up in two steps -------------------------------------------------------------
// The program shows the main window after its own steps and prepares the hidden windows
// once it is on screen; a handler that reaches them earlier prepares them first, and the
// late step then changes nothing.

using TwoStepStart = MainWindow;

TEST_F(TwoStepStart, HiddenWindowsGetTheStartUpStateAfterTheMainWindow) {
  // showMainWindowOnly stops after the first step, so the builders' element lists in form4 and
  // form6 are still empty.
  Form1* f = showMainWindowOnly();
  EXPECT_FALSE(f->hiddenWindowsPrepared());
  EXPECT_EQ(Module1::form4()->elementList()->count(), 0);
  EXPECT_EQ(Module1::form6()->elementList()->count(), 0);
  ASSERT_TRUE(f->prepareHiddenWindows());
  // A second call also returns true and does not append again: each list still holds two rows.
  ASSERT_TRUE(f->prepareHiddenWindows());
  EXPECT_EQ(rows(Module1::form4()->elementList()), (QStringList{"26_Fe.ele", "82_Pb.ele"}));
  EXPECT_EQ(rows(Module1::form6()->elementList()), (QStringList{"26_Fe.ele", "82_Pb.ele"}));
  EXPECT_FALSE(Module1::form10()->isVisible());
  EXPECT_FALSE(Module1::form10()->text(3)->isEnabled());
  EXPECT_FALSE(Module1::form10()->findChild<QLabel*>("Label32")->isEnabled());
  EXPECT_FALSE(Module1::form3()->isVisible());
}

// OK clicked before the preparation makes its handler prepare first. The values window shows six
// rows with its energy box enabled, and the late call still returns true without undoing that.
TEST_F(TwoStepStart, OkBeforeThePreparationPreparesFirstAndKeepsItsAnswer) {
  Form1* f = showMainWindowOnly();
  ASSERT_TRUE(clickRow(elements(f), "26_Fe.ele"));
  QTest::mouseClick(button(f, kMainOk), Qt::LeftButton);
  ASSERT_TRUE(f->prepareHiddenWindows());
  EXPECT_TRUE(Module1::form10()->isVisible());
  EXPECT_TRUE(Module1::form10()->text(3)->isEnabled());
  EXPECT_TRUE(Module1::form10()->findChild<QLabel*>("Label32")->isEnabled());
  EXPECT_EQ(rows(Module1::form10()->list1()).size(), 6);
}

// When the late step finds the element folder gone, it returns false, hides the main window and
// shows the notice.
TEST_F(TwoStepStart, LateEditorFailureShowsTheNotice) {
  Form1* f = showMainWindowOnly();
  std::filesystem::remove_all(std::filesystem::path(folder.path()) / "ele");
  EXPECT_FALSE(f->prepareHiddenWindows());
  EXPECT_FALSE(f->isVisible());
  EXPECT_TRUE(Module1::form9()->isVisible());
}

// --- Lists and categories ---------------------------------------------------------

TEST_F(MainWindow, ListClicksSetSelectedDataPathAndClearTheOtherList) {
  // An element click sets SelectedDataPath relative to the working folder, and Text1 shows the
  // name with the symbol. A material click clears the element list's selection and vice versa, and
  // every click refills both boxes.
  Form1* f = startViewer();
  ASSERT_TRUE(clickRow(elements(f), "26_Fe.ele"));
  EXPECT_EQ(Module1::SelectedDataPath, "ele/26_Fe.ele") << boxes.messageTexts().join("|").toStdString();
  EXPECT_EQ(text1(f), "Iron  Fe");
  EXPECT_EQ(text2(f), "7.874");
  ASSERT_TRUE(clickRow(materials(f), "Air.mix3"));
  EXPECT_EQ(Module1::SelectedDataPath, "mix/Air.mix3");
  EXPECT_EQ(text1(f), "Air, dry");
  EXPECT_EQ(text2(f), "0.001205");
  EXPECT_TRUE(elements(f)->fileName().isEmpty());
  ASSERT_TRUE(clickRow(materials(f), "Bone.MIX3"));
  EXPECT_EQ(text2(f), "9.999");
  ASSERT_TRUE(clickRow(elements(f), "82_Pb.ele"));
  EXPECT_EQ(Module1::SelectedDataPath, "ele/82_Pb.ele");
  EXPECT_TRUE(materials(f)->fileName().isEmpty());
  EXPECT_TRUE(boxes.shown().empty());
}

// Option1 relists only .mix1 files but keeps the chosen path and name. Writing a .mix2 file after
// start and then choosing Option2 shows that the list is read anew on each switch.
TEST_F(MainWindow, CategorySwitchKeepsTheChoice) {
  Form1* f = startViewer();
  ASSERT_TRUE(clickRow(materials(f), "Air.mix3"));
  QTest::mouseClick(f->findChild<QRadioButton*>("Option1"), Qt::LeftButton);
  EXPECT_EQ(rows(materials(f)), QStringList{"Water.mix1"});
  EXPECT_EQ(Module1::SelectedDataPath, "mix/Air.mix3");
  EXPECT_EQ(text1(f), "Air, dry");
  folder.write("mix/Phantom.mix2", quilbo::test::xsecFile("P", "1.", waterPoints()));
  QTest::mouseClick(f->findChild<QRadioButton*>("Option2"), Qt::LeftButton);
  EXPECT_EQ(rows(materials(f)), QStringList{"Phantom.mix2"});
}

TEST_F(MainWindow, UnreadableFileClickIsRefusedAndChangesNothing) {
  // A header whose point count is 0 counts as unreadable. refresh makes the list pick up the file
  // written after start. The single message names the path, and the earlier selection and name
  // stay.
  Form1* f = startViewer();
  ASSERT_TRUE(clickRow(elements(f), "26_Fe.ele"));
  folder.write("mix/Broken.mix3", "Broken\r\n1.\r\n0\r\n");
  materials(f)->refresh();
  ASSERT_TRUE(clickRow(materials(f), "Broken.mix3"));
  ASSERT_EQ(boxes.messageTexts().size(), 1);
  EXPECT_TRUE(boxes.messageTexts()[0].contains("mix/Broken.mix3"));
  EXPECT_EQ(Module1::SelectedDataPath, "ele/26_Fe.ele");
  EXPECT_EQ(text1(f), "Iron  Fe");
}

// --- OK ----------------------------------------------------------------------------

TEST_F(MainWindow, OkWithoutChoiceAsksForAMaterial) {
  // Without a selection, OK shows only an exclamation box and leaves the values window hidden.
  Form1* f = startViewer();
  QTest::mouseClick(button(f, kMainOk), Qt::LeftButton);
  ASSERT_EQ(boxes.shown().size(), 1u);
  EXPECT_EQ(boxes.shown()[0].text, "Select material ");
  EXPECT_EQ(boxes.shown()[0].icon, quilbo::gui::ModalBoxes::Icon::Exclamation);
  EXPECT_FALSE(Module1::form10()->isVisible());
}

TEST_F(MainWindow, OkFillsListCaptionsAndShowsBothWindows) {
  // Both windows share one caption: a space, the name line, three spaces, then the density with
  // three decimals in g/cm3. Material arrays start at index 1. At the first point the total is 1.0
  // + 0.5 + 1000 = 1001.5, which is the expected MaxTotal, and the photoelectric fraction there is
  // 1000 / 1001.5.
  Form1* f = startViewer();
  ASSERT_TRUE(clickRow(elements(f), "26_Fe.ele"));
  QTest::mouseClick(button(f, kMainOk), Qt::LeftButton);
  EXPECT_TRUE(boxes.shown().empty());
  const QString title = " Iron  Fe   Density = 7.874 [g/cm3]";
  auto* values = Module1::form10();
  EXPECT_EQ(values->windowTitle(), title);
  EXPECT_EQ(Module1::form2()->windowTitle(), title);
  EXPECT_TRUE(values->isVisible());
  EXPECT_TRUE(Module1::form2()->isVisible());
  const QStringList listed = rows(values->list1());
  ASSERT_EQ(listed.size(), 6);
  EXPECT_EQ(listed[0], " 1.000E-03 1.000E+00 5.000E-01 1.000E+03 0.000E+00 0.000E+00");
  EXPECT_EQ(listed[2], " 7.112E-03 5.000E-01 6.000E-01 4.000E+02 0.000E+00 0.000E+00");
  EXPECT_TRUE(values->text(3)->isEnabled());
  EXPECT_TRUE(values->findChild<QLabel*>("Label11")->isEnabled());
  EXPECT_EQ(Module1::Material.PointCount, 6);
  EXPECT_DOUBLE_EQ(Module1::Material.MaxTotal, 1001.5);
  EXPECT_DOUBLE_EQ(Module1::Material.PhotoElectricFraction[1], 1000.0 / 1001.5);

  // A shorter file replaces the list and the count.
  ASSERT_TRUE(clickRow(elements(f), "82_Pb.ele"));
  // The four-point lead file replaces the six iron rows instead of being appended to them.
  QTest::mouseClick(button(f, kMainOk), Qt::LeftButton);
  EXPECT_EQ(values->list1()->count(), 4);
  EXPECT_EQ(Module1::Material.PointCount, 4);
  EXPECT_EQ(values->windowTitle(), " Lead  Pb   Density = 11.350 [g/cm3]");
}

TEST_F(MainWindow, GraphButtonCaptionFollowsTheEnlargedView) {
  // The first press of Enlarged View disables that button and sets EnlargedViewUsed to 1. The next
  // OK enables it again, now captioned "Add to Enlarged View".
  Form1* f = startViewer();
  ASSERT_TRUE(clickRow(elements(f), "26_Fe.ele"));
  QTest::mouseClick(button(f, kMainOk), Qt::LeftButton);
  QPushButton* enlarge = Module1::form2()->command1();
  EXPECT_EQ(enlarge->text(), "Enlarged View");
  EXPECT_TRUE(enlarge->isEnabled());
  QTest::mouseClick(enlarge, Qt::LeftButton);
  EXPECT_FALSE(enlarge->isEnabled());
  EXPECT_EQ(Module1::EnlargedViewUsed, 1);
  ASSERT_TRUE(clickRow(elements(f), "82_Pb.ele"));
  QTest::mouseClick(button(f, kMainOk), Qt::LeftButton);
  EXPECT_EQ(enlarge->text(), "Add to Enlarged View");
  EXPECT_TRUE(enlarge->isEnabled());
}

// "OK" lets pending events run once: a click on the graph window's "Enlarged View" that
// waits among them adds the material "OK" has just read under that material's title.
TEST_F(MainWindow, EnlargedViewClickPendingDuringOkAddsTheNewMaterialUnderItsTitle) {
  // The queued click runs only when the OK handler, called directly here, lets pending events run.
  // form3 then carrying the lead caption, not iron's, shows the new material was already in place
  // by that moment.
  Form1* f = startViewer();
  ASSERT_TRUE(clickRow(elements(f), "26_Fe.ele"));
  QTest::mouseClick(button(f, kMainOk), Qt::LeftButton);
  const QString ironTitle = Module1::form2()->windowTitle();
  ASSERT_TRUE(clickRow(elements(f), "82_Pb.ele"));
  QMetaObject::invokeMethod(Module1::form2()->command1(), &QPushButton::click, Qt::QueuedConnection);
  f->Form1_Command2_Click();
  ASSERT_EQ(Module1::EnlargedViewUsed, 1);
  EXPECT_EQ(Module1::Material.MaterialName, "Lead  Pb");
  EXPECT_EQ(Module1::form3()->windowTitle(), Module1::form2()->windowTitle());
  EXPECT_NE(Module1::form3()->windowTitle(), ironTitle);
}

// A name line of tens of kilobytes, which the reader cuts: the name box, the captions
// and the enlarged view's caption show at most the bound of a text from a file, the
// captions with the density whole after as much of the name as fits.
TEST_F(MainWindow, LongNameLineIsShownBoundedEverywhere) {
  // A name of half the line limit is cut by the reader, and the name box shows kMaxShownBytes
  // letters. The caption's length is 1 + (kMaxShownBytes - 1 - density.size()) + density.size() =
  // kMaxShownBytes, so the name yields room to the whole density.
  const std::string longName(quilbo::text::kNameLineLimit / 2, 'L');
  folder.write("mix/Long.mix3", xsecFile(longName, " 1.", waterPoints()));
  const QString shownName(static_cast<qsizetype>(quilbo::text::kMaxShownBytes), QLatin1Char('L'));
  Form1* f = startViewer();
  ASSERT_TRUE(clickRow(materials(f), "Long.mix3"));
  EXPECT_EQ(text1(f), shownName);
  QTest::mouseClick(button(f, kMainOk), Qt::LeftButton);
  EXPECT_TRUE(boxes.shown().empty());
  const QString density = "   Density = 1.000 [g/cm3]";
  const QString title =
      " " + QString(static_cast<qsizetype>(quilbo::text::kMaxShownBytes) - 1 - density.size(), QLatin1Char('L')) + density;
  EXPECT_EQ(Module1::form10()->windowTitle(), title);
  EXPECT_EQ(Module1::form2()->windowTitle(), title);

  // Each addition to the enlarged view lengthens its caption: it keeps the titles that fit
  // whole within the bound.
  QPushButton* enlarge = Module1::form2()->command1();
  // Each of the three rounds reads the file again and adds it. Since one title already fills the
  // bound, no later title fits whole, and the caption stays the first title.
  for (int k = 0; k < 3; ++k) {
    QTest::mouseClick(button(f, kMainOk), Qt::LeftButton);
    QTest::mouseClick(enlarge, Qt::LeftButton);
  }
  const QString viewTitle = Module1::form3()->windowTitle();
  EXPECT_EQ(viewTitle, title);
}

TEST_F(MainWindow, LongUserNameLineIsShownBoundedInTheCaption) {
  // 3u << 20 is 3145728 letters. The caption keeps its two leading spaces and then only
  // kMaxShownBytes of them.
  folder.write(kUserNameFile, std::string(3u << 20, 'n') + "\r\n");
  const QString shownName(static_cast<qsizetype>(quilbo::text::kMaxShownBytes), QLatin1Char('n'));
  EXPECT_EQ(startViewer()->windowTitle(), "  " + shownName);
}

TEST_F(MainWindow, OkOnAFileGoneSinceTheClickKeepsEverything) {
  // The material file is removed between the click and OK. The message quotes its path, and
  // Material, the list and the captions all keep iron.
  Form1* f = startViewer();
  ASSERT_TRUE(clickRow(elements(f), "26_Fe.ele"));
  QTest::mouseClick(button(f, kMainOk), Qt::LeftButton);
  ASSERT_TRUE(clickRow(materials(f), "Air.mix3"));
  std::filesystem::remove(std::filesystem::path(folder.path()) / "mix/Air.mix3");
  QTest::mouseClick(button(f, kMainOk), Qt::LeftButton);
  ASSERT_EQ(boxes.messageTexts().size(), 1);
  EXPECT_EQ(boxes.messageTexts()[0], "The file \"mix/Air.mix3\" cannot be read.");
  EXPECT_EQ(Module1::Material.MaterialName, "Iron  Fe");
  EXPECT_EQ(Module1::form10()->list1()->count(), 6);
  EXPECT_EQ(Module1::form10()->windowTitle(), " Iron  Fe   Density = 7.874 [g/cm3]");
}

TEST_F(MainWindow, OkOnATooLongFileIsRefused) {
  // 151 identical points are more than the reader takes. The click itself shows one message, and
  // both the path and PointCount stay empty.
  std::vector<quilbo::test::XsecPoint> many(151, {0.001, 1, 1, 1, 0, 0});
  folder.write("mix/Long.mix3", quilbo::test::xsecFile("Long", "1.", many));
  Form1* f = startViewer();
  ASSERT_TRUE(clickRow(materials(f), "Long.mix3"));
  EXPECT_EQ(boxes.messageTexts().size(), 1);
  EXPECT_TRUE(Module1::SelectedDataPath.isEmpty());
  EXPECT_EQ(Module1::Material.PointCount, 0);
}

// A copy of the supplied iron file with two records swapped: "OK" shows the reader's
// message naming the file and the line, and draws nothing; what was shown stays.
TEST_F(MainWindow, OkOnAFileWithSwappedRecordsIsRefusedAndDrawsNoChart) {
  // An empty result would leave no file to test, so the case stops there.
  const std::string swapped = quilbo::test::suppliedIronWithTwoRecordsSwapped();
  ASSERT_FALSE(swapped.empty());
  folder.write("ele/26_Fe.ele", swapped);
  Form1* f = startViewer();
  ASSERT_TRUE(clickRow(elements(f), "26_Fe.ele"));
  ASSERT_TRUE(boxes.shown().empty());  // the header is sound
  QTest::mouseClick(button(f, kMainOk), Qt::LeftButton);
  ASSERT_EQ(boxes.messageTexts().size(), 1);
  EXPECT_TRUE(boxes.messageTexts()[0].contains("\"ele/26_Fe.ele\"")) << boxes.messageTexts()[0].toStdString();
  EXPECT_TRUE(boxes.messageTexts()[0].contains("line 22")) << boxes.messageTexts()[0].toStdString();
  ASSERT_EQ(boxes.shown().size(), 1u);
  EXPECT_EQ(boxes.shown()[0].icon, quilbo::gui::ModalBoxes::Icon::Exclamation);
  EXPECT_EQ(Module1::Material.PointCount, 0);
  EXPECT_FALSE(Module1::form2()->isVisible());
  EXPECT_FALSE(Module1::form10()->isVisible());

  // After a drawn material the refused file leaves chart, list and titles as they were.
  ASSERT_TRUE(clickRow(elements(f), "82_Pb.ele"));
  QTest::mouseClick(button(f, kMainOk), Qt::LeftButton);
  // The chart drawn for lead is grabbed, and boxes is cleared so that only the refusal's message
  // is counted. After the refused OK, the chart must match pixel for pixel.
  const QImage chart = Module1::form2()->grab().toImage();
  boxes.clear();
  ASSERT_TRUE(clickRow(elements(f), "26_Fe.ele"));
  QTest::mouseClick(button(f, kMainOk), Qt::LeftButton);
  EXPECT_EQ(boxes.messageTexts().size(), 1);
  EXPECT_EQ(Module1::Material.MaterialName, "Lead  Pb");
  EXPECT_EQ(Module1::form10()->list1()->count(), 4);
  EXPECT_EQ(Module1::form2()->windowTitle(), " Lead  Pb   Density = 11.350 [g/cm3]");
  EXPECT_EQ(Module1::form2()->grab().toImage(), chart);
}

// --- Delete ------------------------------------------------------------------------

TEST_F(MainWindow, DeleteWithNothingChosenDoesNothing) {
  // With nothing chosen, Delete shows no box at all.
  Form1* f = startViewer();
  QTest::mouseClick(button(f, kMainDelete), Qt::LeftButton);
  EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(MainWindow, DeleteRefusesElementFiles) {
  // Element files are never deleted: an exclamation box appears and the file stays.
  Form1* f = startViewer();
  ASSERT_TRUE(clickRow(elements(f), "26_Fe.ele"));
  QTest::mouseClick(button(f, kMainDelete), Qt::LeftButton);
  ASSERT_EQ(boxes.shown().size(), 1u);
  EXPECT_EQ(boxes.shown()[0].text, " This file cannot be deleted ");
  EXPECT_EQ(boxes.shown()[0].icon, quilbo::gui::ModalBoxes::Icon::Exclamation);
  EXPECT_TRUE(folder.exists("ele/26_Fe.ele"));
}

TEST_F(MainWindow, DeleteCancelledKeepsTheFile) {
  // queueAnswer makes the OK/Cancel question answer Cancel. The question has no icon, and the file
  // and name box are kept.
  Form1* f = startViewer();
  ASSERT_TRUE(clickRow(materials(f), "Air.mix3"));
  boxes.queueAnswer(quilbo::gui::ModalBoxes::Answer::Cancel);
  QTest::mouseClick(button(f, kMainDelete), Qt::LeftButton);
  ASSERT_EQ(boxes.shown().size(), 1u);
  EXPECT_EQ(boxes.shown()[0].text, " really erase Air.mix3 ? ");
  EXPECT_EQ(boxes.shown()[0].buttons, quilbo::gui::ModalBoxes::Buttons::OkCancel);
  EXPECT_EQ(boxes.shown()[0].icon, quilbo::gui::ModalBoxes::Icon::None);
  EXPECT_TRUE(folder.exists("mix/Air.mix3"));
  EXPECT_EQ(text1(f), "Air, dry");
}

TEST_F(MainWindow, DeleteQuestionNamesTheChosenFileAfterACategorySwitch) {
  // The question names the file in SelectedDataPath, not the list's current row, which is empty
  // after the switch.
  Form1* f = startViewer();
  ASSERT_TRUE(clickRow(materials(f), "Air.mix3"));
  QTest::mouseClick(f->findChild<QRadioButton*>("Option1"), Qt::LeftButton);
  ASSERT_TRUE(materials(f)->fileName().isEmpty());  // the list shows Water.mix1, unselected
  boxes.queueAnswer(quilbo::gui::ModalBoxes::Answer::Cancel);
  QTest::mouseClick(button(f, kMainDelete), Qt::LeftButton);
  ASSERT_EQ(boxes.shown().size(), 1u);
  EXPECT_EQ(boxes.shown()[0].text, " really erase Air.mix3 ? ");
  EXPECT_TRUE(folder.exists("mix/Air.mix3"));
}

TEST_F(MainWindow, DeleteConfirmedRemovesFileAndHidesTheViews) {
  // The question is accepted here, so the file goes, both boxes clear and all three views hide.
  // SelectedDataPath still names the removed file, so a second Delete asks again and then reports
  // that it cannot delete, giving two messages.
  Form1* f = startViewer();
  ASSERT_TRUE(clickRow(materials(f), "Air.mix3"));
  QTest::mouseClick(button(f, kMainOk), Qt::LeftButton);
  ASSERT_TRUE(Module1::form10()->isVisible());
  Module1::form3()->show();
  QTest::mouseClick(button(f, kMainDelete), Qt::LeftButton);
  EXPECT_FALSE(folder.exists("mix/Air.mix3"));
  EXPECT_TRUE(text1(f).isEmpty());
  EXPECT_TRUE(text2(f).isEmpty());
  EXPECT_EQ(rows(materials(f)), QStringList{"Bone.MIX3"});
  EXPECT_FALSE(Module1::form10()->isVisible());
  EXPECT_FALSE(Module1::form2()->isVisible());
  EXPECT_FALSE(Module1::form3()->isVisible());
  EXPECT_EQ(Module1::SelectedDataPath, "mix/Air.mix3");
  // Deleting it again cannot remove anything: said so, nothing else happens.
  boxes.clear();
  QTest::mouseClick(button(f, kMainDelete), Qt::LeftButton);
  ASSERT_EQ(boxes.messageTexts().size(), 2);
  EXPECT_EQ(boxes.messageTexts()[1], " The file \"mix/Air.mix3\" cannot be deleted ");
}

// --- Create New Data and exit -----------------------------------------------------

TEST_F(MainWindow, CreateNewDataRunsTheBuildersAndHidesTheViews) {
  // New Data shows builder form5 and hides the main, values and graph windows; the enlarged view
  // form3 stays open.
  Form1* f = startViewer();
  ASSERT_TRUE(clickRow(materials(f), "Air.mix3"));
  QTest::mouseClick(button(f, kMainOk), Qt::LeftButton);
  Module1::form3()->show();
  QTest::mouseClick(button(f, kMainNewData), Qt::LeftButton);
  EXPECT_TRUE(Module1::form5()->isVisible());
  EXPECT_FALSE(f->isVisible());
  EXPECT_FALSE(Module1::form10()->isVisible());
  EXPECT_FALSE(Module1::form2()->isVisible());
  EXPECT_TRUE(Module1::form3()->isVisible());
}

TEST_F(MainWindow, ExitButtonAndCloseEndTheProgram) {
  // The Exit button and closing the window each end the program once, so endCount goes to 1 and
  // then 2.
  Form1* f = startViewer();
  QTest::mouseClick(button(f, kMainExit), Qt::LeftButton);
  EXPECT_EQ(endCount, 1);
  f->show();
  f->close();
  EXPECT_EQ(endCount, 2);
}

}  // namespace
