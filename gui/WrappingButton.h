#pragma once
#include <QPushButton>

namespace quilbo::gui {

// A command button whose caption wraps onto further lines when it is wider than the
// button. With the focus it acts on Enter as on a click, like the buttons of makeButton.
class WrappingButton : public QPushButton {
  Q_OBJECT
 public:
  using QPushButton::QPushButton;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace quilbo::gui
