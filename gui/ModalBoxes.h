#pragma once
#include <QString>

namespace quilbo::gui {

// Every modal message and input box of a program goes through this one interface, so
// tests can answer the boxes without a person (see ScriptedModalBoxes in tests/support).
class ModalBoxes {
 public:
  enum class Icon { None, Exclamation, Information, Critical, Question };
  enum class Buttons { Ok, OkCancel };
  enum class Answer { Ok, Cancel };

  virtual ~ModalBoxes() = default;

  // A message box. An empty title means the program's title (its file name without
  // extension).
  virtual Answer message(const QString& text, Icon icon = Icon::None,
                         Buttons buttons = Buttons::Ok, const QString& title = QString()) = 0;

  // An input box: the typed text on OK, "" on Cancel. An empty title means the
  // program's title.
  virtual QString input(const QString& prompt, const QString& defaultText = QString(),
                        const QString& title = QString()) = 0;
};

// The boxes the program uses now: the real ones unless a test installed others.
ModalBoxes& modalBoxes();

// Installs `boxes` (not owned) for the whole program; nullptr goes back to the real ones.
void setModalBoxes(ModalBoxes* boxes);

// The program's title for boxes without a title of their own.
QString programTitle();

}  // namespace quilbo::gui
