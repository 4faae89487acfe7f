#pragma once
#include <QString>
#include <QWidget>

namespace quilbo::viewer_windows {

// The start notice: shown alone when a viewer was not started from the launcher. Its
// "OK" and its close box end the program. The same window serves both viewers, each
// handing in its window's name and size; the text, the frame and "OK" stand alike. The
// handler keeps the name the first viewer gave it.
class StartNotice : public QWidget {
  Q_OBJECT
 public:
  // What differs between the viewers' notices.
  struct Look {
    QString objectName;  // the viewer's number for the window ("Form9", "Form10")
    int clientWidthTwips = 0;
    int clientHeightTwips = 0;
  };

  explicit StartNotice(const Look& look, QWidget* parent = nullptr);

  void Form9_Command1_Click();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace quilbo::viewer_windows
