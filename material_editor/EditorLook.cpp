/*
 * Builds the style sheet for a coloured ground and makes slot editor text boxes that are named,
 * placed, given a font and optionally coloured.
 */
#include "material_editor/EditorLook.h"

#include <QLineEdit>

namespace quilbo::material_editor {

QString groundStyle(const QColor& ground) { return QStringLiteral("background-color: %1;").arg(ground.name()); }

QLineEdit* makeBox(QWidget* parent, const QString& name, const QRect& rect, const QFont& font,
                   const QColor& ground) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(name);
  box->setGeometry(rect);
  box->setFont(font);
  // A default-constructed, invalid colour leaves the box with no style sheet.
  if (ground.isValid()) box->setStyleSheet(groundStyle(ground));
  return box;
}

}  // namespace quilbo::material_editor
