#pragma once
#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

class QPushButton;

namespace quilbo::gui {
class DrawingSurface;
class LineShape;
}  // namespace quilbo::gui

namespace quilbo::viewer_windows {

// The skeleton of both viewers' graph window (Form2): the main chart (Picture1) above the
// second chart (Picture2), white on navy, the cursor lines the viewer's Form2 adds, and
// the button (Command1) that adds the displayed material to the enlarged view. What
// differs between the viewers (sizes, scales, the button's place) is chosen by Viewer;
// the charts' drawing and the mouse read-outs are the viewer's own.
class GraphWindow : public QWidget {
  Q_OBJECT
 public:
  enum class Viewer { CrossSection, Attenuation };
  // The design sizes (points) of the chart texts: the main chart's, the raised exponents
  // of its powers of ten, the second chart's.
  static constexpr double kMainChartPoints = 16.0;
  static constexpr double kExponentPoints = 10.0;
  static constexpr double kSecondChartPoints = 15.75;

  // `addToEnlargedView` is what the button does before disabling itself.
  GraphWindow(Viewer viewer, std::function<void()> addToEnlargedView, QWidget* parent = nullptr);

  // Hides every cursor line.
  void HideCursorLines();
  // Command1 gets `caption` ("Enlarged View" or "Add to Enlarged View") and is enabled.
  void EnableCommand1(const QString& caption);

  // The mouse read-outs, with the pointer's position in the chart's own scale.
  virtual void Form2_Picture1_MouseMove(float x, float y) = 0;
  virtual void Form2_Picture2_MouseMove(float x, float y) = 0;
  // The button: adds the material to the enlarged view, then disables itself.
  void Form2_Command1_Click();

  gui::DrawingSurface* picture1() const { return picture1_; }
  gui::DrawingSurface* picture2() const { return picture2_; }
  QPushButton* command1() const { return command1_; }
  gui::LineShape* line(int k) const;  // Line1, Line2, ... in the order added; else null
  bool lineVisible(int k) const;

 protected:
  // Adds the next cursor line (Line1 first) on `chart` in `colour`, hidden.
  gui::LineShape* addCursorLine(gui::DrawingSurface* chart, const QColor& colour, float x1,
                                float y1, float x2, float y2);

 private:
  gui::DrawingSurface* picture1_ = nullptr;
  gui::DrawingSurface* picture2_ = nullptr;
  QPushButton* command1_ = nullptr;
  std::vector<gui::LineShape*> lines_;
  std::function<void()> addToEnlargedView_;
};

}  // namespace quilbo::viewer_windows
