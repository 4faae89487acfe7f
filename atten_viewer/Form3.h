#pragma once
#include <QImage>
#include <QWidget>

class QPushButton;

namespace quilbo::gui {
class DrawingSurface;
}

namespace quilbo::atten_viewer {

// The enlarged view: a large copy of the coefficient chart on which the three curves of
// several materials pile up; from the second material on, the tabulated points of the
// new curves are marked. The graph window's button sets the caption, which lists the
// materials.
class Form3 : public QWidget {
  Q_OBJECT
 public:
  explicit Form3(QWidget* parent = nullptr);

  // Empties the view and draws its complete axes; empty caption;
  // Module1::EnlargedViewUsed = 0.
  void ResetEnlargedView();
  // Draws the three curves of Module1::Material, with navy marks at points 2 to N when
  // Module1::EnlargedViewUsed is 1. Nothing else.
  void AddToEnlargedView();
  // "Save as a BMP image": opens the bitmap save dialog, or says the view is empty.
  void Form3_Command1_Click();
  // "Close": the graph window's button comes back, the view is emptied and hidden.
  void Form3_Command2_Click();
  // The picture of Picture1 (the persistent image), which the bitmap save dialog writes.
  QImage image() const;

  gui::DrawingSurface* picture1() const { return picture1_; }
  QPushButton* command1() const { return command1_; }
  QPushButton* command2() const { return command2_; }

 protected:
  // The window's close box acts as "Close".
  void closeEvent(QCloseEvent* event) override;

 private:
  gui::DrawingSurface* picture1_ = nullptr;
  QPushButton* command1_ = nullptr;
  QPushButton* command2_ = nullptr;
};

}  // namespace quilbo::atten_viewer
