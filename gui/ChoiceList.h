#pragma once
#include <QListWidget>

namespace quilbo::gui {

// A list of rows from which the user chooses one at a time: a click on a row, or a key
// that moves the selection, reports the row it reaches through rowChosen; so does the
// program selecting a row as the user would. Taking the focus chooses nothing, however
// it comes (the Tab key, the window becoming active, a window manager handing it over): a
// list view with no current row would make its first row current and report it.
class ChoiceList : public QListWidget {
  Q_OBJECT
 public:
  explicit ChoiceList(QWidget* parent = nullptr);

 signals:
  void rowChosen(int row);

 protected:
  void focusInEvent(QFocusEvent* event) override;
};

}  // namespace quilbo::gui
