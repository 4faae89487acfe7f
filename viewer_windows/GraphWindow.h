#pragma once
#include <QRect>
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
// differs between the viewers (sizes, scales, the button's place) the viewer hands in as
// its Look; the charts' drawing and the mouse read-outs are the viewer's own.
class GraphWindow : public QWidget {
  Q_OBJECT
 public:
  // A chart's user scale: the x at its left edge and the y at its top edge, its width and
  // its height (negative: y grows upwards).
  struct Scale {
    double left = 0, top = 0, width = 0, height = 0;
  };
  // What differs between the viewers' graph windows; places in pixels (gui::twipsRect).
  struct Look {
    int clientWidthTwips = 0;  // the height is the same in both
    int leftTwips = 0;         // from the screen's left edge
    QRect picture1;
    Scale picture1Scale;
    QRect picture2;
    Scale picture2Scale;
    QRect command1;  // on the window, or on the main chart when command1OnChart
    double command1Points = 0;
    // Command1 stands inside the main chart rather than on the window over its lower edge.
    bool command1OnChart = false;
  };

  // The design sizes (points) of the chart texts: the main chart's, the raised exponents
  // of its powers of ten, the second chart's.
  static constexpr double kMainChartPoints = 16.0;
  static constexpr double kExponentPoints = 10.0;
  static constexpr double kSecondChartPoints = 15.75;

  // `addToEnlargedView` is what the button does before disabling itself.
  GraphWindow(const Look& look, std::function<void()> addToEnlargedView,
              QWidget* parent = nullptr);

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
