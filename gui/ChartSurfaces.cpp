/*
 * Builds a chart's drawing surface with its colours, font name and a cleared image, and adds
 * hidden one-pixel cursor lines to such a surface.
 */
#include "gui/ChartSurfaces.h"

#include "gui/DrawingSurface.h"
#include "gui/LineShape.h"

namespace quilbo::gui {

DrawingSurface* makeChartSurface(QWidget* parent, const QString& name, const QRect& rect,
                                 const QColor& back, const QColor& fore) {
  auto* chart = new DrawingSurface(parent);
  chart->setObjectName(name);
  chart->setGeometry(rect);
  chart->setBackColor(back);
  chart->setForeColor(fore);
  chart->setFontName(QStringLiteral("Times New Roman"));
  // Clearing comes after the back colour is set, so the image is filled in that colour.
  chart->clear();
  return chart;
}

LineShape* makeCursorLine(DrawingSurface* chart, const QString& name, const QColor& colour,
                          float x1, float y1, float x2, float y2) {
  LineShape* line = chart->addLineShape(name);
  line->setColor(colour);
  line->setWidth(1);
  line->setEnds(x1, y1, x2, y2);
  // The line stays hidden until a caller shows it.
  line->setVisible(false);
  return line;
}

}  // namespace quilbo::gui
