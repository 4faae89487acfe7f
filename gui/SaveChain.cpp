/*
 * Builds the three lists of a save window on `parent`, which owns them, and sends their changes to
 * the window's callbacks. On request it passes each choice down: the drive to the folder list, the
 * folder to the file list, the picked file to the name box.
 */
#include "gui/SaveChain.h"

#include <QDir>
#include <QLineEdit>

#include "gui/DriveList.h"
#include "gui/FileList.h"
#include "gui/FolderList.h"

namespace quilbo::gui {

SaveChain::SaveChain(QWidget* parent, const QString& pattern, const Geometry& geometry) {
  drive1_ = new DriveList(parent);
  drive1_->setObjectName(QStringLiteral("Drive1"));
  drive1_->setGeometry(geometry.drive);
  dir1_ = new FolderList(parent);
  dir1_->setObjectName(QStringLiteral("Dir1"));
  dir1_->setGeometry(geometry.folder);
  file1_ = new FileList(parent);
  file1_->setObjectName(QStringLiteral("File1"));
  file1_->setPattern(pattern);
  file1_->setGeometry(geometry.file);
}

void SaveChain::connectHandlers(QObject* context, std::function<void()> driveChange,
                                std::function<void()> folderChange,
                                std::function<void()> fileClick) {
  // Each callback is moved into its lambda; the connection ends when `context` is destroyed.
  QObject::connect(drive1_, &DriveList::driveChanged, context,
                   [driveChange = std::move(driveChange)] { driveChange(); });
  QObject::connect(dir1_, &FolderList::pathChanged, context,
                   [folderChange = std::move(folderChange)] { folderChange(); });
  QObject::connect(file1_, &FileList::fileSelected, context,
                   [fileClick = std::move(fileClick)] { fileClick(); });
}

void SaveChain::startAtWorkingFolder() {
  dir1_->setPath(QDir::currentPath());
  // The drive list follows the folder just set, so the folder has to be set first.
  drive1_->showDriveOf(dir1_->path());
}

void SaveChain::followDrive() { dir1_->setPath(drive1_->drive()); }

void SaveChain::followFolder() { file1_->setPath(dir1_->path()); }

void SaveChain::takePickedName(QLineEdit* nameBox) {
  const QString name = file1_->fileName();
  // Drops the last four characters, so "data.csv" gives "data"; an empty pick leaves the box as it
  // is.
  if (!name.isEmpty()) nameBox->setText(name.left(name.size() - 4));
}

}  // namespace quilbo::gui
