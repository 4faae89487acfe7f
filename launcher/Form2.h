#pragma once
#include <QWidget>

namespace quilbo::launcher {

// The references window: a borderless white window naming the published tables the
// element data come from.
class Form2 : public QWidget {
  Q_OBJECT
 public:
  Form2();

  // "Close": hides the window.
  void Form2_Command3_Click();
};

}  // namespace quilbo::launcher
