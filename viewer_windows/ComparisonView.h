#pragma once
#include <QString>
#include <functional>

#include "gui/EnlargedView.h"

namespace quilbo::viewer_windows {

class BitmapSaveDialog;
class GraphWindow;

// The enlarged comparison view both viewers show as Form3: a large copy of the viewer's
// main chart on which the curves of several materials pile up, those of the second
// material on marked at their points; the caption lists the materials' graph titles.
// The viewer's Form3 hands in its look and draws the axes and the curves; this class keeps
// the caption, the viewer's flag and the two buttons.
class ComparisonView : public gui::EnlargedView {
  Q_OBJECT
 public:
  // What the view reaches outside itself.
  struct Links {
    int* used = nullptr;  // the viewer's flag: 0 while empty, 1 once drawn
    std::function<GraphWindow*()> graph;
    std::function<BitmapSaveDialog*()> saveDialog;
  };

  // What the view looks like in every viewer: white on navy, the chart's scale from -1.5
  // across 13.5; the viewer adds its size, places and vertical scale.
  static gui::EnlargedView::Look sharedLook();

  ComparisonView(const gui::EnlargedView::Look& look, Links links, QWidget* parent = nullptr);

  // Empties the view and draws its axes; empty caption; the flag 0.
  void ResetEnlargedView();
  // Draws the displayed material into the view (marked when the view holds one already),
  // adds the graph window's caption to its own after "  & ", sets the flag to 1 and
  // brings the view forward. A material without points adds nothing.
  void AddToEnlargedView();

  // "Save as a BMP image": opens the bitmap save dialog, or says the view is empty.
  void Form3_Command1_Click();
  // "Close": empties the view and hides it; the graph window's button comes back.
  void Form3_Command2_Click();

 protected:
  // The axes, frame and texts of the empty view.
  virtual void drawAxes(gui::DrawingSurface& s) = 0;
  // The displayed material's curves, with marks when `marked`; false, drawing nothing,
  // when the material has no point.
  virtual bool drawCurves(gui::DrawingSurface& s, bool marked) = 0;

  void closeBoxPressed() override { Form3_Command2_Click(); }

 private:
  Links links_;
};

}  // namespace quilbo::viewer_windows
