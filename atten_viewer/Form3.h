#pragma once
#include <QImage>
#include <QWidget>

namespace quilbo::atten_viewer {

// The enlarged view: a large copy of the coefficient chart on which the curves of
// several materials pile up. Placeholder: the view's drawing is the enlarged view's own
// work; the procedures the other windows call exist.
class Form3 : public QWidget {
  Q_OBJECT
 public:
  explicit Form3(QWidget* parent = nullptr);

  // Empties the view and draws its axes; Module1::EnlargedViewUsed = 0.
  void ResetEnlargedView();
  // Draws the three curves of Module1::Material, with marks when EnlargedViewUsed is 1.
  void AddToEnlargedView();
  // "Save as a BMP image" and "Close".
  void Form3_Command1_Click();
  void Form3_Command2_Click();
  // The picture the bitmap save dialog writes.
  QImage image() const;
};

}  // namespace quilbo::atten_viewer
