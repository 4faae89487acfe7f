#pragma once
#include <QString>
#include <QWidget>

namespace quilbo::xsec_viewer {

// The graph window: the cross-section chart and the fraction chart of the displayed
// material, the four cursor lines and the button to the enlarged view.
//
// PLACEHOLDER: the functions below are what the other windows call; the graph window
// itself replaces this file.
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

  // The cursor lines' positions and visibility (k = 1 to 4), for the tests.
  float line1X() const;
  float line2Y() const;
  float line3X() const;
  bool lineVisible(int k) const;
};

}  // namespace quilbo::xsec_viewer
