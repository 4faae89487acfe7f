/*
 * Paints a solid blue right-pointing arrow into a transparent pixmap the size of the rectangle,
 * then shows it in a new label at that rectangle, parented to the given widget.
 */
#include "material_editor/ArrowPicture.h"

#include <QPainter>
#include <QPixmap>
#include <QPolygon>

namespace quilbo::material_editor {

QLabel* makeArrowPicture(QWidget* parent, const QString& name, const QRect& rect) {
  QPixmap pixmap(rect.size());
  pixmap.fill(Qt::transparent);
  {
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 255));
    const int w = rect.width();
    const int h = rect.height();
    // Seven points given as fractions of the box: a shaft from 1/8 to 1/2 of the width between 3/8
    // and 5/8 of the height, and a head 1/6 to 5/6 tall whose tip is at 7/8 width, mid-height; for
    // a 32 by 32 box the tip is at (28, 16).
    const QPolygon arrow({QPoint(w / 8, h * 3 / 8), QPoint(w / 2, h * 3 / 8), QPoint(w / 2, h / 6),
                          QPoint(w * 7 / 8, h / 2), QPoint(w / 2, h * 5 / 6), QPoint(w / 2, h * 5 / 8),
                          QPoint(w / 8, h * 5 / 8)});
    p.drawPolygon(arrow);
  }
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setGeometry(rect);
  label->setPixmap(pixmap);
  return label;
}

}  // namespace quilbo::material_editor
