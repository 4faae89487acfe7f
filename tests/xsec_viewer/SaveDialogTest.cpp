/*
 * Tests for the viewer's save dialogs: the shared save-path and file-name checks, the CSV dialog
 * (Form8) that the values window (Form10) opens, and the bitmap save dialog. Each fixture builds
 * on ViewerTest and works through `folder`, a scratch folder that tests write into and read back,
 * and `boxes`, the record of message boxes shown. A test types a name and presses OK. It then
 * checks the messages recorded, whether the dialog stayed open and the bytes on disk. The CSV
 * fixtures first draw a material through the main window's OK, because the table written comes
 * from Module1's displayed material and not from the file last clicked.
 */
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "gui/DriveList.h"
#include "gui/FileList.h"
#include "gui/FolderList.h"
#include "support/FolderSyncFault.h"
#include "xsec_viewer/Form10.h"
#include "viewer_windows/BitmapSaveDialog.h"
#include "xsec_viewer/SharedWindowLooks.h"
#include "atten_viewer/SharedWindowLooks.h"
#include "xsec_viewer/Form8.h"
#include "gui/SavePath.h"
#include "xsec_viewer/ViewerFixture.h"
#include "support/XsecViewerControls.h"

using quilbo::gui::FileList;
using quilbo::gui::ModalBoxes;
using quilbo::viewer_windows::BitmapSaveDialog;
using quilbo::xsec_viewer::Form10;
using quilbo::xsec_viewer::Form8;
using quilbo::xsec_viewer::Module1;
namespace fs = std::filesystem;
using namespace quilbo::test::xsec_controls;

namespace {

// The extension is always appended, even to a name that already ends in it ("table.csv" becomes
// "table.csv.csv"). A root folder gives "/table.csv", with no doubled slash.
TEST(SavePath, JoinsFolderNameAndExtension) {
  EXPECT_EQ(quilbo::gui::joinSavePath("/home/ann/out", "table", ".csv"), "/home/ann/out/table.csv");
  EXPECT_EQ(quilbo::gui::joinSavePath("/", "table", ".csv"), "/table.csv");
  EXPECT_EQ(quilbo::gui::joinSavePath("/tmp", "table.csv", ".csv"), "/tmp/table.csv.csv");
}

// One candidate name, with whether saveNameProblem should find nothing wrong in it.
struct NameCase {
  const char* name;
  bool usable;
};

class SaveName : public ::testing::TestWithParam<NameCase> {};

// A name of only dots and blanks would write a hidden or blank file name; a "/" would
// write into another folder. The empty name is left to each dialog.
TEST_P(SaveName, ProblemFoundOnlyInUnusableNames) {
  // An empty problem text means the name is usable; when the test fails, it prints the text it
  // got.
  const QString problem = quilbo::gui::saveNameProblem(QString::fromUtf8(GetParam().name));
  EXPECT_EQ(problem.isEmpty(), GetParam().usable) << problem.toStdString();
}

// A single letter or underscore among dots and blanks is enough ("a.", "..a", " a ", "_"). Names
// made only of dots, spaces or tabs are refused, and so is any name containing "/".
INSTANTIATE_TEST_SUITE_P(Names, SaveName,
                         ::testing::Values(NameCase{"iron", true}, NameCase{"", true},
                                           NameCase{"a.", true}, NameCase{"..a", true},
                                           NameCase{" a ", true}, NameCase{"_", true},
                                           NameCase{".", false}, NameCase{"..", false},
                                           NameCase{"...", false}, NameCase{"  ", false},
                                           NameCase{" ", false}, NameCase{". .", false},
                                           NameCase{"\t", false}, NameCase{"sub/iron", false},
                                           NameCase{"/", false}));

// --- CSV dialog --------------------------------------------------------------------

class CsvDialog : public quilbo::test::ViewerTest {
 protected:
  // Clicking 26_Fe.ele and pressing the main OK draws iron and fills Module1's material. The "out"
  // folder must exist before dir1 is pointed at it, or setPath fails. Only then does the values
  // window's CSV button show the dialog.
  void SetUp() override {
    ViewerTest::SetUp();
    main = startViewer();
    ASSERT_TRUE(clickRow(main->findChild<FileList*>("File1"), "26_Fe.ele"));
    QTest::mouseClick(main->findChild<QPushButton*>(kMainOk), Qt::LeftButton);
    folder.makeFolder("out");
    dialog = Module1::form8();
    ASSERT_TRUE(dialog->dir1()->setPath(QString::fromStdString(folder.path() + "/out")));
    QTest::mouseClick(Module1::form10()->findChild<QPushButton*>(kValuesCsv), Qt::LeftButton);
    ASSERT_TRUE(dialog->isVisible());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
  }

  // Uses the dialog's own OK button, not the main window's.
  void pressOk() { QTest::mouseClick(dialog->findChild<QPushButton*>(kDialogOk), Qt::LeftButton); }

  quilbo::xsec_viewer::Form1* main = nullptr;
  Form8* dialog = nullptr;
};

// The file holds the material name, the density and the point count, then one CRLF line per point
// with six %.3E fields. The edge energy 7.112E-03 appears twice, with 6.000E+01 below the edge and
// 4.000E+02 above it.
TEST_F(CsvDialog, WritesTheTableAndHides) {
  EXPECT_EQ(dialog->windowTitle(), "Save  in CSV format");
  // The file list opens on the same folder the folder list was given.
  EXPECT_EQ(dialog->file1()->path(), QString::fromStdString(folder.path() + "/out"));
  QTest::keyClicks(dialog->text1(), "iron");
  pressOk();
  ASSERT_EQ(boxes.shown().size(), 1u);
  EXPECT_EQ(boxes.shown()[0].text, "  Data saved in the Excel csv format ");
  EXPECT_EQ(boxes.shown()[0].icon, ModalBoxes::Icon::None);
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(folder.read("out/iron.csv"),
            "Iron  Fe\r\n"
            "7.874\r\n"
            "6\r\n"
            "1.000E-03, 1.000E+00, 5.000E-01, 1.000E+03, 0.000E+00, 0.000E+00\r\n"
            "7.112E-03, 5.000E-01, 6.000E-01, 6.000E+01, 0.000E+00, 0.000E+00\r\n"
            "7.112E-03, 5.000E-01, 6.000E-01, 4.000E+02, 0.000E+00, 0.000E+00\r\n"
            "1.500E+00, 1.000E-02, 5.000E-02, 1.000E-03, 2.000E-04, 0.000E+00\r\n"
            "1.000E+01, 1.000E-03, 2.000E-02, 1.000E-04, 1.000E-02, 1.000E-03\r\n"
            "1.000E+02, 1.000E-04, 5.000E-03, 1.000E-05, 3.000E-02, 1.000E-02\r\n");
}

// The table was written, but its folder could not be synced: saved, with a warning that a
// crash may still lose it; names up to the longest the file system takes save as well.
TEST_F(CsvDialog, WrittenWithoutFolderSyncIsSavedWithAWarning) {
  // 251 letters plus ".csv" make 255 characters, the usual longest single name a file system
  // allows.
  const std::string name(251, 'i');  // 255 characters with ".csv"
  QTest::keyClicks(dialog->text1(), QString::fromStdString(name));
  {
    // The failing sync lasts only for this block, so only this OK press sees it.
    const quilbo::test::FailingFolderSync failing;
    pressOk();
  }
  // The warning comes first, then the usual success box, and the dialog still hides: the failed
  // sync does not count as a failed save.
  ASSERT_EQ(boxes.shown().size(), 2u);
  EXPECT_EQ(boxes.shown()[0].text.toStdString(),
            " The file \"" + folder.path() + "/out/" + name +
                ".csv\" was written, but it may not survive a crash (the folder could not be synced: " +
                std::string(std::strerror(EIO)) + ") ");
  EXPECT_EQ(boxes.shown()[0].icon, ModalBoxes::Icon::Exclamation);
  EXPECT_EQ(boxes.shown()[1].text.toStdString(), "  Data saved in the Excel csv format ");
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(folder.read("out/" + name + ".csv").substr(0, 10), "Iron  Fe\r\n");
}

// An empty name gets its own message, not the one from saveNameProblem, and nothing is written.
TEST_F(CsvDialog, EmptyNameIsRefusedAndTheDialogStays) {
  pressOk();
  ASSERT_EQ(boxes.shown().size(), 1u);
  EXPECT_EQ(boxes.shown()[0].text, " Input the File name ");
  EXPECT_EQ(boxes.shown()[0].icon, ModalBoxes::Icon::Exclamation);
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_TRUE(fs::is_empty(fs::path(folder.path()) / "out"));
}

// The file is written after the dialog listed the folder, so the list must be re-read before the
// row can be clicked. Clicking it puts the name without ".csv" into the name box.
TEST_F(CsvDialog, ClickedFileGivesItsNameAndIsReplaced) {
  folder.write("out/Picture.csv", "old");
  dialog->file1()->refresh();
  ASSERT_TRUE(clickRow(dialog->file1(), "Picture.csv"));
  EXPECT_EQ(dialog->text1()->text(), "Picture");
  pressOk();
  EXPECT_EQ(folder.read("out/Picture.csv").substr(0, 10), "Iron  Fe\r\n");
}

// With only read bits set, the write is refused. The message names the full path and the old
// contents stay.
TEST_F(CsvDialog, ReadOnlyFileIsNotReplacedAndTheMessageSaysWhy) {
  folder.write("out/Picture.csv", "old");
  fs::permissions(fs::path(folder.path()) / "out/Picture.csv", fs::perms::owner_read | fs::perms::group_read);
  QTest::keyClicks(dialog->text1(), "Picture");
  pressOk();
  ASSERT_EQ(boxes.shown().size(), 1u);
  EXPECT_EQ(boxes.shown()[0].text,
            QStringLiteral(" The file \"%1\" cannot be written (it is read-only) ")
                .arg(QString::fromStdString(folder.path() + "/out/Picture.csv")));
  EXPECT_EQ(boxes.shown()[0].icon, ModalBoxes::Icon::Exclamation);
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_EQ(folder.read("out/Picture.csv"), "old");
}

// A file clicked after "OK" is only chosen: the table is the drawn iron's, and the
// displayed material, its extremes and fractions, stay iron's.
TEST_F(CsvDialog, ClickedButNotDrawnFileLeavesTheTableOfTheShownMaterial) {
  // A two-point mix file is added and clicked in File2. The click changes SelectedDataPath only;
  // the material fields compared below must still be iron's.
  folder.write("mix/Dense.mix3", quilbo::test::xsecFile("Dense", "2.5", {{0.001, 1, 1, 20000, 0, 0},
                                                                         {0.01, 1, 1, 12000, 0, 0}}));
  main->findChild<FileList*>("File2")->refresh();
  ASSERT_TRUE(clickRow(main->findChild<FileList*>("File2"), "Dense.mix3"));
  const quilbo::xsec::DisplayedMaterial before = Module1::Material;
  QTest::keyClicks(dialog->text1(), "shown");
  pressOk();
  // The first 20 characters are "Iron  Fe", "7.874" and "6" with their CRLFs: 10 + 7 + 3.
  EXPECT_EQ(folder.read("out/shown.csv").substr(0, 20), "Iron  Fe\r\n7.874\r\n6\r\n");
  EXPECT_EQ(Module1::Material.MaterialName, before.MaterialName);
  EXPECT_EQ(Module1::Material.PointCount, before.PointCount);
  EXPECT_EQ(Module1::Material.MinTotal, before.MinTotal);
  EXPECT_EQ(Module1::Material.MaxTotal, before.MaxTotal);
  EXPECT_EQ(Module1::Material.PhotoElectric[1], before.PhotoElectric[1]);
  EXPECT_EQ(Module1::SelectedDataPath, "mix/Dense.mix3");
}

// The target folder is removed after the dialog was set to it. The write fails, and the folder is
// not created again.
TEST_F(CsvDialog, UnwritableFolderLeavesNoFileAndKeepsTheMaterial) {
  folder.write("mix/Dense.mix3", quilbo::test::xsecFile("Dense", "2.5", waterPoints()));
  main->findChild<FileList*>("File2")->refresh();
  ASSERT_TRUE(clickRow(main->findChild<FileList*>("File2"), "Dense.mix3"));
  fs::remove_all(fs::path(folder.path()) / "out");  // the folder vanished under the dialog
  QTest::keyClicks(dialog->text1(), "iron");
  pressOk();
  ASSERT_EQ(boxes.messageTexts().size(), 1);
  EXPECT_TRUE(boxes.messageTexts()[0].contains("cannot be written"));
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_FALSE(fs::exists(fs::path(folder.path()) / "out"));
  EXPECT_EQ(Module1::Material.MaterialName, "Iron  Fe");
}

// The "/" is refused by the name check, so even an existing subfolder receives no file.
TEST_F(CsvDialog, NameWithSlashIsRefused) {
  folder.makeFolder("out/sub");
  QTest::keyClicks(dialog->text1(), "sub/iron");
  pressOk();
  EXPECT_EQ(boxes.messageTexts().size(), 1);
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_FALSE(folder.exists("out/sub/iron.csv"));
}

// Enter on a folder row opens it. processEvents lets the change reach the file list, which shows
// only .csv files, so b.txt is absent. Cancel hides with no box, and the CSV button reopens on the
// same folder.
TEST_F(CsvDialog, FolderChainFollowsTheUsersChoiceAndCancelKeepsIt) {
  folder.makeFolder("out/tables");
  folder.write("out/tables/a.csv", "x");
  folder.write("out/tables/b.txt", "x");
  auto* dirs = dialog->dir1();
  // Setting the same path re-reads the folder so the new "tables" entry appears.
  dirs->setPath(dirs->path());  // re-read: the folder is new
  const auto found = dirs->findItems("tables", Qt::MatchEndsWith);
  ASSERT_EQ(found.size(), 1);
  dirs->setCurrentItem(found[0]);
  QTest::keyClick(dirs, Qt::Key_Return);
  QCoreApplication::processEvents();
  const QString tables = QString::fromStdString(folder.path() + "/out/tables");
  EXPECT_EQ(dirs->path(), tables);
  EXPECT_EQ(dialog->file1()->path(), tables);
  EXPECT_EQ(rows(dialog->file1()), QStringList{"a.csv"});
  QTest::mouseClick(dialog->findChild<QPushButton*>(kDialogCancel), Qt::LeftButton);
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_TRUE(boxes.shown().empty());
  QTest::mouseClick(Module1::form10()->findChild<QPushButton*>(kValuesCsv), Qt::LeftButton);
  EXPECT_EQ(dirs->path(), tables);
  EXPECT_EQ(dialog->file1()->path(), tables);
  // A drive that cannot be opened leaves the folder list where it was.
  dialog->drive1()->addItem(QStringLiteral("/no/such/drive/"));
  dialog->drive1()->setCurrentIndex(dialog->drive1()->count() - 1);
  dialog->Form8_Drive1_Change();
  EXPECT_EQ(dirs->path(), tables);
  EXPECT_TRUE(boxes.shown().empty());
}

// Choosing the first drive entry sends both lists to "/".
TEST_F(CsvDialog, DriveChoiceOpensItsRoot) {
  dialog->drive1()->setCurrentIndex(0);
  dialog->Form8_Drive1_Change();
  EXPECT_EQ(dialog->dir1()->path(), QStringLiteral("/"));
  EXPECT_EQ(dialog->file1()->path(), QStringLiteral("/"));
}

// --- Results about the material shown ----------------------------------------------

// The shipped iron and copper files (in place of the fixture's iron); iron is drawn,
// copper only clicked afterwards.
class ShownMaterial : public quilbo::test::ViewerTest {
 protected:
  // The shipped files overwrite the fixture's iron. Iron is drawn and must raise no message;
  // copper is then only clicked, so Module1 keeps iron as the shown material.
  void SetUp() override {
    ViewerTest::SetUp();
    for (const char* name : {"26_Fe.ele", "29_Cu.ele"}) {
      fs::copy_file(fs::path(QUILBO_SOURCE_DIR) / "data/ele" / name,
                    fs::path(folder.path()) / "ele" / name, fs::copy_options::overwrite_existing);
    }
    main = startViewer();
    ASSERT_TRUE(clickRow(main->findChild<FileList*>("File1"), "26_Fe.ele"));
    QTest::mouseClick(main->findChild<QPushButton*>(kMainOk), Qt::LeftButton);
    ASSERT_TRUE(boxes.shown().empty()) << boxes.messageTexts().join("|").toStdString();
    ASSERT_TRUE(clickRow(main->findChild<FileList*>("File1"), "29_Cu.ele"));
  }

  // The five partial cross sections of the point at `energy` as the file `name` holds them.
  QStringList fileFields(const char* name, const std::string& energy) const {
    // The search for "\n" + energy + " " matches only a line that starts with that energy, and the
    // first such line. The result holds six fields, the energy included. An unknown energy gives
    // an empty list, which the callers' size checks catch.
    const std::string text = folder.read(std::string("ele/") + name);
    const std::size_t at = text.find("\n" + energy + " ");
    if (at == std::string::npos) return {};
    const std::size_t end = text.find_first_of("\r\n", at + 1);
    return QString::fromStdString(text.substr(at + 1, end - at - 1)).split(' ', Qt::SkipEmptyParts);
  }

  quilbo::xsec_viewer::Form1* main = nullptr;
};

// Iron drawn, copper clicked: the CSV holds iron, and afterwards the 50 keV row of the
// values window, which lists iron, still gives iron's values.
TEST_F(ShownMaterial, CsvAndValuesRowStayWithTheDrawnMaterial) {
  // 50 keV is 5.000E-02 MeV. The ASSERT_NE below makes sure the two materials really differ there,
  // so the later checks can tell them apart.
  const QStringList iron = fileFields("26_Fe.ele", "5.000E-02");
  const QStringList copper = fileFields("29_Cu.ele", "5.000E-02");
  ASSERT_EQ(iron.size(), 6);
  ASSERT_EQ(copper.size(), 6);
  ASSERT_NE(iron.mid(1, 3), copper.mid(1, 3));
  Form8* dialog = Module1::form8();
  folder.makeFolder("out");
  ASSERT_TRUE(dialog->dir1()->setPath(QString::fromStdString(folder.path() + "/out")));
  Form10* values = Module1::form10();
  QTest::mouseClick(values->findChild<QPushButton*>(kValuesCsv), Qt::LeftButton);
  QTest::keyClicks(dialog->text1(), "t1");
  QTest::mouseClick(dialog->findChild<QPushButton*>(kDialogOk), Qt::LeftButton);
  ASSERT_EQ(boxes.messageTexts(), QStringList{"  Data saved in the Excel csv format "});

  const std::string csv = folder.read("out/t1.csv");
  // The shipped iron file names its material just "Iron".
  EXPECT_EQ(csv.substr(0, csv.find("\r\n")), "Iron");
  // Iron's 50 keV fields, joined by ", ", must make up one whole row of the CSV.
  EXPECT_NE(csv.find("\r\n" + iron.join(", ").toStdString() + "\r\n"), std::string::npos) << csv;
  EXPECT_EQ(csv.find("Copper"), std::string::npos);

  EXPECT_TRUE(values->windowTitle().startsWith(" Iron ")) << values->windowTitle().toStdString();
  // List rows begin with the energy set between blanks.
  const auto rows = values->list1()->findItems(QStringLiteral(" 5.000E-02 "), Qt::MatchStartsWith);
  ASSERT_EQ(rows.size(), 1);
  ASSERT_TRUE(clickRow(values->list1(), rows[0]->text()));
  // Text3 the energy, Text5 to Text9 the five partial cross sections.
  QStringList shown{values->text(3)->text()};
  // Boxes 3 and 5 to 9 are laid out like a file line, so they can be compared field for field.
  for (int k = 5; k <= 9; ++k) shown << values->text(k)->text();
  EXPECT_EQ(shown, iron);
}

// --- Bitmap save dialog ------------------------------------------------------------

class BitmapDialog : public quilbo::test::ViewerTest {
 protected:
  // A 40×30 navy picture with one yellow pixel at (5, 7) makes the saved pixels show that this
  // very picture was written. The lambda hands the dialog a copy each time it is called.
  void SetUp() override {
    ViewerTest::SetUp();
    folder.makeFolder("pictures");
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(QColor(0, 0, 128));
    picture.setPixelColor(5, 7, QColor(255, 255, 0));
    dialog = std::make_unique<BitmapSaveDialog>(quilbo::xsec_viewer::bitmapSaveLook(),
                                                [picture] { return picture; });
    ASSERT_TRUE(dialog->dir1()->setPath(QString::fromStdString(folder.path() + "/pictures")));
    dialog->prepareAndShow();
  }
  // The dialog is destroyed before ViewerTest::TearDown runs.
  void TearDown() override {
    dialog.reset();
    ViewerTest::TearDown();
  }
  void pressOk() { QTest::mouseClick(dialog->findChild<QPushButton*>(kDialogOk), Qt::LeftButton); }

  std::unique_ptr<BitmapSaveDialog> dialog;
};

// A BMP file starts with "BM". Loading it back checks the size and both colours.
TEST_F(BitmapDialog, SavesThePictureAsBmpAndHides) {
  EXPECT_EQ(dialog->windowTitle(), "Image Save");
  QTest::keyClicks(dialog->text1(), "view");
  pressOk();
  ASSERT_EQ(boxes.shown().size(), 1u);
  EXPECT_EQ(boxes.shown()[0].text, " Image saved in bitmap format ");
  EXPECT_FALSE(dialog->isVisible());
  const std::string bytes = folder.read("pictures/view.bmp");
  ASSERT_GE(bytes.size(), 2u);
  EXPECT_EQ(bytes.substr(0, 2), "BM");
  QImage saved;
  ASSERT_TRUE(saved.load(QString::fromStdString(folder.path() + "/pictures/view.bmp"), "BMP"));
  EXPECT_EQ(saved.size(), QSize(40, 30));
  EXPECT_EQ(saved.pixelColor(5, 7), QColor(255, 255, 0));
  EXPECT_EQ(saved.pixelColor(0, 0), QColor(0, 0, 128));
}

// The bitmap dialog's empty-name text differs from the CSV one: no "the", and two trailing blanks.
TEST_F(BitmapDialog, EmptyNameIsRefused) {
  pressOk();
  ASSERT_EQ(boxes.shown().size(), 1u);
  EXPECT_EQ(boxes.shown()[0].text, " Input File name  ");
  EXPECT_EQ(boxes.shown()[0].icon, ModalBoxes::Icon::Exclamation);
  EXPECT_TRUE(dialog->isVisible());
}

// prepareAndShow runs again so the list includes the file written after setup. "old" is not a
// valid bitmap, so a successful load proves the file was replaced.
TEST_F(BitmapDialog, ClickedBmpGivesItsNameAndIsReplaced) {
  folder.write("pictures/Picture.bmp", "old");
  dialog->prepareAndShow();
  ASSERT_TRUE(clickRow(dialog->file1(), "Picture.bmp"));
  EXPECT_EQ(dialog->text1()->text(), "Picture");
  pressOk();
  QImage saved;
  EXPECT_TRUE(saved.load(QString::fromStdString(folder.path() + "/pictures/Picture.bmp"), "BMP"));
}

// The bitmap dialog says "cannot be saved" where the CSV dialog says "cannot be written".
TEST_F(BitmapDialog, UnwritableFolderLeavesNoFileAndTheDialogStays) {
  fs::remove_all(fs::path(folder.path()) / "pictures");
  QTest::keyClicks(dialog->text1(), "view");
  pressOk();
  ASSERT_EQ(boxes.messageTexts().size(), 1);
  EXPECT_TRUE(boxes.messageTexts()[0].contains("cannot be saved"));
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_FALSE(fs::exists(fs::path(folder.path()) / "pictures"));
}

// The attenuation viewer's look gives a different caption and object name. A null QImage stands
// for no picture, and the OK handler is called directly.
TEST_F(BitmapDialog, AttenuationViewersCopyHasItsOwnCaption) {
  BitmapSaveDialog other(quilbo::atten_viewer::bitmapSaveLook(), [] { return QImage(); });
  EXPECT_EQ(other.windowTitle(), "Image save");
  EXPECT_EQ(other.objectName(), "Form9");
  // No picture to write: a message, no file.
  other.dir1()->setPath(QString::fromStdString(folder.path() + "/pictures"));
  other.prepareAndShow();
  other.text1()->setText("empty");
  other.Form7_Command1_Click();
  EXPECT_EQ(boxes.messageTexts().size(), 1);
  EXPECT_FALSE(folder.exists("pictures/empty.bmp"));
}

// --- Names of only dots or blanks ------------------------------------------------------

class OddNameCsv : public CsvDialog, public ::testing::WithParamInterface<const char*> {};

// Each name here fails saveNameProblem. Setup and checks are reused from CsvDialog, and the "out"
// folder must stay empty.
TEST_P(OddNameCsv, IsRefusedAndWritesNothing) {
  QTest::keyClicks(dialog->text1(), QString::fromUtf8(GetParam()));
  pressOk();
  ASSERT_EQ(boxes.shown().size(), 1u);
  EXPECT_EQ(boxes.shown()[0].text,
            " The file name needs a letter or a digit, not only dots or blanks ");
  EXPECT_EQ(boxes.shown()[0].icon, ModalBoxes::Icon::Exclamation);
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_TRUE(std::filesystem::is_empty(std::filesystem::path(folder.path()) / "out"));
}

class OddNameBitmap : public BitmapDialog, public ::testing::WithParamInterface<const char*> {};

// Same as the CSV case, without the icon check.
TEST_P(OddNameBitmap, IsRefusedAndWritesNothing) {
  QTest::keyClicks(dialog->text1(), QString::fromUtf8(GetParam()));
  pressOk();
  ASSERT_EQ(boxes.shown().size(), 1u);
  EXPECT_EQ(boxes.shown()[0].text,
            " The file name needs a letter or a digit, not only dots or blanks ");
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_TRUE(std::filesystem::is_empty(std::filesystem::path(folder.path()) / "pictures"));
}

// Both dialogs get the same four names, made only of dots or blanks.
INSTANTIATE_TEST_SUITE_P(Names, OddNameCsv, ::testing::Values(".", "..", "  ", ". ."));
INSTANTIATE_TEST_SUITE_P(Names, OddNameBitmap, ::testing::Values(".", "..", "  ", ". ."));

}  // namespace
