/*
 * Copies the shared bitmap save look and sets this viewer's name, title, size, rectangles and tab
 * direction. The numbers match Form7's cross-section layout, for example the 5940 by 9345 size.
 */
#include "xsec_viewer/SharedWindowLooks.h"

#include "gui/WindowLook.h"
#include "viewer_windows/BitmapSaveDialog.h"

namespace quilbo::xsec_viewer {

gui::SaveDialog::Look bitmapSaveLook() {
  gui::SaveDialog::Look look = viewer_windows::BitmapSaveDialog::sharedLook();
  look.objectName = QStringLiteral("Form7");
  look.title = QStringLiteral("Image Save");
  look.widthTwips = 5940;
  look.heightTwips = 9345;
  look.headingRect = gui::twipsRect(840, 240, 3210, 345);
  look.lists = {gui::twipsRect(360, 720, 5295, 360), gui::twipsRect(360, 1080, 5175, 1980),
                gui::twipsRect(360, 3120, 5175, 3930)};
  look.nameLabelRect = gui::twipsRect(360, 7320, 5160, 345);
  look.nameBox = gui::twipsRect(360, 7920, 5175, 330);
  look.ok = gui::twipsRect(1560, 8520, 1095, 495);
  look.cancel = gui::twipsRect(3360, 8520, 1095, 495);
  // As in Form7's cross-section layout, tabbing runs from the lists down to the buttons.
  look.tabDownwards = true;
  return look;
}

viewer_windows::StartNotice::Look startNoticeLook() {
  // Only the object name and two sizes differ from the start notice's other settings.
  return {QStringLiteral("Form9"), 6450, 2265};
}

}  // namespace quilbo::xsec_viewer
