#pragma once
#include <QListWidget>
#include <QString>

namespace quilbo::gui {

// A folder list: the current folder with the folders above it and the folders inside it,
// one per row, indented by depth. Double-clicking (or Enter on) a row opens that folder;
// every change of the folder, by the user or by setPath, emits pathChanged.
class FolderList : public QListWidget {
  Q_OBJECT
 public:
  explicit FolderList(QWidget* parent = nullptr);

  // Opens `folder` (made absolute); false, with nothing changed, when it cannot be read.
  bool setPath(const QString& folder);
  QString path() const { return path_; }

 signals:
  void pathChanged(const QString& path);

 private:
  void fill();

  QString path_;
};

}  // namespace quilbo::gui
