#pragma once
#include <QWidget>

namespace quilbo::xsec_viewer {

// The start notice: shown alone when a viewer was not started from the launcher. Its
// "OK" and its close box end the program. The same window serves both viewers.
class Form9 : public QWidget {
  Q_OBJECT
 public:
  enum class Viewer { CrossSection, Attenuation };
  explicit Form9(Viewer viewer, QWidget* parent = nullptr);

  void Form9_Command1_Click();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace quilbo::xsec_viewer
