#include "WindowFront.h"

#include <QWidget>

namespace quilbo::gui {
namespace {
std::function<void(QWidget*)>& observer() {
  static std::function<void(QWidget*)> f;
  return f;
}
}  // namespace

void bringForward(QWidget* window) {
  window->show();
  // A window already shown stays where it is in the stacking order unless raised; the
  // activation asks a window manager to bring it forward as well.
  window->raise();
  window->activateWindow();
  if (observer()) observer()(window);
}

void setBringForwardObserver(std::function<void(QWidget*)> f) { observer() = std::move(f); }

}  // namespace quilbo::gui
