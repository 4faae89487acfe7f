#pragma once
#include <QString>

#include "gui/ChoiceList.h"

namespace quilbo::gui {

// A file list: the names (with extension) of the files of one folder that match a
// pattern such as "*.ele", matched without regard to letter case and sorted by name.
// Selecting a row (a click or an arrow key) emits fileSelected, and so does a click on
// the row already selected; taking the focus selects nothing, and refreshing clears the
// selection without a signal.
class FileList : public ChoiceList {
  Q_OBJECT
 public:
  explicit FileList(QWidget* parent = nullptr);

  // The folder whose files are listed; setting it re-reads the list.
  void setPath(const QString& folder);
  QString path() const { return path_; }

  // The name pattern; setting it re-reads the list.
  void setPattern(const QString& pattern);
  QString pattern() const { return pattern_; }

  // Re-reads the folder; the selection is cleared.
  void refresh();

  // The selected file name, "" when none is selected.
  QString fileName() const;

  // Selects, without a signal, the row of the file at `filePath` ("<folder>/<name>") when
  // it lies in this list's folder and is listed; otherwise no row is selected.
  void selectPath(const QString& filePath);

 signals:
  void fileSelected(const QString& fileName);

 protected:
  // A click on the selected row is a click as well, though the selection stays.
  void mousePressEvent(QMouseEvent* event) override;

 private:
  QString path_;
  QString pattern_ = QStringLiteral("*.*");
  int readCount_ = 0;  // how often the folder was read
};

}  // namespace quilbo::gui
