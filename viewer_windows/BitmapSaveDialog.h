#pragma once
#include <QImage>
#include <functional>

#include "gui/SaveDialog.h"

namespace quilbo::viewer_windows {

// The bitmap save dialog: a drive, folder and file list above a name box; "OK" writes
// the enlarged view's picture as "<folder>/<name>.bmp". One class serves both viewers,
// each handing in its look (name, caption, size and places, over sharedLook()) and
// saving the picture its image source gives; the messages are the same in both. The
// handlers keep the names the first viewer gave them. The enlarged view opens it with
// prepareAndShow().
class BitmapSaveDialog : public gui::SaveDialog {
  Q_OBJECT
 public:
  // What the dialog shows in every viewer: the heading, the name label, the pattern; the
  // viewer adds its name, caption, size and places.
  static gui::SaveDialog::Look sharedLook();

  BitmapSaveDialog(const gui::SaveDialog::Look& look, std::function<QImage()> imageSource,
                   QWidget* parent = nullptr);

  void Form7_Drive1_Change();
  void Form7_Dir1_Change();
  void Form7_File1_Click();
  void Form7_Command1_Click();  // "OK"
  void Form7_Command2_Click();  // "Cancel"

 private:
  std::function<QImage()> imageSource_;
};

}  // namespace quilbo::viewer_windows
