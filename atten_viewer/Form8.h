#pragma once
#include <QWidget>

class QLineEdit;

namespace quilbo::gui {
class DriveList;
class FileList;
class FolderList;
}  // namespace quilbo::gui

namespace quilbo::atten_viewer {

// The CSV dialog: a drive, folder and file list above a name box; "OK" reads the file
// named by SelectedDataPath into the displayed material again and writes its coefficient
// table as "<folder>/<name>.csv".
class Form8 : public QWidget {
  Q_OBJECT
 public:
  explicit Form8(QWidget* parent = nullptr);

  // What the values-at-one-energy window does to open it: the file list follows the
  // folder list and is re-read, the name box is emptied; then shown.
  void prepareAndShow();

  void Form8_Drive1_Change();
  void Form8_Dir1_Change();
  void Form8_File1_Click();
  void Form8_Command1_Click();  // "OK"
  void Form8_Command2_Click();  // "Cancel"

  gui::DriveList* drive1() const { return drive1_; }
  gui::FolderList* dir1() const { return dir1_; }
  gui::FileList* file1() const { return file1_; }
  QLineEdit* text1() const { return text1_; }

 private:
  gui::DriveList* drive1_ = nullptr;
  gui::FolderList* dir1_ = nullptr;
  gui::FileList* file1_ = nullptr;
  QLineEdit* text1_ = nullptr;
};

}  // namespace quilbo::atten_viewer
