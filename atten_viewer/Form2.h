#pragma once
#include <QString>
#include <QWidget>

class QLineEdit;
class QPushButton;

namespace quilbo::atten_viewer {

// The graph window: the coefficient chart (Picture1, log-log, the mass attenuation,
// energy-transfer and energy-absorption coefficients) and the ratio chart (Picture2, the
// energy-absorption over the energy-transfer coefficient) of the displayed material,
// the five cursor lines, the ratio box Text1 and the button to the enlarged view.
// Placeholder: the charts are drawn by the graph window's own work; the controls the
// other windows touch exist.
class Form2 : public QWidget {
  Q_OBJECT
 public:
  explicit Form2(QWidget* parent = nullptr);

  // Draws the coefficient chart (Picture1) from Module1::Material; hides the five cursor
  // lines.
  void DrawCoefficientChart();
  // Draws the ratio chart (Picture2) from Module1::Material.
  void DrawRatioChart();
  // Empties the ratio box Text1.
  void ClearRatioBox();
  // Command1 gets `caption` ("Enlarged View" or "Add to Enlarged View") and is enabled.
  void EnableCommand1(const QString& caption);
  // The look-ups' markers: Line1 and Line5 at chart x, Line2 (attenuation), Line4
  // (transfer) and Line3 (absorption) at their chart y; the five lines become visible.
  void PlaceCursorLines(double x, double yAttenuation, double yTransfer, double yAbsorption);
  // The ratio box's text.
  void SetRatioText(const QString& text);

  // The mouse read-outs, with the pointer's position in the chart's own scale.
  void Form2_Picture1_MouseMove(float x, float y);
  void Form2_Picture2_MouseMove(float x, float y);
  // The button: adds the material to the enlarged view, then disables itself.
  void Form2_Command1_Click();

  QLineEdit* text1() const { return text1_; }
  QPushButton* command1() const { return command1_; }

 private:
  QLineEdit* text1_ = nullptr;
  QPushButton* command1_ = nullptr;
};

}  // namespace quilbo::atten_viewer
