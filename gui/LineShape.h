#pragma once
#include <QColor>
#include <QObject>

namespace quilbo::gui {

class DrawingSurface;

// A line laid over a drawing surface (a cursor line): its two end points in the
// surface's user scale, a colour, a width and a visibility. It is drawn over the
// surface's persistent image and is never part of that image. Created by
// DrawingSurface::addLineShape, which owns it; its objectName is its control name.
class LineShape : public QObject {
  Q_OBJECT
 public:
  float x1() const { return x1_; }
  float y1() const { return y1_; }
  float x2() const { return x2_; }
  float y2() const { return y2_; }
  QColor color() const { return color_; }
  int width() const { return width_; }
  bool isVisible() const { return visible_; }

  void setEnds(float x1, float y1, float x2, float y2);
  // Both ends to one x (a vertical line keeps its span) or one y (a horizontal line).
  void setX(float x);
  void setY(float y);
  void setColor(const QColor& color);
  void setWidth(int width);
  void setVisible(bool visible);

 private:
  friend class DrawingSurface;
  LineShape(DrawingSurface* surface, const QString& name);
  void changed();

  DrawingSurface* surface_;
  float x1_ = 0.0f;
  float y1_ = 0.0f;
  float x2_ = 0.0f;
  float y2_ = 0.0f;
  QColor color_ = Qt::black;
  int width_ = 1;
  bool visible_ = true;
};

}  // namespace quilbo::gui
