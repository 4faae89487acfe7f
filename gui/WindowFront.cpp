#include "gui/WindowFront.h"

#include <QWidget>

namespace quilbo::gui {
namespace {
std::function<void(QWidget*)>& observer() {
  static std::function<void(QWidget*)> f;
  return f;
}
}  // namespace

void bringForward(QWidget* window, Focus focus) {
  window->show();
  // A window already shown stays where it is in the stacking order unless raised (a
  // window manager honours the raise of a window of the program that has the focus).
  window->raise();
  if (focus == Focus::Take) window->activateWindow();
  if (observer()) observer()(window);
}

void setBringForwardObserver(std::function<void(QWidget*)> f) { observer() = std::move(f); }

}  // namespace quilbo::gui
