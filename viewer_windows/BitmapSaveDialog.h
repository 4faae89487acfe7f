#pragma once
#include <QImage>
#include <functional>

#include "gui/SaveDialog.h"

namespace quilbo::viewer_windows {

// The bitmap save dialog: a drive, folder and file list above a name box; "OK" writes
// the enlarged view's picture as "<folder>/<name>.bmp". One class serves both viewers:
// the cross-section viewer's Form7 ("Image Save") and the attenuation viewer's Form9
// ("Image save"), each saving the picture its image source gives; the handlers keep the
// cross-section viewer's names. The enlarged view opens it with prepareAndShow().
class BitmapSaveDialog : public gui::SaveDialog {
  Q_OBJECT
 public:
  enum class Viewer { CrossSection, Attenuation };
  BitmapSaveDialog(Viewer viewer, std::function<QImage()> imageSource,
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
