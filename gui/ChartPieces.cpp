#include "ChartPieces.h"

#include <cmath>

#include "DrawingSurface.h"

namespace quilbo::gui {

void drawDecadeGrid(DrawingSurface& s, int horizontalDecades, double right, double top,
                    const QColor& colour) {
  const double ln10 = std::log(10.0);
  for (int i = 0; i <= horizontalDecades; ++i) {
    for (int j = 1; j <= 10; ++j) {
      const double y = i * ln10 + std::log(static_cast<double>(j));
      s.line(0.0, y, right, y, colour);
    }
  }
  for (int i = 0; i <= 4; ++i) {
    for (int j = 1; j <= 10; ++j) {
      const double x = i * ln10 + std::log(static_cast<double>(j));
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
  s.print(exponent);
  s.setFontSize(points);
}

}  // namespace quilbo::gui
