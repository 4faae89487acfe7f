#pragma once
#include <QLabel>

namespace quilbo::material_editor {

// The small picture of a right-pointing arrow between an element list and its slots.
QLabel* makeArrowPicture(QWidget* parent, const QString& name, const QRect& rect);

}  // namespace quilbo::material_editor
