#pragma once
#include <QList>
#include <QWidget>

#include "gui/WindowFront.h"

namespace quilbo::test {

// Records, for its lifetime, the windows brought forward, in order.
class ForwardLog {
 public:
  ForwardLog() {
    gui::setBringForwardObserver([this](QWidget* w) { windows_ << w; });
  }
  ~ForwardLog() { gui::setBringForwardObserver(nullptr); }
  ForwardLog(const ForwardLog&) = delete;
  ForwardLog& operator=(const ForwardLog&) = delete;

  const QList<const QWidget*>& windows() const { return windows_; }
  void clear() { windows_.clear(); }

 private:
  QList<const QWidget*> windows_;
};

}  // namespace quilbo::test
