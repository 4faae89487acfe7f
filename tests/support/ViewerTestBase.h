#pragma once
#include <gtest/gtest.h>

#include <QListWidget>
#include <QString>
#include <QStringList>
#include <QTest>

#include "support/EventLoopRun.h"
#include "gui/ProgramControl.h"
#include "support/ScriptedModalBoxes.h"
#include "support/TestFolder.h"
#include "workfolder/WorkingFolder.h"

namespace quilbo::test {

// Clicks the row showing `text` in a list; false when there is none.
inline bool clickListRow(QListWidget* list, const QString& text) {
  const auto found = list->findItems(text, Qt::MatchExactly);
  if (found.isEmpty()) return false;
  list->scrollToItem(found.first());
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                    list->visualItemRect(found.first()).center());
  return true;
}

// The rows of a list, top to bottom.
inline QStringList listRows(const QListWidget* list) {
  QStringList r;
  for (int i = 0; i < list->count(); ++i) r << list->item(i)->text();
  return r;
}

// Starts a viewer as its program does (Module1::start()) and, when the main window's own
// start-up succeeds, waits until the main window is on screen and the hidden windows have
// been prepared after its first paint. False when the start notice is shown instead.
template <class Module1>
bool startAsTheProgramDoes() {
  if (!Module1::start()) return false;
  auto* main = Module1::form1();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(main));
  EXPECT_TRUE(runLoopUntil([main] { return main->hiddenWindowsPrepared(); }));
  return true;
}

// A viewer's working folder as the launcher leaves it: Start.dat and the user-name file
// (the deriving fixture adds its data files after calling SetUp). The end of the program
// is counted, not carried out; every window of the viewer is destroyed after each test.
template <class Module1>
class ViewerTestBase : public ::testing::Test {
 protected:
  void SetUp() override {
    quilbo::gui::setEndProgramHook([this] { ++endCount; });
    folder.write(quilbo::workfolder::kStartMarkerFile, "Start\r\n");
    folder.write(quilbo::workfolder::kUserNameFile, "Nora  Lind \r\n");
  }

  void TearDown() override {
    Module1::destroyAll();
    quilbo::gui::setEndProgramHook(nullptr);
  }

  // Starts the viewer as its program does (startAsTheProgramDoes); the main window, shown,
  // or hidden after a failed start.
  auto* startViewer() {
    startAsTheProgramDoes<Module1>();
    return Module1::form1();
  }

  // The program's start up to its first paint: the main window's own start-up and show;
  // the hidden windows wait for the event loop (the test prepares them or lets it run).
  auto* showMainWindowOnly() {
    auto* f = Module1::form1();
    EXPECT_TRUE(Module1::start());
    return f;
  }

  static bool clickRow(QListWidget* list, const QString& text) { return clickListRow(list, text); }
  static QStringList rows(const QListWidget* list) { return listRows(list); }

  TestFolder folder;
  ScriptedModalBoxes boxes;
  int endCount = 0;
};

}  // namespace quilbo::test
