#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <cmath>
#include <filesystem>

#include <sys/stat.h>

#include "support/AttenViewerControls.h"
#include "gui/FileList.h"
#include "support/FolderSyncFault.h"
#include "gui/FolderList.h"
#include "gui/TypedNumber.h"
#include "atten_viewer/Form5.h"
#include "atten_viewer/Form7.h"
#include "atten_viewer/values/ValuesFixture.h"
#include "atten/IntervalTable.h"
#include "spline/ResampleResult.h"
#include "workfolder/WorkingFolder.h"

using quilbo::workfolder::kRequestDataFile;
using quilbo::workfolder::kRequestFile;
using quilbo::workfolder::kResultFile;

using quilbo::atten_viewer::Form5;
using quilbo::atten_viewer::Module1;
using quilbo::gui::ModalBoxes;
using quilbo::text::formatNumber;
namespace fs = std::filesystem;
using namespace quilbo::test::atten_controls;

namespace {

class EqualInterval : public quilbo::test::ValuesTest {
 protected:
  void SetUp() override {
    ValuesTest::SetUp();
    load("File1", "26_Fe.mut");
    folder.makeFolder("out");
    window = Module1::form5();
    ASSERT_TRUE(window->dir1()->setPath(QString::fromStdString(folder.path() + "/out")));
    QTest::mouseClick(Module1::form7()->command5(), Qt::LeftButton);
    ASSERT_TRUE(window->isVisible());
    boxes.clear();
  }

  QPushButton* button(const char* name) const { return window->findChild<QPushButton*>(name); }
  void press(const char* name) { QTest::mouseClick(button(name), Qt::LeftButton); }
  void chooseSpline() { window->findChild<QRadioButton*>("Option2")->setChecked(true); }
  void chooseLinear() { window->findChild<QRadioButton*>("Option1")->setChecked(true); }
  void setBoxes(const QString& upper, const QString& step) {
    window->text(4)->setText(upper);
    window->text(1)->setText(step);
  }
  QStringList messages() const { return boxes.messageTexts(); }
  // A worker program that ends at once without an answer, so the tests write F2B.dat.
  void installIdleWorker() {
    folder.write("Quilbo6_sub3", "#!/bin/sh\nexit 0\n");
    fs::permissions(fs::path(folder.path()) / "Quilbo6_sub3", fs::perms::owner_all);
  }

  // A worker program that waits until the test writes "go", then runs `script`. It also
  // ends once the test's folder is gone, so that a test that never lets it go leaves no
  // process behind.
  void holdWorker(const std::string& script) {
    folder.write("Quilbo6_sub3",
                 "#!/bin/sh\nwhile [ ! -e go ]; do [ -e Quilbo6_sub3 ] || exit 0; sleep 0.02; done\n" + script +
                     "\n");
    fs::permissions(fs::path(folder.path()) / "Quilbo6_sub3", fs::perms::owner_all);
  }

  Form5* window = nullptr;
};

TEST_F(EqualInterval, OpensWithPresetsAndTheMaterialTitle) {
  EXPECT_EQ(window->windowTitle(), " Iron  Fe  Density = 7.874 [g/cm3]");
  EXPECT_EQ(window->file1()->path(), QString::fromStdString(folder.path() + "/out"));
  EXPECT_EQ(window->focusWidget(), window->text(2));
}

TEST_F(EqualInterval, LinearTableFromPresetsListsAndSaves) {
  press(kTableOk);
  EXPECT_TRUE(messages().isEmpty());
  EXPECT_FALSE(folder.exists(kRequestFile));
  EXPECT_TRUE(button(kTableCalculate)->isEnabled());
  EXPECT_FALSE(button(kTableCheck)->isEnabled());
  press(kTableCalculate);
  EXPECT_TRUE(button(kTableCheck)->isEnabled());
  EXPECT_FALSE(button(kTableSave)->isEnabled());
  press(kTableCheck);
  EXPECT_TRUE(button(kTableSave)->isEnabled());
  QListWidget* list = window->list1();
  ASSERT_EQ(list->count(), 999);
  // Row 1 is the material's first point (1 keV), the last row 500 keV.
  EXPECT_EQ(list->item(0)->text(), "1.000E+00   9.085E+03   9.052E+03   9.052E+03");
  const double mu = std::exp(std::log(0.05995) - (std::log(1.0) - std::log(0.5)) *
                                                     (std::log(0.05995) - std::log(0.3717)) /
                                                     (std::log(1.0) - std::log(0.1)));
  EXPECT_EQ(list->item(998)->text().left(21),
            QString::fromStdString("5.000E+02   " + formatNumber(mu, "0.000E+00")));
  // 7.112 keV is not on the 0.5 keV grid; 7 keV and 7.5 keV lie on either side of the edge.
  EXPECT_EQ(list->item(12)->text().left(9), "7.000E+00");

  window->text(2)->setText("iron table");
  press(kTableSave);
  ASSERT_EQ(messages(), QStringList{" Data saved in the file "});
  ASSERT_EQ(boxes.shown().size(), 1u);
  EXPECT_EQ(boxes.shown()[0].icon, ModalBoxes::Icon::None);
  EXPECT_FALSE(window->isVisible());
  const std::string csv = folder.read("out/iron table.csv");
  const std::string header = "   keV    ,   \xce\xbc/\xcf\x81   ,  \xce\xbctr/\xcf\x81  ,  \xce\xbc"
                             "en/\xcf\x81\r\n";
  ASSERT_EQ(csv.substr(0, header.size()), header);
  EXPECT_EQ(csv.substr(header.size(), 48), " 1.000E+00, 9.0850E+03, 9.0520E+03, 9.0520E+03\r\n");
  EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 1000);
}

TEST_F(EqualInterval, BadRangeIsRefusedWithoutChange) {
  press(kTableOk);
  for (const auto& [upper, step] : std::vector<std::pair<QString, QString>>{
           {"500.1", "0.5"}, {"1", "0.5"}, {"", "0.5"}, {"100", "0.09"}, {"100", ""}}) {
    boxes.clear();
    setBoxes(upper, step);
    press(kTableOk);
    ASSERT_EQ(messages(), QStringList{" Enter the energy range or energy interval correctly "})
        << upper.toStdString() << " " << step.toStdString();
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].icon, ModalBoxes::Icon::Exclamation);
  }
  EXPECT_DOUBLE_EQ(window->IntervalPointCount(), 999);
  EXPECT_DOUBLE_EQ(window->IntervalStep(), 0.5);
}

// An energy or interval typed with a decimal comma is refused with a box that asks for a
// point: no request is written and the accepted count and interval stay.
struct CommaBoxes {
  const char* label;
  const char* upper;
  const char* step;
  const char* lower = "1.0";  // a box the user cannot edit, read all the same
};

class CommaInIntervalBoxes : public EqualInterval, public ::testing::WithParamInterface<CommaBoxes> {};

TEST_P(CommaInIntervalBoxes, AsksForAPointAndWritesNoRequest) {
  press(kTableOk);
  ASSERT_DOUBLE_EQ(window->IntervalPointCount(), 999);
  chooseSpline();
  setBoxes(GetParam().upper, GetParam().step);
  window->text(3)->setText(GetParam().lower);
  boxes.clear();
  press(kTableOk);
  ASSERT_EQ(boxes.shown().size(), 1u);
  EXPECT_EQ(boxes.shown()[0].text, quilbo::gui::kDecimalCommaMessage);
  EXPECT_EQ(boxes.shown()[0].icon, ModalBoxes::Icon::Exclamation);
  EXPECT_FALSE(folder.exists(kRequestFile));
  EXPECT_DOUBLE_EQ(window->IntervalPointCount(), 999);
  EXPECT_DOUBLE_EQ(window->IntervalStep(), 0.5);
}

INSTANTIATE_TEST_SUITE_P(Boxes, CommaInIntervalBoxes,
                         ::testing::Values(CommaBoxes{"IntervalReadAsZero", "500.0", "0,5"},
                                           CommaBoxes{"IntervalReadShort", "100", "2,5"},
                                           CommaBoxes{"UpperEnergyReadShort", "20,5", "0.5"},
                                           CommaBoxes{"UpperEnergyWithBlanks", " 1 0 , 5 ", "0.5"},
                                           CommaBoxes{"LowerEnergyReadShort", "500.0", "0.5", "1,5"}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(EqualInterval, TooManyPointsKeepsTheLastAcceptedCount) {
  setBoxes("1.2", "0.5");
  press(kTableOk);
  EXPECT_DOUBLE_EQ(window->IntervalPointCount(), 1.4);
  setBoxes("500", "0.1");
  press(kTableOk);
  EXPECT_EQ(messages(), QStringList{" The number of points exceeds 1000 "});
  EXPECT_DOUBLE_EQ(window->IntervalPointCount(), 1.4);
  press(kTableCalculate);
  press(kTableCheck);
  ASSERT_EQ(window->list1()->count(), 1);
  EXPECT_EQ(window->list1()->item(0)->text().left(9), "1.000E+00");
}

TEST_F(EqualInterval, LinearQuarterStepLabelsRowsByTypedStep) {
  setBoxes("100", "0.25");
  press(kTableOk);
  press(kTableCalculate);
  press(kTableCheck);
  ASSERT_EQ(window->list1()->count(), 397);
  EXPECT_EQ(window->list1()->item(1)->text().left(9), "1.250E+00");
}

TEST_F(EqualInterval, NewRequestWithdrawsCheckAndSave) {
  press(kTableOk);
  press(kTableCalculate);
  press(kTableCheck);
  ASSERT_TRUE(button(kTableSave)->isEnabled());
  setBoxes("100", "1");
  press(kTableOk);
  EXPECT_FALSE(button(kTableCheck)->isEnabled());
  EXPECT_FALSE(button(kTableSave)->isEnabled());
  EXPECT_TRUE(button(kTableCalculate)->isEnabled());
}

TEST_F(EqualInterval, SaveRefusesEmptyBoxes) {
  press(kTableOk);
  press(kTableCalculate);
  press(kTableCheck);
  press(kTableSave);  // the name box is empty
  EXPECT_EQ(messages(), QStringList{" Input the file name "});
  EXPECT_TRUE(window->isVisible());
  boxes.clear();
  window->text(2)->setText("t");
  window->text(1)->setText("");
  press(kTableSave);
  EXPECT_EQ(messages(), QStringList{" Input the file name "});
  EXPECT_TRUE(fs::is_empty(fs::path(folder.path()) / "out"));
}

class OddSaveName : public EqualInterval, public ::testing::WithParamInterface<const char*> {};

// "Save" refuses a name of only dots or blanks; the folder stays empty.
TEST_P(OddSaveName, IsRefusedAndWritesNothing) {
  press(kTableOk);
  press(kTableCalculate);
  press(kTableCheck);
  window->text(2)->setText(QString::fromUtf8(GetParam()));
  press(kTableSave);
  EXPECT_EQ(messages(),
            QStringList{" The file name needs a letter or a digit, not only dots or blanks "});
  EXPECT_TRUE(window->isVisible());
  EXPECT_TRUE(fs::is_empty(fs::path(folder.path()) / "out"));
}

INSTANTIATE_TEST_SUITE_P(Names, OddSaveName, ::testing::Values(".", "..", "  ", ". ."));

TEST_F(EqualInterval, SaveIntoUnwritableFolderKeepsTheWindow) {
  press(kTableOk);
  press(kTableCalculate);
  press(kTableCheck);
  window->text(2)->setText("t");
  ASSERT_TRUE(fs::remove(fs::path(folder.path()) / "out"));
  press(kTableSave);
  ASSERT_EQ(boxes.shown().size(), 1u);
  ASSERT_EQ(messages().size(), 1);
  EXPECT_TRUE(messages()[0].contains("cannot be written"));
  EXPECT_TRUE(window->isVisible());
}

// The request names the viewer's copy of the drawn file, which holds the bytes "OK" read.
TEST_F(EqualInterval, SplineOkWritesTheRequestAndTheCopyOfTheDrawnFile) {
  chooseSpline();
  setBoxes("20", "0.5");
  press(kTableOk);
  EXPECT_TRUE(messages().isEmpty());
  EXPECT_EQ(folder.read(kRequestFile), std::string(kRequestDataFile) + "\r\n020.0\r\n000.5\r\n");
  EXPECT_EQ(folder.read(kRequestDataFile), folder.read("mu_ele/26_Fe.mut"));
  EXPECT_TRUE(button(kTableCalculate)->isEnabled());
}

// A file clicked after "OK" is only chosen, and the drawn file changed on disk since is
// not what was drawn: the copy holds the file as "OK" read it.
TEST_F(EqualInterval, SplineRequestHandsOverTheDrawnMaterialAsRead) {
  const std::string iron = folder.read("mu_ele/26_Fe.mut");
  ASSERT_TRUE(clickRow(main->findChild<quilbo::gui::FileList*>("File1"), "08_O.mut"));
  folder.write("mu_ele/26_Fe.mut", folder.read("mu_ele/08_O.mut"));
  chooseSpline();
  press(kTableOk);
  EXPECT_TRUE(messages().isEmpty());
  EXPECT_EQ(folder.read(kRequestFile), std::string(kRequestDataFile) + "\r\n500.0\r\n000.5\r\n");
  EXPECT_EQ(folder.read(kRequestDataFile), iron);
}

TEST_F(EqualInterval, SplineRequestMustHoldOneDecimal) {
  chooseSpline();
  setBoxes("100", "0.25");
  press(kTableOk);
  ASSERT_EQ(boxes.shown().size(), 1u);
  EXPECT_EQ(boxes.shown()[0].icon, ModalBoxes::Icon::Exclamation);
  EXPECT_FALSE(folder.exists(kRequestFile));
  EXPECT_FALSE(button(kTableCalculate)->isEnabled());
}

// The request names the copy, never the drawn file: a mixture whose path is longer than the
// worker reads of a request's first line is resampled all the same.
TEST_F(EqualInterval, SplineRequestTakesAMixtureOfAnyNameLength) {
  const std::string text = quilbo::test::coefficientFile("Long", 1, quilbo::test::oxygenPoints(), {{8, 1}});
  folder.write("mu_mix/A_rather_long_mixture_name.muc3", text);
  main->refreshMixtureList();
  load("File2", "A_rather_long_mixture_name.muc3");
  QTest::mouseClick(Module1::form7()->command5(), Qt::LeftButton);
  boxes.clear();
  chooseSpline();
  press(kTableOk);
  EXPECT_TRUE(messages().isEmpty());
  EXPECT_EQ(folder.read(kRequestFile), std::string(kRequestDataFile) + "\r\n500.0\r\n000.5\r\n");
  EXPECT_EQ(folder.read(kRequestDataFile), text);
  EXPECT_TRUE(button(kTableCalculate)->isEnabled());
}

// The copy cannot be written: no request names it, and nothing goes on.
TEST_F(EqualInterval, SplineCopyThatCannotBeWrittenStopsTheRequest) {
  folder.makeFolder(kRequestDataFile);
  chooseSpline();
  press(kTableOk);
  ASSERT_EQ(boxes.shown().size(), 1u);
  EXPECT_EQ(boxes.shown()[0].icon, ModalBoxes::Icon::Exclamation);
  EXPECT_TRUE(messages()[0].startsWith(QStringLiteral(" The file %1 cannot be written (").arg(kRequestDataFile)))
      << messages()[0].toStdString();
  EXPECT_FALSE(folder.exists(kRequestFile));
  EXPECT_FALSE(button(kTableCalculate)->isEnabled());
}

TEST_F(EqualInterval, SplineWithoutWorkerProgramSaysSoAndKeepsCheckDisabled) {
  chooseSpline();
  press(kTableOk);
  folder.write(kResultFile, "an older result\r\n");
  press(kTableCalculate);
  ASSERT_EQ(messages(), QStringList{" The program Quilbo6_sub3 cannot be started "});
  EXPECT_FALSE(button(kTableCheck)->isEnabled());
  EXPECT_FALSE(folder.exists(kResultFile));  // an older result never passes for this one
}

std::string result(int records, float step) {
  std::string s;
  for (int i = 1; i <= records; ++i) {
    const float e = 1.0f + static_cast<float>(i - 1) * step;
    s += quilbo::spline::ResampleResult::formatRecord(e, {100.0f / e, 90.0f / e, 80.0f / e}) +
         "\r\n";
  }
  return s;
}

// The text as an editor saves it as UTF-16 ("Unicode"): the mark FF FE, then two bytes to
// a character, the low one first.
std::string asUtf16(const std::string& text) {
  std::string out = "\xFF\xFE";
  for (char c : text) out += std::string(1, c) + '\0';
  return out;
}

TEST_F(EqualInterval, CheckListsTheSplineResult) {
  installIdleWorker();
  chooseSpline();
  setBoxes("3", "0.5");
  press(kTableOk);
  press(kTableCalculate);
  ASSERT_TRUE(messages().isEmpty());
  folder.write(kResultFile, result(5, 0.5f));
  press(kTableCheck);
  EXPECT_TRUE(messages().isEmpty());
  ASSERT_EQ(window->list1()->count(), 5);
  EXPECT_EQ(window->list1()->item(1)->text(), "1.500E+00   6.667E+01   6.000E+01   5.333E+01");
  EXPECT_TRUE(button(kTableSave)->isEnabled());
}

TEST_F(EqualInterval, CheckRefusesMissingShortOrForeignResult) {
  holdWorker("exit 0");
  chooseSpline();
  setBoxes("3", "0.5");
  press(kTableOk);
  press(kTableCalculate);
  ASSERT_TRUE(window->workerRunning());
  press(kTableCheck);  // no F2B.dat yet
  ASSERT_EQ(boxes.shown().size(), 1u);
  ASSERT_EQ(messages().size(), 1);
  EXPECT_TRUE(messages()[0].contains("not finished"));
  folder.write(kResultFile, result(4, 0.5f));
  press(kTableCheck);
  ASSERT_EQ(messages().size(), 2);
  EXPECT_TRUE(messages()[1].contains("not finished"));
  folder.write(kResultFile, result(20, 0.1f));  // an earlier request's grid
  press(kTableCheck);
  ASSERT_EQ(messages().size(), 3);
  EXPECT_TRUE(messages()[2].contains("does not belong"));
  EXPECT_EQ(window->list1()->count(), 0);
  EXPECT_FALSE(button(kTableSave)->isEnabled());
}

// Once the worker has ended with success, "Check" says what is wrong with the result file
// instead of asking, again and again, to press "Check" again.
struct EndedWorkerResult {
  const char* label;
  void (*prepare)(const quilbo::test::TestFolder& folder);
  const char* message;  // the start of what "Check" says
};

class ResultAfterTheWorker : public EqualInterval,
                             public ::testing::WithParamInterface<EndedWorkerResult> {};

TEST_P(ResultAfterTheWorker, CheckSaysWhatIsWrongWithTheFile) {
  holdWorker("exit 0");
  chooseSpline();
  setBoxes("20", "0.5");  // 39 rows
  press(kTableOk);
  press(kTableCalculate);
  press(kTableCheck);
  ASSERT_EQ(messages().size(), 1);
  EXPECT_TRUE(messages()[0].contains("not finished")) << messages()[0].toStdString();
  GetParam().prepare(folder);
  folder.write("go", "");
  ASSERT_TRUE(QTest::qWaitFor([&] { return !window->workerRunning(); }, 30000));
  for (int press3 = 0; press3 < 2; ++press3) {
    press(kTableCheck);
    ASSERT_EQ(messages().size(), 2 + press3);
    EXPECT_TRUE(messages().last().startsWith(QString::fromUtf8(GetParam().message)))
        << messages().last().toStdString();
  }
  EXPECT_EQ(window->list1()->count(), 0);
  EXPECT_FALSE(button(kTableSave)->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(
    Files, ResultAfterTheWorker,
    ::testing::Values(
        EndedWorkerResult{"Missing", [](const quilbo::test::TestFolder&) {},
                          " The spline calculation ended, but the file F2B.dat is missing "},
        EndedWorkerResult{"Short", [](const quilbo::test::TestFolder& f) { f.write(kResultFile, result(30, 0.5f)); },
                          " The spline calculation ended, but the file F2B.dat ends after 30 of its 39 records "},
        EndedWorkerResult{"Empty", [](const quilbo::test::TestFolder& f) { f.write(kResultFile, ""); },
                          " The spline calculation ended, but the file F2B.dat ends after 0 of its 39 records "},
        EndedWorkerResult{"Pipe",
                          [](const quilbo::test::TestFolder& f) {
                            ASSERT_EQ(::mkfifo((f.path() + "/" + kResultFile).c_str(), 0644), 0);
                          },
                          " The spline calculation ended, but the file F2B.dat cannot be read ("},
        EndedWorkerResult{"LinkToTheZeroDevice",
                          [](const quilbo::test::TestFolder& f) {
                            fs::create_symlink("/dev/zero", f.path() + "/" + kResultFile);
                          },
                          " The spline calculation ended, but the file F2B.dat cannot be read ("},
        EndedWorkerResult{"Folder", [](const quilbo::test::TestFolder& f) { f.makeFolder(kResultFile); },
                          " The spline calculation ended, but the file F2B.dat cannot be read ("},
        EndedWorkerResult{"DanglingExponent",
                          [](const quilbo::test::TestFolder& f) {
                            std::string text = result(39, 0.5f);
                            text.erase(text.size() - 5, 3);  // "...E+02\r\n" to "...E\r\n"
                            f.write(kResultFile, text);
                          },
                          " The file F2B.dat has a field with characters after its number on line 39 "},
        EndedWorkerResult{"SavedWithAByteOrderMark",
                          [](const quilbo::test::TestFolder& f) {
                            f.write(kResultFile, "\xEF\xBB\xBF" + result(39, 0.5f));
                          },
                          " The file F2B.dat starts with a byte-order mark (EF BB BF), characters that are not a "
                          "number, on line 1 "},
        EndedWorkerResult{"SavedAsUtf16",
                          [](const quilbo::test::TestFolder& f) { f.write(kResultFile, asUtf16(result(39, 0.5f))); },
                          " The file F2B.dat is UTF-16 text, not plain text: it starts with the UTF-16 byte-order "
                          "mark (FF FE) on line 1 "},
        // The last number of the last record moved to stand across column 256, the last
        // one read.
        EndedWorkerResult{"NumberAcrossColumn256",
                          [](const quilbo::test::TestFolder& f) {
                            std::string text = result(39, 0.5f);
                            const std::size_t last = text.rfind(' ', text.size() - 3);
                            text.insert(last, 253 - last + text.rfind("\r\n", last) + 2, ' ');
                            f.write(kResultFile, text);
                          },
                          " The file F2B.dat has a line longer than its format allows on line 39 "}),
    [](const auto& info) { return std::string(info.param.label); });

// The worker wrote its result, but the folder could not be synced after it: the table is
// listed, and the user is told that a crash may still lose the file.
TEST_F(EqualInterval, ResultWrittenButNotSyncedIsListedWithAWarning) {
  holdWorker("echo 'warning: F2B.dat was written, but it may not survive a crash: the folder could not "
             "be synced: Input/output error' >&2; exit 2");
  chooseSpline();
  setBoxes("3", "0.5");
  press(kTableOk);
  press(kTableCalculate);
  folder.write(kResultFile, result(5, 0.5f));
  folder.write("go", "");
  ASSERT_TRUE(QTest::qWaitFor([&] { return !window->workerRunning(); }, 30000));
  press(kTableCheck);
  ASSERT_EQ(window->list1()->count(), 5);
  EXPECT_TRUE(button(kTableSave)->isEnabled());
  EXPECT_EQ(messages(), QStringList{" F2B.dat was written, but it may not survive a crash: the folder "
                                    "could not be synced: Input/output error "});
}

// --- A worker that fails ----------------------------------------------------------------

struct FailingWorker {
  const char* label;
  const char* script;   // the body of the stand-in worker's shell script
  const char* message;  // what "Check" says once it has ended
};

class WorkerFailure : public EqualInterval, public ::testing::WithParamInterface<FailingWorker> {};

// "Check" after the worker failed says so with the worker's reason, instead of asking to
// press "Check" again; a running worker is still waited for.
TEST_P(WorkerFailure, CheckSaysTheCalculationFailedAndWhy) {
  // The stand-in waits until the test lets it go, so "Check" also meets it running.
  holdWorker(GetParam().script);
  chooseSpline();
  setBoxes("3", "0.5");
  press(kTableOk);
  press(kTableCalculate);
  ASSERT_TRUE(messages().isEmpty());
  ASSERT_TRUE(window->workerRunning());
  press(kTableCheck);
  ASSERT_EQ(messages().size(), 1);
  EXPECT_TRUE(messages()[0].contains("not finished")) << messages()[0].toStdString();

  folder.write("go", "");
  ASSERT_TRUE(QTest::qWaitFor([&] { return !window->workerRunning(); }, 30000));
  press(kTableCheck);
  ASSERT_EQ(messages().size(), 2);
  EXPECT_EQ(messages()[1], QString::fromUtf8(GetParam().message));
  EXPECT_EQ(window->list1()->count(), 0);
  EXPECT_FALSE(button(kTableSave)->isEnabled());
  EXPECT_FALSE(folder.exists("F2B.dat"));
}

INSTANTIATE_TEST_SUITE_P(
    Ends, WorkerFailure,
    ::testing::Values(
        FailingWorker{"ErrorLine",
                      "echo 'error: mu_ele/26_Fe.mut: line 9: the energies descend' >&2; exit 1",
                      " The spline calculation failed: mu_ele/26_Fe.mut: line 9: the energies "
                      "descend "},
        FailingWorker{"LastLineCounts",
                      "echo ' ---  di7_varuzu  ---'; echo 'warming up' >&2; "
                      "echo 'error: B2F.dat: the request names no file' >&2; exit 1",
                      " The spline calculation failed: B2F.dat: the request names no file "},
        // A reason about the copy of the drawn material says whose copy it is.
        FailingWorker{"AboutTheCopy",
                      "echo 'error: The file \"B2Fdata.dat\" has a number beyond the range of single "
                      "precision at point 2 (line 5).' >&2; exit 1",
                      " The spline calculation failed: The file \"B2Fdata.dat\" has a number beyond the "
                      "range of single precision at point 2 (line 5). B2Fdata.dat holds the material drawn, "
                      "as read from \"mu_ele/26_Fe.mut\". "},
        FailingWorker{"SilentStatus", "exit 3",
                      " The spline calculation failed: Quilbo6_sub3 ended with exit status 3 "},
        FailingWorker{"Killed", "kill -KILL $$",
                      " The spline calculation failed: Quilbo6_sub3 stopped abnormally "}),
    [](const auto& info) { return std::string(info.param.label); });

// A new calculation forgets the failure of the last one.
TEST_F(EqualInterval, NewCalculationForgetsTheLastFailure) {
  folder.write("Quilbo6_sub3",
               "#!/bin/sh\n[ -e ok ] && exit 0\necho 'error: x: broken' >&2\nexit 1\n");
  fs::permissions(fs::path(folder.path()) / "Quilbo6_sub3", fs::perms::owner_all);
  chooseSpline();
  setBoxes("3", "0.5");
  press(kTableOk);
  press(kTableCalculate);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !window->workerRunning(); }, 30000));
  press(kTableCheck);
  ASSERT_EQ(messages(), QStringList{" The spline calculation failed: x: broken "});
  folder.write("ok", "");
  press(kTableCalculate);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !window->workerRunning(); }, 30000));
  folder.write("F2B.dat", result(5, 0.5f));
  press(kTableCheck);
  EXPECT_EQ(messages().size(), 1);
  EXPECT_EQ(window->list1()->count(), 5);
}

// A name the file system takes saves: file names of 244 and 255 characters, whose
// temporary file beside them would be longer than that.
class LongCsvName : public EqualInterval, public ::testing::WithParamInterface<int> {};

TEST_P(LongCsvName, Saves) {
  press(kTableOk);
  press(kTableCalculate);
  press(kTableCheck);
  const QString name(GetParam() - 4, QLatin1Char('t'));
  window->text(2)->setText(name);
  press(kTableSave);
  ASSERT_EQ(messages(), QStringList{" Data saved in the file "});
  const std::string file = "out/" + name.toStdString() + ".csv";
  ASSERT_EQ(file.size(), static_cast<std::size_t>(GetParam()) + 4);
  EXPECT_EQ(std::count_if(fs::directory_iterator(folder.path() + "/out"), fs::directory_iterator(),
                          [](const auto&) { return true; }),
            1);
  EXPECT_EQ(folder.read(file).substr(0, 6), "   keV");
}

INSTANTIATE_TEST_SUITE_P(Lengths, LongCsvName, ::testing::Values(244, 255));

// The table was written, but its folder could not be synced: it is saved, and the user is
// told that a crash may still lose it.
TEST_F(EqualInterval, CsvWrittenWithoutFolderSyncIsSavedWithAWarning) {
  press(kTableOk);
  press(kTableCalculate);
  press(kTableCheck);
  window->text(2)->setText("iron table");
  {
    const quilbo::test::FailingFolderSync failing;
    press(kTableSave);
  }
  const std::string path = window->file1()->path().toStdString() + "/iron table.csv";
  ASSERT_EQ(messages().size(), 2);
  EXPECT_EQ(messages()[0].toStdString(),
            " The file \"" + path +
                "\" was written, but it may not survive a crash (the folder could not be synced: " +
                std::string(std::strerror(EIO)) + ") ");
  EXPECT_EQ(messages()[1].toStdString(), " Data saved in the file ");
  EXPECT_EQ(boxes.shown()[0].icon, ModalBoxes::Icon::Exclamation);
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(folder.read("out/iron table.csv").substr(0, 6), "   keV");
}

TEST_F(EqualInterval, AcceptedOkRemovesAnOlderResult) {
  folder.write(kResultFile, result(999, 0.5f));
  press(kTableOk);
  EXPECT_FALSE(folder.exists(kResultFile));
}

TEST_F(EqualInterval, MethodChangedBetweenStepsIsRefused) {
  installIdleWorker();
  // Linear "OK", then spline "Interpolation calculation": no request was written.
  press(kTableOk);
  chooseSpline();
  press(kTableCalculate);
  EXPECT_EQ(messages(), QStringList{" The interpolation method was changed: start again with \"OK\" "});
  EXPECT_FALSE(button(kTableCheck)->isEnabled());
  // Linear calculation, then spline "Check": the list stays empty.
  boxes.clear();
  chooseLinear();
  press(kTableCalculate);
  chooseSpline();
  folder.write(kResultFile, result(999, 0.5f));
  press(kTableCheck);
  EXPECT_EQ(boxes.shown().size(), 1u);
  EXPECT_EQ(window->list1()->count(), 0);
  EXPECT_FALSE(button(kTableSave)->isEnabled());
  // Spline calculation, then linear "Check": the table was never computed.
  boxes.clear();
  press(kTableOk);
  press(kTableCalculate);
  chooseLinear();
  press(kTableCheck);
  EXPECT_EQ(boxes.shown().size(), 1u);
  EXPECT_EQ(window->list1()->count(), 0);
}

TEST_F(EqualInterval, CancelHidesAndKeepsTheTable) {
  press(kTableOk);
  press(kTableCalculate);
  press(kTableCancel);
  EXPECT_FALSE(window->isVisible());
  EXPECT_DOUBLE_EQ(window->IntervalPointCount(), 999);
  EXPECT_NEAR(window->IntervalTable().at(1, 1), 9085, 1e-9);
}

// A table listed for iron is not shown under the title of the next material drawn.
TEST_F(EqualInterval, ReopeningShowsNoTableOfAnEarlierOpening) {
  press(kTableOk);
  press(kTableCalculate);
  press(kTableCheck);
  ASSERT_EQ(window->list1()->count(), 999);
  press(kTableCancel);
  load("File1", "08_O.mut");
  QTest::mouseClick(Module1::form7()->command5(), Qt::LeftButton);
  ASSERT_TRUE(window->isVisible());
  EXPECT_TRUE(window->windowTitle().contains("Oxygen")) << window->windowTitle().toStdString();
  EXPECT_EQ(window->list1()->count(), 0);
  EXPECT_FALSE(button(kTableSave)->isEnabled());
}

// The window left open while another material is drawn follows it: it takes the new
// title, shows no table and no name given for the material before, and "Interpolation
// calculation", "Check" and "Save" wait for its own "OK"; the energies and the interval
// stay as typed. The next table is the new material's.
TEST_F(EqualInterval, WindowLeftOpenFollowsTheNextMaterialDrawn) {
  press(kTableOk);
  press(kTableCalculate);
  press(kTableCheck);
  ASSERT_EQ(window->list1()->count(), 999);
  window->text(2)->setText("iron table");
  setBoxes("100", "1");
  load("File1", "08_O.mut");
  ASSERT_TRUE(boxes.shown().empty()) << messages().join("|").toStdString();
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->windowTitle(), " Oxygen  O  Density = 0.001429 [g/cm3]");
  EXPECT_EQ(window->windowTitle(), Module1::form7()->windowTitle());
  EXPECT_EQ(window->list1()->count(), 0);
  EXPECT_EQ(window->text(2)->text(), "");
  EXPECT_FALSE(button(kTableCalculate)->isEnabled());
  EXPECT_FALSE(button(kTableCheck)->isEnabled());
  EXPECT_FALSE(button(kTableSave)->isEnabled());
  EXPECT_EQ(window->text(4)->text(), "100");
  EXPECT_EQ(window->text(1)->text(), "1");

  press(kTableOk);
  press(kTableCalculate);
  press(kTableCheck);
  ASSERT_EQ(window->list1()->count(), 100);
  EXPECT_EQ(window->list1()->item(0)->text(), "1.000E+00   4.590E+03   4.576E+03   4.576E+03");
  window->text(2)->setText("oxygen table");
  press(kTableSave);
  ASSERT_EQ(messages(), QStringList{" Data saved in the file "});
  EXPECT_NE(folder.read("out/oxygen table.csv").find("\r\n 1.000E+00, 4.5900E+03, 4.5760E+03, 4.5760E+03\r\n"),
            std::string::npos);
  EXPECT_FALSE(folder.exists("out/iron table.csv"));
}

// A spline request made for the material before is not carried out for the next one: the
// calculation waits for a new "OK", whose request hands over the new material.
TEST_F(EqualInterval, SplineRequestOfTheMaterialBeforeIsNotCarriedOut) {
  chooseSpline();
  press(kTableOk);
  ASSERT_EQ(folder.read(kRequestDataFile), folder.read("mu_ele/26_Fe.mut"));
  load("File1", "08_O.mut");
  EXPECT_FALSE(button(kTableCalculate)->isEnabled());
  EXPECT_TRUE(window->findChild<QRadioButton*>("Option2")->isChecked());
  press(kTableOk);
  EXPECT_TRUE(messages().isEmpty());
  EXPECT_EQ(folder.read(kRequestDataFile), folder.read("mu_ele/08_O.mut"));
  EXPECT_TRUE(button(kTableCalculate)->isEnabled());
}

// A refused "OK" draws nothing new: the window stays with the material drawn, its table
// and its name.
TEST_F(EqualInterval, RefusedOkLeavesTheWindowWithTheDrawnMaterial) {
  press(kTableOk);
  press(kTableCalculate);
  press(kTableCheck);
  window->text(2)->setText("iron table");
  loadRefusedLead();
  EXPECT_EQ(window->windowTitle(), " Iron  Fe  Density = 7.874 [g/cm3]");
  EXPECT_EQ(window->list1()->count(), 999);
  EXPECT_EQ(window->text(2)->text(), "iron table");
  EXPECT_TRUE(button(kTableSave)->isEnabled());
}

TEST_F(EqualInterval, FileClickPutsNameWithoutExtension) {
  folder.write("out/Old table.csv", "x\r\n");
  window->file1()->refresh();
  ASSERT_TRUE(clickRow(window->file1(), "Old table.csv"));
  EXPECT_EQ(window->text(2)->text(), "Old table");
}

}  // namespace
