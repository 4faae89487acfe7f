#pragma once
#include <QWidget>

class QLabel;
class QPushButton;

namespace quilbo::launcher {

class Launcher;

// The start window: the launcher's first window. Loading it runs the start-up
// sequence; on a first run it stays and offers registration and "Exit".
class Form4 : public QWidget {
  Q_OBJECT
 public:
  explicit Form4(Launcher& launcher);

  // The start-up sequence: reads the name, fills the main menu's name labels, writes
  // Start.dat, shows the main menu and keeps this window hidden. When any step fails,
  // this window is shown instead, as the launcher's only window.
  void Form4_Form_Load();
  // "User-name registration ": the name dialog with the default name, focus in its box.
  void Form4_Command1_Click();
  // "Exit": the exit step.
  void Form4_Command2_Click();
  // Closed by its close box: the exit step.
  void Form4_Form_Unload();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  Launcher& launcher_;
  QPushButton* command1_ = nullptr;
  QPushButton* command2_ = nullptr;
};

}  // namespace quilbo::launcher
