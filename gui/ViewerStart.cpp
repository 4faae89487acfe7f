/*
 * Runs a viewer's start steps and leaves the hidden windows until the main window's first paint.
 */
#include "gui/ViewerStart.h"

#include <QWidget>

#include "gui/FirstPaint.h"

namespace quilbo::gui {

bool startViewer(const ViewerStart& start) {
  if (!start.loadMainWindow()) return false;
  start.mainWindow->show();
  afterFirstPaint(start.mainWindow, [prepare = start.prepareHiddenWindows, windows = start.windowsOkShows] {
    // A failed prepare creates no window.
    if (!prepare()) return;
    for (QWidget* window : windows()) createHidden(window);
  });
  return true;
}

}  // namespace quilbo::gui
