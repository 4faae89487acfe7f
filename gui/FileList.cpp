/*
 * Lists the files of one folder that match one pattern and reports the file chosen, including a
 * second click on the row already current. Each change of folder or pattern reads the list again
 * with no row current. readCount_ counts these reads, so a click whose handler reads the list
 * again can tell. selectPath highlights a file by full path without reporting it.
 */
#include "gui/FileList.h"

#include <QDir>
#include <QMouseEvent>
#include <QSignalBlocker>

namespace quilbo::gui {

FileList::FileList(QWidget* parent) : ChoiceList(parent) {
  connect(this, &ChoiceList::rowChosen, this,
          [this](int row) { emit fileSelected(item(row)->text()); });
}

void FileList::setPath(const QString& folder) {
  path_ = folder;
  refresh();
}

void FileList::setPattern(const QString& pattern) {
  pattern_ = pattern;
  refresh();
}

void FileList::refresh() {
  const QSignalBlocker block(this);
  ++readCount_;
  clear();
  // With no folder set the list stays empty.
  if (path_.isEmpty()) return;
  const QDir dir(path_);
  const QStringList names =
      dir.entryList(QStringList{pattern_}, QDir::Files | QDir::Hidden,
                    QDir::Name | QDir::IgnoreCase);
  addItems(names);
  setCurrentRow(-1);
}

void FileList::mousePressEvent(QMouseEvent* event) {
  const int before = currentRow();
  const int reads = readCount_;
  ChoiceList::mousePressEvent(event);
  if (readCount_ != reads) {
    // The click's handler read the list again (a refused file): the highlight is the row
    // it chose, not the row under the pointer that the press would select afterwards.
    const QSignalBlocker block(this);
    const int chosen = currentRow();
    clearSelection();
    if (chosen >= 0) setCurrentRow(chosen);
    return;
  }
  // A left click on the row that was already current reports it again, since the row did not
  // change and rowChosen stays silent.
  if (event->button() != Qt::LeftButton || before < 0 || currentRow() != before) return;
  const QListWidgetItem* hit = itemAt(event->position().toPoint());
  if (hit && row(hit) == before) emit fileSelected(hit->text());
}

void FileList::selectPath(const QString& filePath) {
  const QSignalBlocker block(this);
  const QString prefix = path_ + QLatin1Char('/');
  int row = -1;
  // The path must be the folder, a slash and a listed name, matched exactly with case; otherwise
  // no row is current.
  if (!path_.isEmpty() && filePath.startsWith(prefix)) {
    const QList<QListWidgetItem*> found =
        findItems(filePath.mid(prefix.size()), Qt::MatchFixedString | Qt::MatchCaseSensitive);
    if (!found.isEmpty()) row = this->row(found.first());
  }
  clearSelection();
  setCurrentRow(row);
}

QString FileList::fileName() const {
  const QListWidgetItem* it = currentItem();
  return it ? it->text() : QString();
}

}  // namespace quilbo::gui
