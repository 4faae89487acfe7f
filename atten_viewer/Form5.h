#pragma once
#include <QWidget>

namespace quilbo::atten_viewer {

// The equal-interval window: a table of the displayed material on an equal energy grid,
// by log-log linear interpolation or by the spline worker, saved as CSV. Placeholder:
// the window is the equal-interval table's own work.
class Form5 : public QWidget {
  Q_OBJECT
 public:
  explicit Form5(QWidget* parent = nullptr);

  // What the values-at-one-energy window does to open it: caption, preset boxes, lists,
  // buttons disabled, linear interpolation chosen; then shown.
  void prepareAndShow(const QString& caption);
};

}  // namespace quilbo::atten_viewer
