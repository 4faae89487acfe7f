/*
 * Keeps a list widget showing the chain of folders from the file system root down to one folder,
 * then that folder's subfolders, each row holding its absolute folder in Qt::UserRole. setPath
 * checks and cleans the folder, stores it and calls fill to rebuild every row. Activating or
 * double-clicking a row queues a setPath to that row's folder, so user navigation and calls from
 * code take the same route to pathChanged.
 */
#include "gui/FolderList.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalBlocker>

namespace quilbo::gui {

FolderList::FolderList(QWidget* parent) : QListWidget(parent) {
  setSelectionMode(QAbstractItemView::SingleSelection);
  // The folder opens once the view has finished with the event: opening re-fills the list.
  const auto open = [this](QListWidgetItem* item) {
    if (!item) return;
    const QString folder = item->data(Qt::UserRole).toString();
    // Queued because setPath clears the list, which would delete `item` while the view is still
    // handling the signal that carried it.
    QMetaObject::invokeMethod(this, [this, folder] { setPath(folder); }, Qt::QueuedConnection);
  };
  connect(this, &QListWidget::itemActivated, this, open);
  connect(this, &QListWidget::itemDoubleClicked, this, open);
}

bool FolderList::setPath(const QString& folder) {
  const QFileInfo info(folder);
  // A missing, empty or unreadable folder returns before any state changes, so path_ and the rows
  // stay as they were.
  if (folder.isEmpty() || !info.isDir() || !info.isReadable() || !QDir(folder).isReadable()) {
    return false;
  }
  const QString clean = QDir::cleanPath(info.absoluteFilePath());
  // Opening the current folder again still re-reads its rows but emits no pathChanged.
  const bool changed = clean != path_;
  path_ = clean;
  fill();
  if (changed) emit pathChanged(path_);
  return true;
}

void FolderList::fill() {
  // Blocked so that clearing and refilling fire no selection or current-row signals.
  const QSignalBlocker block(this);
  clear();
  // The folders from the root down to the current one.
  QStringList chain;
  QDir dir(path_);
  chain.prepend(dir.absolutePath());
  while (dir.cdUp()) chain.prepend(dir.absolutePath());
  int depth = 0;
  for (const QString& p : chain) {
    // The root row shows its whole path, since its fileName part is empty.
    const QString name = QDir(p).isRoot() ? p : QFileInfo(p).fileName();
    auto* item = new QListWidgetItem(QString(depth * 2, QLatin1Char(' ')) + name, this);
    item->setData(Qt::UserRole, p);
    ++depth;
  }
  // The last chain row is the current folder; its subfolders follow one step deeper, sorted by
  // name regardless of case.
  const int currentRow = count() - 1;
  const QStringList subs = QDir(path_).entryList(QDir::Dirs | QDir::NoDotAndDotDot,
                                                 QDir::Name | QDir::IgnoreCase);
  for (const QString& s : subs) {
    auto* item = new QListWidgetItem(QString(depth * 2, QLatin1Char(' ')) + s, this);
    item->setData(Qt::UserRole, QDir(path_).absoluteFilePath(s));
  }
  setCurrentRow(currentRow);
}

}  // namespace quilbo::gui
