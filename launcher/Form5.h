#pragma once
#include <QWidget>

class QLineEdit;
class QPushButton;

namespace quilbo::launcher {

class Launcher;

// The user-name dialog: registers the name in ele/User.txt and writes Start.dat.
// Not modal: the other windows stay usable while it is open.
class Form5 : public QWidget {
  Q_OBJECT
 public:
  explicit Form5(Launcher& launcher);

  // Puts `name` into the name box and shows the dialog in front; with `focusNameBox`
  // the input focus moves into the box.
  void openWithName(const QString& name, bool focusNameBox);

  // "OK": registers the name, or says why it cannot.
  void Form5_Command1_Click();
  // "Cancel": hides the dialog and shows the start window.
  void Form5_Command2_Click();

 private:
  Launcher& launcher_;
  QLineEdit* text1_ = nullptr;
};

}  // namespace quilbo::launcher
