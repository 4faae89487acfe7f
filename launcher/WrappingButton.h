#pragma once
#include <QPushButton>

namespace quilbo::launcher {

// A command button whose caption wraps onto further lines when it is wider than the
// button.
class WrappingButton : public QPushButton {
  Q_OBJECT
 public:
  using QPushButton::QPushButton;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace quilbo::launcher
