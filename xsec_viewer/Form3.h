#pragma once
#include <QImage>
#include <QWidget>

class QPushButton;

namespace quilbo::gui {
class DrawingSurface;
}

namespace quilbo::xsec_viewer {

// The enlarged comparison view: a large copy of the cross-section chart on which the
// curves of several materials pile up; from the second material on every drawn point of
// the new curves carries a small ring. The caption lists the materials.
class Form3 : public QWidget {
  Q_OBJECT
 public:
  explicit Form3(QWidget* parent = nullptr);

  // Empties the view and draws its axes; empty caption; Module1::EnlargedViewUsed = 0.
  void ResetEnlargedView();
  // Draws Module1::Material into the view, extends the caption,
  // Module1::EnlargedViewUsed = 1, shows the window.
  void AddToEnlargedView();

  // "Save as a BMP image": opens the bitmap save dialog, or says the view is empty.
  void Form3_Command1_Click();
  // "Close": empties the view and hides it; the graph window's button comes back.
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

}  // namespace quilbo::xsec_viewer
