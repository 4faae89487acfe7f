#pragma once
#include "viewer_windows/GraphWindow.h"

class QLabel;
class QLineEdit;

namespace quilbo::atten_viewer {

// The graph window: the coefficient chart (Picture1, log-log, the mass attenuation,
// energy-transfer and energy-absorption coefficients) and the ratio chart (Picture2, the
// energy-absorption over the energy-transfer coefficient) of the displayed material,
// the five cursor lines, the ratio box Text1 and the button to the enlarged view.
// Moving the mouse over a chart moves the cursor lines to the nearest tabulated point,
// shows its ratio and selects its row in the values-at-one-energy window.
class Form2 : public viewer_windows::GraphWindow {
  Q_OBJECT
 public:
  explicit Form2(QWidget* parent = nullptr);

  // Draws the coefficient chart (Picture1) from Module1::Material.
  void DrawCoefficientChart();
  // Draws the ratio chart (Picture2) from Module1::Material and hides the five cursor
  // lines.
  void DrawRatioChart();
  // Empties the ratio box Text1.
  void ClearRatioBox();
  // The look-ups' markers: Line1 and Line5 at chart x, Line2 (attenuation), Line4
  // (transfer) and Line3 (absorption) at their chart y (all taken as single precision);
  // the five lines become visible.
  void PlaceCursorLines(double x, double yAttenuation, double yTransfer, double yAbsorption);
  // The ratio box's text.
  void SetRatioText(const QString& text);

  void Form2_Picture1_MouseMove(float x, float y) override;
  void Form2_Picture2_MouseMove(float x, float y) override;

  QLabel* picture3() const { return picture3_; }
  QLineEdit* text1() const { return text1_; }

 private:
  // The read-out common to both charts: whether the pointer is inside, the nearest
  // point, the lines, the ratio box through `ratioMask`, the row of the values window.
  void readOut(gui::DrawingSurface* chart, float x, float y, float top, const char* ratioMask);

  QLabel* picture3_ = nullptr;
  QLineEdit* text1_ = nullptr;
};

}  // namespace quilbo::atten_viewer
