#pragma once
#include <utility>

namespace quilbo::gui {

// A program's windows are made on first use and kept for the whole run: the window in
// `slot`, made by `make()` (or default-constructed) when there is none yet.
template <class Window>
Window* windowIn(Window*& slot) {
  if (!slot) slot = new Window();
  return slot;
}

template <class Window, class Make>
Window* windowIn(Window*& slot, Make&& make) {
  if (!slot) slot = std::forward<Make>(make)();
  return slot;
}

// Deletes the window in `slot` and empties the slot.
template <class Window>
void destroyWindow(Window*& slot) {
  delete slot;
  slot = nullptr;
}

// Deletes the windows in the slots `windows` in the order given and empties each slot. A program's
// windows go in one order, the one its Module1 names: the windows that refer to others
// first, the main window, which the others hold, last.
template <class... Window>
void destroyWindows(Window*&... windows) {
  (destroyWindow(windows), ...);
}

}  // namespace quilbo::gui
