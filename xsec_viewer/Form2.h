#pragma once
#include "viewer_windows/GraphWindow.h"

namespace quilbo::xsec_viewer {

// The graph window: the cross-section chart (Picture1, log-log, the five partial cross
// sections and their total) and the fraction chart (Picture2, each part's share of the
// total) of the displayed material, the four cursor lines and the button to the enlarged
// view. Moving the mouse over a chart moves the cursor lines and selects the nearest
// tabulated point in the values-at-one-energy window.
class Form2 : public viewer_windows::GraphWindow {
  Q_OBJECT
 public:
  explicit Form2(QWidget* parent = nullptr);

  // Draws the cross-section chart (Picture1) from Module1::Material.
  void DrawCrossSectionChart();
  // Draws the fraction chart (Picture2) from Module1::Material.
  void DrawFractionChart();

  // Both ends of Line1 (cross-section chart) and Line3 (fraction chart) to chart x
  // (taken as single precision); both become visible.
  void MoveVerticalCursors(double x);
  // Both ends of Line2 (cross-section chart) to chart y (single precision); visible.
  void MoveHorizontalCursor(double y);

  void Form2_Picture1_MouseMove(float x, float y) override;
  void Form2_Picture2_MouseMove(float x, float y) override;

  // The cursor lines' positions, for the tests.
  float line1X() const;
  float line2Y() const;
  float line3X() const;

 private:
  // The read-out common to both charts once the pointer is inside: the nearest point,
  // the lines, the row of the values-at-one-energy window.
  void readOut(float x, float y, bool onFractionChart);

  gui::LineShape* line1_ = nullptr;
  gui::LineShape* line2_ = nullptr;
  gui::LineShape* line3_ = nullptr;
  gui::LineShape* line4_ = nullptr;
};

}  // namespace quilbo::xsec_viewer
