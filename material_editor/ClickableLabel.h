#pragma once
#include <QLabel>

namespace quilbo::material_editor {

// A label that reports a click (the mouse button released over it).
class ClickableLabel : public QLabel {
  Q_OBJECT
 public:
  using QLabel::QLabel;

 signals:
  void clicked();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace quilbo::material_editor
