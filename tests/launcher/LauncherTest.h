#pragma once
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <memory>
#include <string>

#include "launcher/Form11.h"
#include "launcher/Form2.h"
#include "launcher/Form4.h"
#include "launcher/Form5.h"
#include "launcher/Launcher.h"
#include "support/ScriptedModalBoxes.h"
#include "support/TestFolder.h"

namespace quilbo::test {

// A launcher in a fresh working folder, with scripted boxes and the program's end
// recorded instead of quitting.
class LauncherTest : public ::testing::Test {
 protected:
  LauncherTest();
  ~LauncherTest() override;

  // Builds the launcher and runs its start-up, counting every time the start window
  // is shown.
  launcher::Launcher& start();
  // Ends this launcher's life (as the program's end would) so that another can start.
  void stop();

  launcher::Form4& form4() { return launcher_->form4(); }
  launcher::Form5& form5() { return launcher_->form5(); }
  launcher::Form11& form11() { return launcher_->form11(); }
  launcher::Form2& form2() { return launcher_->form2(); }

  // The control of a window by its name; fails the test when there is none.
  template <class T>
  T* control(QWidget& window, const char* name) {
    T* found = window.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << window.objectName().toStdString() << " has no " << name;
    return found;
  }

  void click(QWidget& window, const char* button);
  void doubleClick(QWidget& window, const char* label);
  // Replaces the text of the name dialog's box by typing `name`.
  void typeName(const QString& name);
  QString menuName(const char* label) { return control<QLabel>(form11(), label)->text(); }
  // The launcher's windows now visible.
  int visibleWindows();

  TestFolder folder;
  ScriptedModalBoxes boxes;
  int endCalls = 0;
  int startWindowShows = 0;

 private:
  std::unique_ptr<launcher::Launcher> launcher_;
  std::unique_ptr<QObject> showCounter_;
};

// The bytes of the start marker as it must be written.
inline const std::string kMarker = "Start\r\n";

}  // namespace quilbo::test
