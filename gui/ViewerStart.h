#pragma once
#include <functional>
#include <vector>

class QWidget;

namespace quilbo::gui {

// How a viewer starts: its main window, the main window's own start-up steps, the steps on
// the hidden windows, and the windows that "OK" shows.
struct ViewerStart {
  QWidget* mainWindow = nullptr;
  // The start check, the caption, the boxes and the lists; false after the failure path.
  std::function<bool()> loadMainWindow;
  // The hidden windows' start-up state; false after the failure path.
  std::function<bool()> prepareHiddenWindows;
  // The windows the first "OK" shows, made ready to show once the main window is on screen.
  std::function<std::vector<QWidget*>()> windowsOkShows;
};

// The start sequence of both viewers: the main window's own steps, the main window shown,
// and once it is on screen the hidden windows prepared and the windows of the first "OK"
// made ready, so that neither the first window nor the first answer waits for them. False
// when the main window's own steps fail (the start notice is then on screen instead).
bool startViewer(const ViewerStart& start);

}  // namespace quilbo::gui
