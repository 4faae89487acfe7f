#pragma once
#include <gtest/gtest.h>

#include <QListWidget>
#include <QString>
#include <QStringList>
#include <QTest>

#include "ProgramControl.h"
#include "ScriptedModalBoxes.h"
#include "TestFolder.h"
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

  // Runs the main window's start-up and shows it as the program does.
  auto* startViewer() {
    auto* f = Module1::form1();
    if (f->Form1_Form_Load()) {
      f->show();
      EXPECT_TRUE(QTest::qWaitForWindowExposed(f));
    }
    return f;
  }

  // The program's start in two steps: the main window's own start-up and show; the hidden
  // windows are left for the test to prepare (the program does it once on screen).
  auto* showMainWindowOnly() {
    auto* f = Module1::form1();
    EXPECT_TRUE(f->loadMainWindow());
    f->show();
    return f;
  }

  static bool clickRow(QListWidget* list, const QString& text) { return clickListRow(list, text); }
  static QStringList rows(const QListWidget* list) { return listRows(list); }

  TestFolder folder;
  ScriptedModalBoxes boxes;
  int endCount = 0;
};

}  // namespace quilbo::test
