/*
 * Draws the pieces shared by the log-log charts through a DrawingSurface, placing grid lines at
 * chart::decadeGridPosition values.
 */
#include "gui/ChartPieces.h"

#include "gui/DrawingSurface.h"
#include "chart/ChartCoordinates.h"

namespace quilbo::gui {

void drawDecadeGrid(DrawingSurface& s, int horizontalDecades, double right, double top,
                    const QColor& colour) {
  for (int i = 0; i <= horizontalDecades; ++i) {
    for (int j = 1; j <= 10; ++j) {
      const double y = chart::decadeGridPosition(i, j);
      s.line(0.0, y, right, y, colour);
    }
  }
  drawEnergyDecadeLines(s, top, colour);
}

void drawEnergyDecadeLines(DrawingSurface& s, double top, const QColor& colour) {
  // Always five energy decades (i from 0 to 4), whatever the horizontal decade count.
  for (int i = 0; i <= 4; ++i) {
    for (int j = 1; j <= 10; ++j) {
      const double x = chart::decadeGridPosition(i, j);
      s.line(x, 0.0, x, top, colour);
    }
  }
}

void printPowerOfTen(DrawingSurface& s, double x, double y, const QString& exponent,
                     double points, double exponentPoints) {
  s.setFontSize(points);
  s.setCurrentPosition(x, y);
  s.print(QStringLiteral("10"));
  s.setFontSize(exponentPoints);
  // No new position is set before this print, so the exponent follows "10" on the same line.
  s.print(exponent);
  // Restores the base size so later prints on the surface are not left at the exponent size.
  s.setFontSize(points);
}

}  // namespace quilbo::gui
