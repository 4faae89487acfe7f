#pragma once
#include <QObject>
#include <QRect>
#include <QString>
#include <functional>

class QLineEdit;
class QWidget;

namespace quilbo::gui {

class DriveList;
class FileList;
class FolderList;

// The drive, folder and file lists of a save window, one above the other: choosing a
// drive opens it in the folder list, the folder list's folder is listed in the file list,
// and picking a file puts its name without the extension into the name box.
class SaveChain {
 public:
  struct Geometry {
    QRect drive;
    QRect folder;
    QRect file;
  };

  // Makes Drive1, Dir1 and File1 (listing `pattern`, such as "*.csv") on `parent`.
  SaveChain(QWidget* parent, const QString& pattern, const Geometry& geometry);

  // Connects the lists' changes to the window's handlers.
  void connectHandlers(QObject* context, std::function<void()> driveChange,
                       std::function<void()> folderChange, std::function<void()> fileClick);

  // The lists start at the working folder's drive and folder.
  void startAtWorkingFolder();

  // A drive that cannot be read leaves the folder list where it was.
  void followDrive();
  // The file list lists the folder list's folder, read again.
  void followFolder();
  // The picked file's name without its three-letter extension goes into `nameBox`.
  void takePickedName(QLineEdit* nameBox);

  DriveList* drive1() const { return drive1_; }
  FolderList* dir1() const { return dir1_; }
  FileList* file1() const { return file1_; }

 private:
  DriveList* drive1_ = nullptr;
  FolderList* dir1_ = nullptr;
  FileList* file1_ = nullptr;
};

}  // namespace quilbo::gui
