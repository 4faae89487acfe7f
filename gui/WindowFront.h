#pragma once
#include <functional>

class QWidget;

namespace quilbo::gui {

// Shows `window`, puts it in front of the program's other windows and gives it the input
// focus: a window the user has just asked for comes forward, with or without a window
// manager. Several in a row end with the last one on top.
void bringForward(QWidget* window);

// Tests follow which windows came forward, in order; nullptr stops it.
void setBringForwardObserver(std::function<void(QWidget*)> observer);

}  // namespace quilbo::gui
