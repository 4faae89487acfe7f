/*
 * Widens each labelled child of a window to its text's advance plus 4 pixels of margin, keeping
 * its height.
 */
#include "material_editor/LabelFit.h"

#include <QLabel>

namespace quilbo::material_editor {

void widenClippedLabels(QWidget* window) {
  for (QLabel* label : window->findChildren<QLabel*>()) {
    // Empty labels, such as picture labels, are skipped.
    if (label->text().isEmpty()) continue;
    const int needed = label->fontMetrics().horizontalAdvance(label->text()) + 4;
    if (needed > label->width()) label->resize(needed, label->height());
  }
}

}  // namespace quilbo::material_editor
