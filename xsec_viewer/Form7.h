#pragma once
#include <QImage>
#include <QWidget>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace quilbo::gui {
class DriveList;
class FileList;
class FolderList;
}  // namespace quilbo::gui

namespace quilbo::xsec_viewer {

// The bitmap save dialog: a drive, folder and file list above a name box; "OK" writes
// the enlarged view's picture as "<folder>/<name>.bmp". One class serves both viewers:
// the cross-section viewer's Form7 ("Image Save") and the attenuation viewer's Form9
// ("Image save"), each saving the picture its image source gives.
class Form7 : public QWidget {
  Q_OBJECT
 public:
  enum class Viewer { CrossSection, Attenuation };
  Form7(Viewer viewer, std::function<QImage()> imageSource, QWidget* parent = nullptr);

  // What the enlarged view does before showing the dialog: the file list's folder
  // becomes the folder list's folder and is re-read, the name box is emptied; then shown.
  void prepareAndShow();

  void Form7_Drive1_Change();
  void Form7_Dir1_Change();
  void Form7_File1_Click();
  void Form7_Command1_Click();  // "OK"
  void Form7_Command2_Click();  // "Cancel"

  gui::DriveList* drive1() const { return drive1_; }
  gui::FolderList* dir1() const { return dir1_; }
  gui::FileList* file1() const { return file1_; }
  QLineEdit* text1() const { return text1_; }

 private:
  std::function<QImage()> imageSource_;
  gui::DriveList* drive1_ = nullptr;
  gui::FolderList* dir1_ = nullptr;
  gui::FileList* file1_ = nullptr;
  QLineEdit* text1_ = nullptr;
};

}  // namespace quilbo::xsec_viewer
