/*
 * Converts a builder's text and title from std::string and shows them in a modal OK-only box, with
 * the exclamation icon only when the message asks for it.
 */
#include "material_editor/BuilderMessageBox.h"

#include <QString>

#include "gui/ModalBoxes.h"

namespace quilbo::material_editor {

void showBuilderMessage(const editor::BuilderMessage& message) {
  gui::modalBoxes().message(QString::fromStdString(message.shownText()),
                            message.exclamation ? gui::ModalBoxes::Icon::Exclamation : gui::ModalBoxes::Icon::None,
                            gui::ModalBoxes::Buttons::Ok, QString::fromStdString(message.title));
}

}  // namespace quilbo::material_editor
