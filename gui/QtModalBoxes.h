#pragma once
#include "gui/ModalBoxes.h"

namespace quilbo::gui {

// The real modal boxes, on QMessageBox and QInputDialog.
class QtModalBoxes : public ModalBoxes {
 public:
  Answer message(const QString& text, Icon icon, Buttons buttons, const QString& title) override;
  QString input(const QString& prompt, const QString& defaultText, const QString& title) override;
};

}  // namespace quilbo::gui
