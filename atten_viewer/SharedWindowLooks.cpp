/*
 * Builds the looks this viewer gives to the bitmap save dialog and the start notice shared by both
 * viewers: this viewer's object name, title and twip geometry for the dialog, and a name and size
 * for the notice.
 */
#include "atten_viewer/SharedWindowLooks.h"

#include "gui/WindowLook.h"
#include "viewer_windows/BitmapSaveDialog.h"

namespace quilbo::atten_viewer {

gui::SaveDialog::Look bitmapSaveLook() {
  // Starting from the shared look, every field not set here, such as the name label text, keeps
  // its shared value.
  gui::SaveDialog::Look look = viewer_windows::BitmapSaveDialog::sharedLook();
  look.objectName = QStringLiteral("Form9");
  look.title = QStringLiteral("Image save");
  look.widthTwips = 6030;
  look.heightTwips = 9255;
  look.headingRect = gui::twipsRect(600, 120, 4170, 465);
  look.lists = {gui::twipsRect(480, 720, 5055, 360), gui::twipsRect(480, 1080, 4935, 1980),
                gui::twipsRect(480, 3120, 5055, 3930)};
  look.nameLabelRect = gui::twipsRect(480, 7200, 5160, 345);
  look.nameBox = gui::twipsRect(480, 7695, 5055, 435);
  look.ok = gui::twipsRect(1440, 8400, 1095, 495);
  look.cancel = gui::twipsRect(3240, 8400, 1095, 495);
  look.tabDownwards = false;
  return look;
}

viewer_windows::StartNotice::Look startNoticeLook() {
  return {QStringLiteral("Form10"), 6885, 2355};
}

}  // namespace quilbo::atten_viewer
