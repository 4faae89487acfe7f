#pragma once
#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>
#include <QWidget>

class QPushButton;

namespace quilbo::gui {

class DrawingSurface;

// The skeleton of an enlarged view: a fixed dialog holding one large drawing surface
// (Picture1) with "Save as a BMP image" (Command1) and "Close" (Command2) below it. The
// window that derives from it draws into the surface and names the buttons' handlers;
// the close box acts as its "Close".
class EnlargedView : public QWidget {
  Q_OBJECT
 public:
  struct Look {
    int widthTwips = 0;
    int heightTwips = 0;
    QRect picture;  // twips already converted
    QColor backColor;
    QColor foreColor;
    double scaleLeft = 0, scaleTop = 0, scaleWidth = 0, scaleHeight = 0;
    QRect saveButton;
    QRect closeButton;
  };

  explicit EnlargedView(const Look& look, QWidget* parent = nullptr);

  // The picture of Picture1 (the persistent image), which the bitmap save dialog writes.
  QImage image() const;

  DrawingSurface* picture1() const { return picture1_; }
  QPushButton* command1() const { return command1_; }
  QPushButton* command2() const { return command2_; }

 protected:
  // What the close box does: the deriving window's "Close".
  virtual void closeBoxPressed() = 0;
  void closeEvent(QCloseEvent* event) override;

 private:
  DrawingSurface* picture1_ = nullptr;
  QPushButton* command1_ = nullptr;
  QPushButton* command2_ = nullptr;
};

}  // namespace quilbo::gui
