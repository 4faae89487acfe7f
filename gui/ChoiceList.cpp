#include "gui/ChoiceList.h"

#include <QSignalBlocker>

namespace quilbo::gui {

ChoiceList::ChoiceList(QWidget* parent) : QListWidget(parent) {
  setSelectionMode(QAbstractItemView::SingleSelection);
  connect(this, &QListWidget::currentRowChanged, this, [this](int row) {
    if (row >= 0) emit rowChosen(row);
  });
}

void ChoiceList::focusInEvent(QFocusEvent* event) {
  const bool hadCurrent = currentIndex().isValid();
  const QSignalBlocker block(this);
  QListWidget::focusInEvent(event);
  // The row the view made current on its own goes again, unreported; the next key that
  // moves the selection then starts from the first row, as a click starts from its own.
  if (!hadCurrent && currentIndex().isValid()) setCurrentRow(-1);
}

}  // namespace quilbo::gui
