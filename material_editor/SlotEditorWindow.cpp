/*
 * Runs the behaviour of a slot editor window over controls a derived window creates. Input goes in
 * steps: the header step checks the name, density and element count and shows that many rows.
 * Clicking a row number puts the list's selected element into the row and asks for its amount. The
 * save button refuses decimal commas and runs the supplied action. Entries are written into the
 * shared ElementSlots as they are taken, so the builder reads them there, and an event filter
 * drives the Enter chain and the clicks on row boxes.
 */
#include "material_editor/SlotEditorWindow.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

#include "material_editor/ClickableLabel.h"
#include "gui/FileList.h"
#include "gui/ModalBoxes.h"
#include "gui/TypedNumber.h"

namespace quilbo::material_editor {
namespace {

void warn(const QString& text) {
  gui::modalBoxes().message(text, gui::ModalBoxes::Icon::Exclamation, gui::ModalBoxes::Buttons::Ok);
}

}  // namespace

// The behaviour is copied, but the element slots are held by reference and must outlive the
// window; Qt::Window makes it a top-level window even with a parent.
SlotEditorWindow::SlotEditorWindow(const SlotEditorBehaviour& behaviour, editor::ElementSlots& elementSlots,
                                   QWidget* parent)
    : QWidget(parent, Qt::Window), behaviour_(behaviour), slots_(elementSlots) {}

void SlotEditorWindow::connectControls() {
  for (int k = 1; k <= behaviour_.rowCount; ++k) {
    // k is captured by value, so each number label reports its own row.
    connect(rows_[k].number, &ClickableLabel::clicked, this, [this, k] { slotClick(k); });
    rows_[k].element->installEventFilter(this);
    rows_[k].amount->installEventFilter(this);
  }
  // The filter on these four boxes turns Enter into a move along the chain.
  for (QLineEdit* box : {Text13, Text14, Text2, Text1}) box->installEventFilter(this);
  // The Enter chain ends on a button; Enter there presses it.
  for (QPushButton* button : {Command1, Command2, Command3}) button->setAutoDefault(true);
  connect(Command3, &QPushButton::clicked, this, [this] { headerStep(); });
  connect(Command2, &QPushButton::clicked, this, [this] { cancel(); });
  connect(Command1, &QPushButton::clicked, this, [this] { save(); });
}

void SlotEditorWindow::setElementFolder(const QString& folder) { File1->setPath(folder); }

void SlotEditorWindow::load() {
  Text1->clear();
  if (behaviour_.elementListHiddenAtLoad) File1->hide();
}

void SlotEditorWindow::newMaterialReset() {
  Text1->clear();
  Text2->clear();
  for (int k = 1; k <= behaviour_.rowCount; ++k) {
    rows_[k].element->clear();
    rows_[k].amount->clear();
  }
  Text13->setText(behaviour_.namePreset);
  // The same preset that headerStep puts back after a non-positive density.
  Text14->setText(QStringLiteral("9.999"));
  hideSlotControls();
  File1->show();
  Command1->setEnabled(false);
  slots_.emptyEntries();
}

void SlotEditorWindow::hideSlotControls() {
  for (int k = 1; k <= behaviour_.rowCount; ++k) {
    rows_[k].number->hide();
    rows_[k].element->hide();
    rows_[k].amount->hide();
  }
}

int SlotEditorWindow::category() const {
  if (Option1->isChecked()) return 1;
  if (Option2->isChecked()) return 2;
  // Any state in which neither of the first two options is checked counts as 3.
  return 3;
}

void SlotEditorWindow::headerStep() {
  if (Text13->text().isEmpty()) {
    warn(behaviour_.emptyNameMessage);
    Text13->setText(behaviour_.namePreset);
    return;
  }
  // If no number can be read, the step stops here without a warning of its own; a number must also
  // be above 0.
  const std::optional<double> density = gui::readTypedNumber(Text14->text());
  if (!density) return;
  if (*density <= 0) {
    warn(behaviour_.densityMessage);
    Text14->setText(QStringLiteral("9.999"));
    return;
  }
  const std::optional<double> count = gui::readTypedNumber(Text2->text());
  if (!count) return;
  // The count is kept before it is tested.
  slots_.elementCount = *count;
  if (slots_.elementCount <= 0 || slots_.elementCount > behaviour_.rowCount) {
    warn(behaviour_.countMessage);
    return;
  }
  // Shows rows 1 to the count; e.g. a count of 4 shows rows 1 to 4 and leaves the others as they
  // are.
  for (int k = 1; k <= behaviour_.rowCount; ++k) {
    if (k > slots_.elementCount) break;
    rows_[k].number->show();
    rows_[k].element->show();
    rows_[k].amount->show();
  }
  Command1->setEnabled(true);
  // The user picks the first element next.
  File1->setFocus();
}

void SlotEditorWindow::slotClick(int row) {
  const QString selected = File1->fileName();
  if (selected.isEmpty()) {
    warn(behaviour_.noElementMessage);
    return;
  }
  // The slot takes the box's text, so it holds exactly what the row shows.
  rows_[row].element->setText(selected);
  slots_.elementFile[row] = rows_[row].element->text().toStdString();
  askAmount(row);
}

void SlotEditorWindow::amountBoxClick(int row) { askAmount(row); }

void SlotEditorWindow::askAmount(int row) {
  // The input box is preset with the row's current amount, and its answer replaces the box text
  // before it is read.
  const QString answer = gui::modalBoxes().input(behaviour_.amountPrompt, rows_[row].amount->text());
  rows_[row].amount->setText(answer);
  const std::optional<double> typed = gui::readTypedNumber(rows_[row].amount->text());
  if (!typed) return;
  const double amount = *typed;
  // Written as !(amount > 0), so a NaN is refused as well as zero and negatives.
  if (behaviour_.refuseNonPositiveAmount && !(amount > 0)) {
    warn(behaviour_.incorrectAmountMessage);
    return;
  }
  // Only an amount that passes the checks reaches the slots; a refused one stays in the box only.
  slots_.elementAmount[row] = amount;
}

// Enter moves from name to density to count to the header OK button, and from the file name to the
// save button.
bool SlotEditorWindow::enterChain(QLineEdit* box) {
  if (box == Text13) {
    Text14->setFocus();
  } else if (box == Text14) {
    Text2->setFocus();
  } else if (box == Text2) {
    Command3->setFocus();
  } else if (box == Text1) {
    if (behaviour_.emptyFileNameStopsEnter && Text1->text().isEmpty()) {
      warn(behaviour_.emptyFileNameMessage);
      return true;
    }
    // A disabled save button cannot take the focus; it then stays in the box.
    if (Command1->isEnabled()) Command1->setFocus();
  } else {
    // Other boxes, such as the row boxes, leave Enter to their default handling.
    return false;
  }
  return true;
}

void SlotEditorWindow::cancel() {
  hideSlotControls();
  hide();
  if (mainWindow_) mainWindow_->show();
}

void SlotEditorWindow::save() {
  // The builders read the density and count boxes as they are now, and the amounts the
  // rows took: a box changed to a decimal comma since is refused before anything is built.
  if (gui::refuseDecimalComma(Text14->text()) || gui::refuseDecimalComma(Text2->text())) return;
  // Only rows up to the element count are checked, and never beyond the window's row count.
  for (int k = 1; k <= behaviour_.rowCount && k <= slots_.elementCount; ++k) {
    if (gui::refuseDecimalComma(rows_[k].amount->text())) return;
  }
  if (saveAction_) saveAction_();
}

bool SlotEditorWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      if (auto* box = qobject_cast<QLineEdit*>(watched); box && enterChain(box)) return true;
    }
    // Other keys, and Enter outside the chain, go on to the box.
    return false;
  }
  if (event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    // A click on an amount box always asks for the amount; a click on an element box counts as a
    // row click only where the behaviour says so.
    for (int k = 1; k <= behaviour_.rowCount; ++k) {
      if (watched == rows_[k].amount) {
        amountBoxClick(k);
        break;
      }
      if (watched == rows_[k].element && behaviour_.elementBoxClickIsSlotClick) {
        slotClick(k);
        break;
      }
    }
  }
  return QWidget::eventFilter(watched, event);
}

void SlotEditorWindow::closeEvent(QCloseEvent* event) {
  // Closed through its frame: the main window is hidden, so this acts as "Cancel".
  event->ignore();
  cancel();
}

}  // namespace quilbo::material_editor
