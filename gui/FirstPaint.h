#pragma once
#include <functional>

class QWidget;

namespace quilbo::gui {

// Runs `step` once, from the event loop, as soon as the loop is idle after `window` has
// been painted for the first time: work that can wait until the first window is on
// screen. Nothing runs when the window is never painted (or is deleted first).
void afterFirstPaint(QWidget* window, std::function<void()> step);

// Makes the window ready to show while it stays hidden: its native window, its controls
// painted once (their fonts loaded) and its backing store made at full size, so that its
// first show has only to paint and flush.
void createHidden(QWidget* window);

}  // namespace quilbo::gui
