#pragma once
#include <QWidget>

namespace quilbo::viewer_windows {

// The start notice: shown alone when a viewer was not started from the launcher. Its
// "OK" and its close box end the program. The same window serves both viewers: the
// cross-section viewer's Form9 and the attenuation viewer's Form10; the handler keeps the
// cross-section viewer's name.
class StartNotice : public QWidget {
  Q_OBJECT
 public:
  enum class Viewer { CrossSection, Attenuation };
  explicit StartNotice(Viewer viewer, QWidget* parent = nullptr);

  void Form9_Command1_Click();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace quilbo::viewer_windows
