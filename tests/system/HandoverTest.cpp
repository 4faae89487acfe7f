// The handovers between the programs: the launcher's menu starts a viewer from the
// working folder and ends; a viewer's exit starts the launcher again and ends.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <memory>

#include "support/AttenViewerControls.h"
#include "support/LauncherControls.h"
#include "gui/ProgramControl.h"
#include "support/ScriptedModalBoxes.h"
#include "system/SystemFolder.h"
#include "support/ViewerTestBase.h"
#include "support/XsecViewerControls.h"
#include "atten_viewer/Form1.h"
#include "atten_viewer/Module1.h"
#include "launcher/Form11.h"
#include "launcher/Launcher.h"
#include "xsec_viewer/Form1.h"
#include "xsec_viewer/Module1.h"
#include "workfolder/WorkingFolder.h"

using quilbo::workfolder::kRequestFile;
using quilbo::workfolder::kResultFile;
using quilbo::workfolder::kStartMarkerFile;
using quilbo::workfolder::kUserNameFile;

using namespace quilbo::test::launcher_controls;

namespace quilbo::test {
namespace {

// The start marker's text, CR LF included; each check compares the whole file read back against
// it, so a marker with another line end fails.
const char kMarker[] = "Start\r\n";

class HandoverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Every end that the code under test requests lands in endCount, and each handover test
    // expects exactly one.
    gui::setEndProgramHook([this] { ++endCount; });
    // The user name file is present before every test, so each program starts as it does with a
    // registered name.
    folder.write(kUserNameFile, "Ada Tester\r\n");
  }
  void TearDown() override {
    // Processes spawned by a handover are ended before the hook is cleared, because a test that
    // fails early never ends them itself.
    folder.endAll();
    gui::setEndProgramHook(nullptr);
  }

  static void click(QWidget* window, const char* name) {
    // ASSERT_NE inside this void helper returns only from the helper. After a missing button the
    // caller keeps running, but the test is already marked failed.
    auto* button = window->findChild<QPushButton*>(QString::fromLatin1(name));
    ASSERT_NE(button, nullptr) << name;
    QTest::mouseClick(button, Qt::LeftButton);
  }

  SystemFolder folder;
  // Tests read boxes.shown() to check that no message box appeared during a handover.
  ScriptedModalBoxes boxes;
  int endCount = 0;
};

TEST_F(HandoverTest, LauncherWithRegisteredNameWritesStartMarkerAndStaysOpen) {
  QProcess launcher;
  // The launcher is started from the folder's own copy, with the folder as its current directory
  // and SetUp's name file in place.
  launcher.setWorkingDirectory(QString::fromStdString(folder.path()));
  launcher.start(folder.absolute(QStringLiteral("Quilbo_V7L")), {});
  ASSERT_TRUE(launcher.waitForStarted(10000));
  // The marker is polled because it appears only some time after the process starts; waitUntil
  // gives up after its default 20 s.
  EXPECT_TRUE(waitUntil([&] { return folder.read(kStartMarkerFile) == kMarker; }));
  // With a registered name, the launcher is still running after it writes the marker.
  EXPECT_EQ(launcher.state(), QProcess::Running);
  // terminate sends SIGTERM; TearDown's endAll also covers a launcher that is still running.
  launcher.terminate();
  launcher.waitForFinished(5000);
}

// A menu button's object name, paired with the file name of the viewer that the button should
// start from the folder.
struct MenuCase {
  const char* button;
  const char* viewer;
};

class MenuHandoverTest : public HandoverTest, public ::testing::WithParamInterface<MenuCase> {};

TEST_P(MenuHandoverTest, MenuButtonStartsViewerInWorkingFolderAndEndsLauncher) {
  // The marker is present before the launcher starts; the last check expects it still holds
  // exactly what was written.
  folder.write(kStartMarkerFile, kMarker);
  launcher::Launcher launcher;
  launcher.start();
  ASSERT_TRUE(launcher.form11().isVisible());

  // The click runs the handover inside this test process. The launcher's end goes through the
  // hook, and the viewer appears as a separate process found through /proc.
  click(&launcher.form11(), GetParam().button);

  EXPECT_EQ(endCount, 1);
  EXPECT_TRUE(boxes.shown().empty());
  const QString viewer = QString::fromLatin1(GetParam().viewer);
  // A pid counts only if its /proc exe link is the folder's copy of the viewer; 0 means none
  // appeared within 20 s.
  const pid_t pid = folder.waitForStart(viewer);
  ASSERT_NE(pid, 0) << GetParam().viewer << " was not started";
  std::error_code ec;
  // If the cwd link cannot be read, ec is set, and the empty path fails the comparison with the
  // folder path.
  EXPECT_EQ(std::filesystem::read_symlink("/proc/" + std::to_string(pid) + "/cwd", ec).string(),
            folder.path());
  // The viewer checks the marker the launcher leaves behind.
  EXPECT_EQ(folder.read(kStartMarkerFile), kMarker);
}

// Each case runs the whole menu test once: the cross-section button must start Quilbo7L_sub1, the
// attenuation button Quilbo7L_sub2.
INSTANTIATE_TEST_SUITE_P(BothViewers, MenuHandoverTest,
                         ::testing::Values(MenuCase{kMenuCrossSections, "Quilbo7L_sub1"},
                                           MenuCase{kMenuAttenuation, "Quilbo7L_sub2"}));

TEST_F(HandoverTest, CrossSectionViewerExitStartsLauncherAgain) {
  folder.write(kStartMarkerFile, kMarker);
  folder.copySupplied("ele/26_Fe.ele");
  ASSERT_TRUE(test::startAsTheProgramDoes<xsec_viewer::Module1>());
  xsec_viewer::Form1* form1 = xsec_viewer::Module1::form1();
  QFile::remove(QString::fromLatin1(kStartMarkerFile));  // the launcher's own start writes it again

  click(form1, xsec_controls::kMainExit);

  // Exactly one end request follows the exit click, and the viewer's main window is hidden.
  EXPECT_EQ(endCount, 1);
  EXPECT_FALSE(form1->isVisible());
  // The relaunched launcher is a separate process started from the folder's copy; finding its pid
  // is enough here.
  EXPECT_NE(folder.waitForStart(QStringLiteral("Quilbo_V7L")), 0);
  // The marker was removed after the viewer started, so its return shows that the new launcher ran
  // its own start.
  EXPECT_TRUE(waitUntil([&] { return folder.read(kStartMarkerFile) == kMarker; }));
  // Tears down the viewer's in-process windows; TearDown ends the launcher process.
  xsec_viewer::Module1::destroyAll();
}

TEST_F(HandoverTest, AttenuationViewerExitRemovesExchangeFilesAndStartsLauncherAgain) {
  folder.write(kStartMarkerFile, kMarker);
  folder.copySupplied("mu_ele/26_Fe.mut");
  // Exchange files as a worker run leaves them: the request names iron with 500.0 and 000.5, and
  // the result holds one line.
  folder.write(kRequestFile, "mu_ele/26_Fe.mut\r\n500.0\r\n000.5\r\n");
  folder.write(kResultFile, " .10000E+01  .9085E+04  .9052E+04  .9052E+04\r\n");
  ASSERT_TRUE(test::startAsTheProgramDoes<atten_viewer::Module1>());
  atten_viewer::Form1* form1 = atten_viewer::Module1::form1();
  // Removed after the viewer's start, so only the relaunched launcher can write it again.
  QFile::remove(QString::fromLatin1(kStartMarkerFile));

  click(form1, atten_controls::kMainExit);

  EXPECT_EQ(endCount, 1);
  EXPECT_FALSE(folder.exists(kRequestFile));
  EXPECT_FALSE(folder.exists(kResultFile));
  EXPECT_NE(folder.waitForStart(QStringLiteral("Quilbo_V7L")), 0);
  EXPECT_TRUE(waitUntil([&] { return folder.read(kStartMarkerFile) == kMarker; }));
  atten_viewer::Module1::destroyAll();
}

}  // namespace
}  // namespace quilbo::test
