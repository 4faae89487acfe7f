#pragma once
#include <QColor>
#include <QString>

namespace quilbo::gui {

class DrawingSurface;

// Drawing pieces the log-log charts of both viewers share.

// The decade grid of a log-log chart in natural-logarithm units, in `colour`:
// horizontal lines from x = 0 to `right` at y = i ln 10 + ln j for i = 0 to
// `horizontalDecades` and j = 1 to 10, then the energy decade lines up to `top`.
void drawDecadeGrid(DrawingSurface& s, int horizontalDecades, double right, double top,
                    const QColor& colour);

// The energy axis's decade lines alone (the charts with a linear y axis): vertical lines
// from y = 0 to `top` at x = i ln 10 + ln j for i = 0 to 4 and j = 1 to 10.
void drawEnergyDecadeLines(DrawingSurface& s, double top, const QColor& colour);

// A power of ten: "10" at `points` with its top left at (x, y), the exponent following on
// the same line at `exponentPoints` (so it stands raised); the size then goes back to
// `points`.
void printPowerOfTen(DrawingSurface& s, double x, double y, const QString& exponent,
                     double points, double exponentPoints);

}  // namespace quilbo::gui
