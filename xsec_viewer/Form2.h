#pragma once
#include <QString>
#include <QWidget>

class QPushButton;

namespace quilbo::gui {
class DrawingSurface;
class LineShape;
}  // namespace quilbo::gui

namespace quilbo::xsec_viewer {

// The graph window: the cross-section chart (Picture1, log-log, the five partial cross
// sections and their total) and the fraction chart (Picture2, each part's share of the
// total) of the displayed material, the four cursor lines and the button to the enlarged
// view. Moving the mouse over a chart moves the cursor lines and selects the nearest
// tabulated point in the values-at-one-energy window.
class Form2 : public QWidget {
  Q_OBJECT
 public:
  explicit Form2(QWidget* parent = nullptr);

  // Draws the cross-section chart (Picture1) from Module1::Material.
  void DrawCrossSectionChart();
  // Draws the fraction chart (Picture2) from Module1::Material.
  void DrawFractionChart();
  // Hides Line1, Line2, Line3 and Line4.
  void HideCursorLines();

  // Command1 gets `caption` ("Enlarged View" or "Add to Enlarged View") and is enabled.
  void EnableCommand1(const QString& caption);

  // Both ends of Line1 (cross-section chart) and Line3 (fraction chart) to chart x
  // (taken as single precision); both become visible.
  void MoveVerticalCursors(double x);
  // Both ends of Line2 (cross-section chart) to chart y (single precision); visible.
  void MoveHorizontalCursor(double y);

  // The mouse read-outs, with the pointer's position in the chart's own scale.
  void Form2_Picture1_MouseMove(float x, float y);
  void Form2_Picture2_MouseMove(float x, float y);
  // The button: adds the material to the enlarged view, then disables itself.
  void Form2_Command1_Click();

  gui::DrawingSurface* picture1() const { return picture1_; }
  gui::DrawingSurface* picture2() const { return picture2_; }
  gui::LineShape* line(int k) const;  // Line1 to Line4
  QPushButton* command1() const { return command1_; }

  // The cursor lines' positions and visibility (k = 1 to 4), for the tests.
  float line1X() const;
  float line2Y() const;
  float line3X() const;
  bool lineVisible(int k) const;

 private:
  // The read-out common to both charts once the pointer is inside: the nearest point,
  // the lines, the row of the values-at-one-energy window.
  void readOut(float x, float y, bool onFractionChart);

  gui::DrawingSurface* picture1_ = nullptr;
  gui::DrawingSurface* picture2_ = nullptr;
  gui::LineShape* line1_ = nullptr;
  gui::LineShape* line2_ = nullptr;
  gui::LineShape* line3_ = nullptr;
  gui::LineShape* line4_ = nullptr;
  QPushButton* command1_ = nullptr;
};

}  // namespace quilbo::xsec_viewer
