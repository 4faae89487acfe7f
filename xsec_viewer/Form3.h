#pragma once
#include "viewer_windows/ComparisonView.h"

namespace quilbo::xsec_viewer {

// The enlarged comparison view of the cross-section chart: the five partial cross sections
// and their total of each material added; from the second material on every drawn point
// of the new curves carries a small ring.
class Form3 : public viewer_windows::ComparisonView {
  Q_OBJECT
 public:
  explicit Form3(QWidget* parent = nullptr);

 protected:
  void drawAxes(gui::DrawingSurface& s) override;
  bool drawCurves(gui::DrawingSurface& s, bool marked) override;
};

}  // namespace quilbo::xsec_viewer
