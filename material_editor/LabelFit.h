#pragma once

class QWidget;

namespace quilbo::material_editor {

// Widens each text label of `window` whose text is wider than its box, so no caption is
// cut off where the substitute fonts run a little wider than the designed ones.
void widenClippedLabels(QWidget* window);

}  // namespace quilbo::material_editor
