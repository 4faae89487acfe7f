#pragma once
#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class QLineEdit;
class QWidget;

namespace quilbo::material_editor {

// The light cyan ground of field labels and slot numbers, and the blue of titles and
// instructions.
inline QColor fieldGround() { return QColor(192, 255, 255); }
inline QColor captionBlue() { return QColor(0, 0, 255); }

// The style sheet that gives a control a coloured ground.
QString groundStyle(const QColor& ground);

// A text box of a slot editor at a twips rectangle, with its control name as objectName;
// a valid `ground` colours it.
QLineEdit* makeBox(QWidget* parent, const QString& name, const QRect& rect, const QFont& font,
                   const QColor& ground = QColor());

}  // namespace quilbo::material_editor
