/*
 * Emits clicked on a left-button release inside the label; a release dragged outside it is
 * ignored.
 */
#include "material_editor/ClickableLabel.h"

#include <QMouseEvent>

namespace quilbo::material_editor {

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event) {
  QLabel::mouseReleaseEvent(event);
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
    emit clicked();
}

}  // namespace quilbo::material_editor
