#pragma once
#include <QComboBox>
#include <QString>

namespace quilbo::gui {

// A drive list: the roots of the file systems. Choosing one emits driveChanged.
class DriveList : public QComboBox {
  Q_OBJECT
 public:
  explicit DriveList(QWidget* parent = nullptr);

  QString drive() const { return currentText(); }
  // Shows the root that holds `path`, without a signal.
  void showDriveOf(const QString& path);

 signals:
  void driveChanged(const QString& drive);
};

}  // namespace quilbo::gui
