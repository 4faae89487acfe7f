#pragma once
#include "EnlargedView.h"

namespace quilbo::atten_viewer {

// The enlarged view: a large copy of the coefficient chart on which the three curves of
// several materials pile up; from the second material on, the tabulated points of the
// new curves are marked. The graph window's button sets the caption, which lists the
// materials.
class Form3 : public gui::EnlargedView {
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

 protected:
  void closeBoxPressed() override { Form3_Command2_Click(); }
};

}  // namespace quilbo::atten_viewer
