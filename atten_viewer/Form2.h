#pragma once
#include <QString>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace quilbo::gui {
class DrawingSurface;
class LineShape;
}  // namespace quilbo::gui

namespace quilbo::atten_viewer {

// The graph window: the coefficient chart (Picture1, log-log, the mass attenuation,
// energy-transfer and energy-absorption coefficients) and the ratio chart (Picture2, the
// energy-absorption over the energy-transfer coefficient) of the displayed material,
// the five cursor lines, the ratio box Text1 and the button to the enlarged view.
// Moving the mouse over a chart moves the cursor lines to the nearest tabulated point,
// shows its ratio and selects its row in the values-at-one-energy window.
class Form2 : public QWidget {
  Q_OBJECT
 public:
  explicit Form2(QWidget* parent = nullptr);

  // Draws the coefficient chart (Picture1) from Module1::Material.
  void DrawCoefficientChart();
  // Draws the ratio chart (Picture2) from Module1::Material and hides the five cursor
  // lines.
  void DrawRatioChart();
  // Hides Line1 to Line5.
  void HideCursorLines();
  // Empties the ratio box Text1.
  void ClearRatioBox();
  // Command1 gets `caption` ("Enlarged View" or "Add to Enlarged View") and is enabled.
  void EnableCommand1(const QString& caption);
  // The look-ups' markers: Line1 and Line5 at chart x, Line2 (attenuation), Line4
  // (transfer) and Line3 (absorption) at their chart y (all taken as single precision);
  // the five lines become visible.
  void PlaceCursorLines(double x, double yAttenuation, double yTransfer, double yAbsorption);
  // The ratio box's text.
  void SetRatioText(const QString& text);

  // The mouse read-outs, with the pointer's position in the chart's own scale.
  void Form2_Picture1_MouseMove(float x, float y);
  void Form2_Picture2_MouseMove(float x, float y);
  // The button: extends the enlarged view's caption, adds the material to the view,
  // sets Module1::EnlargedViewUsed, disables itself and shows the view.
  void Form2_Command1_Click();

  gui::DrawingSurface* picture1() const { return picture1_; }
  gui::DrawingSurface* picture2() const { return picture2_; }
  QLabel* picture3() const { return picture3_; }
  QLineEdit* text1() const { return text1_; }
  QPushButton* command1() const { return command1_; }
  gui::LineShape* line(int k) const;  // Line1 to Line5
  bool lineVisible(int k) const;

 private:
  // The read-out common to both charts: whether the pointer is inside, the nearest
  // point, the lines, the ratio box through `ratioMask`, the row of the values window.
  void readOut(gui::DrawingSurface* chart, float x, float y, float top, const char* ratioMask);

  gui::DrawingSurface* picture1_ = nullptr;
  gui::DrawingSurface* picture2_ = nullptr;
  QLabel* picture3_ = nullptr;
  QLineEdit* text1_ = nullptr;
  QPushButton* command1_ = nullptr;
  gui::LineShape* lines_[6] = {};  // Line1 to Line5 at indices 1 to 5
};

}  // namespace quilbo::atten_viewer
