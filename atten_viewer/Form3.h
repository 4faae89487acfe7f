#pragma once
#include "viewer_windows/ComparisonView.h"

namespace quilbo::atten_viewer {

// The enlarged comparison view of the coefficient chart: the three curves of each material
// added; from the second material on, the tabulated points 2 to N of the new curves carry
// navy marks.
class Form3 : public viewer_windows::ComparisonView {
  Q_OBJECT
 public:
  explicit Form3(QWidget* parent = nullptr);

 protected:
  void drawAxes(gui::DrawingSurface& s) override;
  bool drawCurves(gui::DrawingSurface& s, bool marked) override;
};

}  // namespace quilbo::atten_viewer
