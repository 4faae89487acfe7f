/*
 * Stores a line shape's ends, colour, width and visibility. Each setter writes its fields and then
 * asks the owning surface to repaint, so any change shows on the next paint.
 */
#include "gui/LineShape.h"

#include "gui/DrawingSurface.h"

namespace quilbo::gui {

LineShape::LineShape(DrawingSurface* surface, const QString& name)
    : QObject(surface), surface_(surface) {
  setObjectName(name);
}

void LineShape::changed() {
  if (surface_) surface_->update();
}

void LineShape::setEnds(float x1, float y1, float x2, float y2) {
  x1_ = x1;
  y1_ = y1;
  x2_ = x2;
  y2_ = y2;
  changed();
}

void LineShape::setX(float x) {
  x1_ = x;
  x2_ = x;
  changed();
}

void LineShape::setY(float y) {
  y1_ = y;
  y2_ = y;
  changed();
}

void LineShape::setColor(const QColor& color) {
  color_ = color;
  changed();
}

void LineShape::setWidth(int width) {
  // A width of zero or below becomes 1.
  width_ = width < 1 ? 1 : width;
  changed();
}

void LineShape::setVisible(bool visible) {
  visible_ = visible;
  changed();
}

}  // namespace quilbo::gui
