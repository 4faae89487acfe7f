#pragma once
#include <QString>

#include "editor/ElementSlots.h"

namespace quilbo::viewer_windows {

// The state both viewers' Module1 share between their windows, over the viewer's own
// displayed material. Module1 derives from it, so the windows name it Module1::Material,
// Module1::SelectedDataPath and so on.
//
// A list click only chooses what the next "OK" reads (SelectedDataPath); the material the
// windows show, and everything made from it, changes with a successful "OK" alone.
template <class DisplayedMaterial>
class ViewerState {
 public:
  // The displayed material, read by every window.
  static inline DisplayedMaterial Material;
  // Relative path of the file last chosen in a main-window list: the element or material
  // folder, "/" and the file name; "" at start.
  static inline QString SelectedDataPath;
  // 0 while the enlarged view holds no material, 1 once it holds one.
  static inline int EnlargedViewUsed = 0;
  // The editor windows' slots (ElementCount, ElementFile, ElementAmount).
  static inline editor::ElementSlots ElementSlots;

 protected:
  // Back to the state at start (program end, and between tests).
  static void resetState() {
    Material = DisplayedMaterial();
    SelectedDataPath.clear();
    EnlargedViewUsed = 0;
    ElementSlots = editor::ElementSlots();
  }
};

}  // namespace quilbo::viewer_windows
