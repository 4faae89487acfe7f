#pragma once
#include "EnlargedView.h"

namespace quilbo::xsec_viewer {

// The enlarged comparison view: a large copy of the cross-section chart on which the
// curves of several materials pile up; from the second material on every drawn point of
// the new curves carries a small ring. The caption lists the materials.
class Form3 : public gui::EnlargedView {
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

 protected:
  void closeBoxPressed() override { Form3_Command2_Click(); }
};

}  // namespace quilbo::xsec_viewer
