#pragma once
#include "editor/BuilderMessage.h"

namespace quilbo::material_editor {

// Shows a builder's message as a modal box with the OK button only: its text with the
// detail below, its icon and its title.
void showBuilderMessage(const editor::BuilderMessage& message);

}  // namespace quilbo::material_editor
