#pragma once
#include <functional>

class QWidget;

namespace quilbo::gui {

// Whether a window brought forward takes the input focus or leaves it where it is.
enum class Focus { Take, Keep };

// Shows `window` and puts it in front of the program's other windows, with or without a
// window manager; with Focus::Take it also gets the input focus. Several in a row end with
// the last one on top. Keeping the focus spares a redraw of every list of the windows
// involved (item views repaint whole on each change of the active window), which is what
// the charts' "OK" relies on to answer quickly.
void bringForward(QWidget* window, Focus focus = Focus::Take);

// Tests follow which windows came forward, in order; nullptr stops it.
void setBringForwardObserver(std::function<void(QWidget*)> observer);

}  // namespace quilbo::gui
