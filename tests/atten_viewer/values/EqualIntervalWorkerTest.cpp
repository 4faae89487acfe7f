// The equal-interval window with the real spline worker: "OK" writes B2F.dat and the copy
// of the drawn material it names, "Interpolation calculation" starts Quilbo6_sub3 from the
// working folder, and "Check" lists the table the worker wrote into F2B.dat.
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>

#include "support/AttenViewerControls.h"
#include "gui/FileList.h"
#include "atten_viewer/Form5.h"
#include "atten_viewer/Form7.h"
#include "atten_viewer/values/ValuesFixture.h"
#include "workfolder/WorkingFolder.h"

using quilbo::workfolder::kRequestDataFile;
using quilbo::workfolder::kRequestFile;
using quilbo::workfolder::kResultFile;

using quilbo::atten_viewer::Form5;
using quilbo::atten_viewer::Module1;
using quilbo::text::formatNumber;
using namespace quilbo::test::atten_controls;

namespace {

class SplineWorker : public quilbo::test::ValuesTest {
 protected:
  void SetUp() override {
    ValuesTest::SetUp();
    installBuiltWorker();
    load("File1", "26_Fe.mut");
    window = Module1::form5();
    QTest::mouseClick(Module1::form7()->command5(), Qt::LeftButton);
    ASSERT_TRUE(window->isVisible());
    boxes.clear();
  }

  void press(const char* name) {
    QTest::mouseClick(window->findChild<QPushButton*>(name), Qt::LeftButton);
  }

  Form5* window = nullptr;
};

TEST_F(SplineWorker, CheckListsTheWorkersTable) {
  window->findChild<QRadioButton*>("Option2")->setChecked(true);
  window->text(4)->setText("20");
  press(kTableOk);
  ASSERT_EQ(folder.read(kRequestFile), std::string(kRequestDataFile) + "\r\n020.0\r\n000.5\r\n");
  press(kTableCalculate);
  ASSERT_TRUE(boxes.shown().empty()) << boxes.messageTexts().join("|").toStdString();
  // The worker replaces F2B.dat only once its whole table is written.
  ASSERT_TRUE(QTest::qWaitFor([&] { return folder.exists(kResultFile); }, 30000));
  press(kTableCheck);
  ASSERT_TRUE(boxes.shown().empty()) << boxes.messageTexts().join("|").toStdString();
  QListWidget* list = window->list1();
  ASSERT_EQ(list->count(), 39);  // 1 keV to 20 keV by 0.5 keV
  // The spline passes through the tabulated point at 1 keV.
  EXPECT_EQ(list->item(0)->text(), "1.000E+00   9.085E+03   9.052E+03   9.052E+03");
  // Below the edge at 7.112 keV the segment has two points: the log-log straight line.
  const double mu = 9085 * std::pow(7.0, std::log(55.0 / 9085.0) / std::log(7.112));
  EXPECT_EQ(list->item(12)->text().left(21),
            QString::fromStdString("7.000E+00   " + formatNumber(mu, "0.000E+00")));
  EXPECT_EQ(list->item(38)->text().left(9), "2.000E+01");
  EXPECT_TRUE(window->findChild<QPushButton*>(kTableSave)->isEnabled());
}

// Iron drawn, then a lead file clicked whose "OK" is refused: the window, still titled
// with iron, gets iron's table by either method, and the request hands over iron.
TEST_F(SplineWorker, RefusedOkLeavesBothTablesWithTheDrawnMaterial) {
  loadRefusedLead();
  boxes.clear();
  QTest::mouseClick(Module1::form7()->command5(), Qt::LeftButton);
  EXPECT_EQ(window->windowTitle(), " Iron  Fe  Density = 7.874 [g/cm3]");
  window->text(4)->setText("20");
  QStringList linear;
  press(kTableOk);
  press(kTableCalculate);
  press(kTableCheck);
  for (int row = 0; row < window->list1()->count(); ++row) linear << window->list1()->item(row)->text();
  ASSERT_EQ(linear.size(), 39);

  window->findChild<QRadioButton*>("Option2")->setChecked(true);
  press(kTableOk);
  EXPECT_EQ(folder.read(kRequestDataFile), folder.read("mu_ele/26_Fe.mut"));
  press(kTableCalculate);
  ASSERT_TRUE(QTest::qWaitFor([&] { return folder.exists(kResultFile); }, 30000));
  press(kTableCheck);
  ASSERT_TRUE(boxes.shown().empty()) << boxes.messageTexts().join("|").toStdString();
  QListWidget* list = window->list1();
  ASSERT_EQ(list->count(), 39);
  // Both tables pass through iron's point at 1 keV, and on the two-point stretch below
  // the edge both are the log-log straight line.
  EXPECT_EQ(list->item(0)->text(), "1.000E+00   9.085E+03   9.052E+03   9.052E+03");
  EXPECT_EQ(linear[0], list->item(0)->text());
  EXPECT_EQ(linear[12], list->item(12)->text());
}

// The worker refusing a request it cannot carry out: "Check" gives its reason.
TEST_F(SplineWorker, CheckGivesTheReasonOfAFailedCalculation) {
  window->findChild<QRadioButton*>("Option2")->setChecked(true);
  window->text(4)->setText("20");
  press(kTableOk);
  // The request names a file that is not there.
  folder.write("B2F.dat", "mu_ele/00_No.mut\r\n020.0\r\n000.5\r\n");
  press(kTableCalculate);
  ASSERT_TRUE(boxes.shown().empty()) << boxes.messageTexts().join("|").toStdString();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !window->workerRunning(); }, 30000));
  press(kTableCheck);
  ASSERT_EQ(boxes.messageTexts().size(), 1);
  const QString said = boxes.messageTexts()[0];
  EXPECT_TRUE(said.startsWith(" The spline calculation failed: ")) << said.toStdString();
  EXPECT_TRUE(said.contains("mu_ele/00_No.mut")) << said.toStdString();
  EXPECT_EQ(window->list1()->count(), 0);
  EXPECT_FALSE(folder.exists("F2B.dat"));
}

}  // namespace
