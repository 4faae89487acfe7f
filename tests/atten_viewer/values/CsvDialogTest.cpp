/*
 * Tests the CSV export dialog that the values window's csv button opens once the Rust mixture is
 * drawn. The fixture points the dialog's folder list at "out" before the click, so its file list
 * opens there, then clears the message boxes so each test sees only its own. Tests check the exact
 * CRLF text written, the refusals of bad names and of a missing folder, "Cancel", and that a file
 * only clicked afterwards does not change what is exported.
 */
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <filesystem>

#include "support/AttenViewerControls.h"
#include "gui/FileList.h"
#include "gui/FolderList.h"
#include "atten_viewer/Form4.h"
#include "atten_viewer/Form7.h"
#include "atten_viewer/Form8.h"
#include "atten_viewer/values/ValuesFixture.h"

using quilbo::atten_viewer::Form8;
using quilbo::atten_viewer::Module1;
using quilbo::gui::ModalBoxes;
namespace fs = std::filesystem;
using namespace quilbo::test::atten_controls;

namespace {

class CsvDialog : public quilbo::test::ValuesTest {
 protected:
  void SetUp() override {
    ValuesTest::SetUp();
    // Draws the mixture through "OK", so the tables and composition the dialog exports are Rust's.
    load("File2", "Rust.muc3");
    folder.makeFolder("out");
    dialog = Module1::form8();
    ASSERT_TRUE(dialog->dir1()->setPath(QString::fromStdString(folder.path() + "/out")));
    QTest::mouseClick(Module1::form7()->findChild<QPushButton*>(kValuesCsv), Qt::LeftButton);
    ASSERT_TRUE(dialog->isVisible());
    // Drops any boxes raised while loading and opening, so the tests' counts of shown boxes start
    // from zero.
    boxes.clear();
  }

  void pressOk() { QTest::mouseClick(dialog->findChild<QPushButton*>(kDialogOk), Qt::LeftButton); }

  Form8* dialog = nullptr;
};

// The expected file: name, density, point count 6, then one line per point with the energy in MeV
// and three coefficients. Both points at 7.112E-03, below and above the edge, are kept. The text
// ends after the sixth point line.
const char* const kRustTable =
    "Rust\r\n"
    "1.06\r\n"
    "6\r\n"
    "1.000E-03, 9.085E+03, 9.052E+03, 9.052E+03\r\n"
    "7.112E-03, 5.500E+01, 5.200E+01, 5.190E+01\r\n"
    "7.112E-03, 4.075E+02, 3.660E+02, 3.658E+02\r\n"
    "1.000E-01, 3.717E-01, 2.000E-01, 1.900E-01\r\n"
    "1.000E+00, 5.995E-02, 2.650E-02, 2.620E-02\r\n"
    "2.000E+01, 3.410E-02, 2.300E-02, 2.100E-02\r\n";

TEST_F(CsvDialog, WritesTheTableWithoutTrailerAndHides) {
  EXPECT_EQ(dialog->file1()->path(), QString::fromStdString(folder.path() + "/out"));
  QTest::keyClicks(dialog->text1(), "rust");
  pressOk();
  ASSERT_EQ(boxes.messageTexts(), QStringList{" Data saved in Excel csv format "});
  ASSERT_EQ(boxes.shown().size(), 1u);
  EXPECT_EQ(boxes.shown()[0].icon, ModalBoxes::Icon::None);
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(folder.read("out/rust.csv"), kRustTable);
  // The composition read by "OK" stays.
  EXPECT_EQ(Module1::Material.CompositionCount, 2);
}

// An empty name is taken as is and ".csv" is added to it, while a name of only dots, as in
// OddName, is refused.
TEST_F(CsvDialog, EmptyNameWritesDotCsv) {
  pressOk();
  EXPECT_EQ(boxes.messageTexts(), QStringList{" Data saved in Excel csv format "});
  EXPECT_EQ(folder.read("out/.csv"), kRustTable);
}

// A file clicked after "OK" is only chosen: the table and the displayed material stay
// those of the drawn rust, its density included.
TEST_F(CsvDialog, ClickedButNotLoadedFileLeavesTheTableOfTheShownMaterial) {
  // Clicking oxygen changes only SelectedDataPath; the material, its density and DisplayedDataPath
  // stay Rust's, and so does the exported table.
  ASSERT_TRUE(clickRow(main->findChild<quilbo::gui::FileList*>("File1"), "08_O.mut"));
  dialog->text1()->setText("shown");
  pressOk();
  EXPECT_EQ(folder.read("out/shown.csv"), kRustTable);
  EXPECT_EQ(Module1::Material.MaterialName, "Rust");
  EXPECT_DOUBLE_EQ(Module1::Material.Density, 1.06);
  EXPECT_EQ(Module1::DisplayedDataPath, "mu_mix/Rust.muc3");
  EXPECT_EQ(Module1::SelectedDataPath, "mu_ele/08_O.mut");
}

TEST_F(CsvDialog, UnwritableFolderIsReportedAndMaterialStays) {
  ASSERT_TRUE(clickRow(main->findChild<quilbo::gui::FileList*>("File1"), "08_O.mut"));
  dialog->text1()->setText("oxygen");
  // Removing "out" after the dialog was pointed at it makes the write fail. The dialog stays
  // visible so the user can choose again.
  ASSERT_TRUE(fs::remove(fs::path(folder.path()) / "out"));
  pressOk();
  ASSERT_EQ(boxes.shown().size(), 1u);
  ASSERT_EQ(boxes.messageTexts().size(), 1);
  EXPECT_TRUE(boxes.messageTexts()[0].contains("cannot be written"));
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_EQ(Module1::Material.MaterialName, "Rust");
}

TEST_F(CsvDialog, NameWithSlashIsRefused) {
  // A name with a slash is refused with an exclamation box, and nothing appears above "out".
  dialog->text1()->setText("../escape");
  pressOk();
  ASSERT_EQ(boxes.shown().size(), 1u);
  EXPECT_EQ(boxes.shown()[0].icon, ModalBoxes::Icon::Exclamation);
  EXPECT_FALSE(folder.exists("escape.csv"));
}

TEST_F(CsvDialog, CancelHidesAndFileClickFillsName) {
  folder.write("out/Old.csv", "x\r\n");
  // The list was filled before Old.csv existed, so it is refreshed before its row can be clicked.
  dialog->file1()->refresh();
  ASSERT_TRUE(clickRow(dialog->file1(), "Old.csv"));
  EXPECT_EQ(dialog->text1()->text(), "Old");
  QTest::mouseClick(dialog->findChild<QPushButton*>(kDialogCancel), Qt::LeftButton);
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(folder.read("out/Old.csv"), "x\r\n");  // nothing written
}

class OddName : public CsvDialog, public ::testing::WithParamInterface<const char*> {};

// A name of only dots or blanks is refused; the folder stays empty.
TEST_P(OddName, IsRefusedAndWritesNothing) {
  dialog->text1()->setText(QString::fromUtf8(GetParam()));
  pressOk();
  EXPECT_EQ(boxes.messageTexts(),
            QStringList{" The file name needs a letter or a digit, not only dots or blanks "});
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_TRUE(fs::is_empty(fs::path(folder.path()) / "out"));
}

// Each name holds no letter or digit: single and double dots, blanks only, and dots around a
// blank.
INSTANTIATE_TEST_SUITE_P(Names, OddName, ::testing::Values(".", "..", "  ", ". ."));

}  // namespace
