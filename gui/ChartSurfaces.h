#pragma once
#include <QColor>
#include <QRect>
#include <QString>

class QWidget;

namespace quilbo::gui {

class DrawingSurface;
class LineShape;

// A chart surface named `name` at `rect`: `back` background, `fore` drawing colour,
// "Times New Roman" texts, cleared.
DrawingSurface* makeChartSurface(QWidget* parent, const QString& name, const QRect& rect,
                                 const QColor& back, const QColor& fore);

// A hidden cursor line of width 1 in `colour` from (x1, y1) to (x2, y2) on `chart`.
LineShape* makeCursorLine(DrawingSurface* chart, const QString& name, const QColor& colour,
                          float x1, float y1, float x2, float y2);

}  // namespace quilbo::gui
