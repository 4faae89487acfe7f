/*
 * Fills a combo box with the file-system roots and reports a root the user picks. showDriveOf
 * selects the root holding a path without reporting it.
 */
#include "gui/DriveList.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalBlocker>

namespace quilbo::gui {

DriveList::DriveList(QWidget* parent) : QComboBox(parent) {
  for (const QFileInfo& root : QDir::drives()) addItem(root.absoluteFilePath());
  // Only a user's choice emits; setting the index in code does not.
  connect(this, qOverload<int>(&QComboBox::activated), this,
          [this](int) { emit driveChanged(drive()); });
}

void DriveList::showDriveOf(const QString& path) {
  const QString absolute = QFileInfo(path).absoluteFilePath();
  int best = -1;
  int bestLength = -1;
  for (int i = 0; i < count(); ++i) {
    const QString root = itemText(i);
    // The longest root that prefixes the path wins, ignoring case.
    if (absolute.startsWith(root, Qt::CaseInsensitive) && root.size() > bestLength) {
      best = i;
      bestLength = root.size();
    }
  }
  const QSignalBlocker block(this);
  // With no matching root the current item stays.
  if (best >= 0) setCurrentIndex(best);
}

}  // namespace quilbo::gui
