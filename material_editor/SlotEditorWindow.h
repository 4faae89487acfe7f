#pragma once
#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>

#include "material_editor/SlotEditorBehaviour.h"
#include "editor/ElementSlots.h"

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace quilbo::gui {
class FileList;
}

namespace quilbo::material_editor {

class ClickableLabel;

// A window in which a new material is described by element slots: the header step
// (name, density, count), a row per slot with its number, element and amount, the
// file name, the category, and a save button whose action a builder supplies. The
// entries go into the viewer's ElementSlots. Derived windows lay out the controls and
// name the handlers.
class SlotEditorWindow : public QWidget {
  Q_OBJECT
 public:
  SlotEditorWindow(const SlotEditorBehaviour& behaviour, editor::ElementSlots& elementSlots,
                   QWidget* parent = nullptr);

  // The window shown again by "Cancel" (the viewer's main window).
  void setMainWindow(QWidget* window) { mainWindow_ = window; }
  // The action of the save button.
  void setSaveAction(std::function<void()> action) { saveAction_ = std::move(action); }

  // Points the element list at a folder (relative to the working folder).
  void setElementFolder(const QString& folder);

  // The state for a new material: boxes emptied, name and density preset, rows hidden,
  // element list shown, save button disabled, slot entries 1 to 15 emptied. Category,
  // list selection and count stay.
  void newMaterialReset();

  // Hides every slot row (number labels, element boxes, amount boxes).
  void hideSlotControls();

  // The category chosen: 1 "Human tissues", 2 "Phantom substances", 3 "Others".
  int category() const;

  int rowCount() const { return behaviour_.rowCount; }
  ClickableLabel* numberLabel(int row) const { return rows_[row].number; }
  QLineEdit* elementBox(int row) const { return rows_[row].element; }
  QLineEdit* amountBox(int row) const { return rows_[row].amount; }

  QLineEdit* nameBox() const { return Text13; }
  QLineEdit* densityBox() const { return Text14; }
  QLineEdit* countBox() const { return Text2; }
  QLineEdit* fileNameBox() const { return Text1; }
  QPushButton* saveButton() const { return Command1; }
  gui::FileList* elementList() const { return File1; }

  editor::ElementSlots& elementSlots() { return slots_; }

 protected:
  // The behaviours the handlers of the derived windows run.
  void load();
  void headerStep();
  void slotClick(int row);
  void amountBoxClick(int row);
  void cancel();
  void save();
  // Enter in one of the four boxes of the chain; true when the key was taken.
  bool enterChain(QLineEdit* box);

  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

  // Once every control exists: clicks, the Enter chain and the buttons are connected.
  void connectControls();

  struct Row {
    ClickableLabel* number = nullptr;
    QLineEdit* element = nullptr;
    QLineEdit* amount = nullptr;
  };

  // Controls every slot editor has; the derived window creates them.
  QLineEdit* Text13 = nullptr;  // material name
  QLineEdit* Text14 = nullptr;  // density
  QLineEdit* Text2 = nullptr;   // number of elements
  QLineEdit* Text1 = nullptr;   // file name
  QPushButton* Command1 = nullptr;  // save
  QPushButton* Command2 = nullptr;  // cancel
  QPushButton* Command3 = nullptr;  // header OK
  gui::FileList* File1 = nullptr;
  QRadioButton* Option1 = nullptr;
  QRadioButton* Option2 = nullptr;
  QRadioButton* Option3 = nullptr;
  std::array<Row, editor::kMaxSlots + 1> rows_{};  // 1-based

 private:
  void askAmount(int row);

  SlotEditorBehaviour behaviour_;
  editor::ElementSlots& slots_;
  QPointer<QWidget> mainWindow_;
  std::function<void()> saveAction_;
};

}  // namespace quilbo::material_editor
