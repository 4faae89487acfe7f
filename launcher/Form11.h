#pragma once
#include <QPixmap>
#include <QWidget>

class QLabel;

namespace quilbo::launcher {

class Launcher;

// The main menu: a borderless window over a coastal landscape, with the program title,
// the user's name and a button for each viewer, the references and "Exit".
class Form11 : public QWidget {
  Q_OBJECT
 public:
  explicit Form11(Launcher& launcher);

  // Sets the caption of Label2, then that of Label4, each sized to its text. The two
  // labels hold the launcher's only copy of the name.
  void setUserName(const QString& name);

  // "Photon Interaction Cross Sections": starts the cross-section viewer and ends.
  void Form11_Command1_Click();
  // "Mass Attenuation, ...": starts the attenuation viewer and ends.
  void Form11_Command2_Click();
  // "Exit": the exit step.
  void Form11_Command3_Click();
  // "Data sources and References": shows the references window in front.
  void Form11_Command4_Click();
  // Double click on a name label: the name dialog with that caption, focus unmoved.
  void Form11_Label2_DblClick();
  void Form11_Label4_DblClick();
  // Closed by the system although it has no close box: the exit step.
  void Form11_Form_Unload();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Starts a viewer program of the working folder and ends the launcher; when it
  // cannot be started, says so and stays.
  void startViewer(const QString& programFile);

  Launcher& launcher_;
  QPixmap background_;
  QLabel* label2_ = nullptr;
  QLabel* label4_ = nullptr;
};

}  // namespace quilbo::launcher
