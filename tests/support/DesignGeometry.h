#pragma once
#include <gtest/gtest.h>

#include <QRect>
#include <QSize>
#include <QWidget>

namespace quilbo::test {

// Window and control geometry as the design gives it, in twips, turned into pixels here
// on its own terms (15 twips to the pixel, a remainder dropped), so that a layout test
// does not lean on the windows' own conversion.
constexpr int pixelsFromTwips(int twips) { return twips / 15; }

inline QRect designRect(int left, int top, int width, int height) {
  return QRect(pixelsFromTwips(left), pixelsFromTwips(top), pixelsFromTwips(width),
               pixelsFromTwips(height));
}

inline QSize designSize(int width, int height) {
  return QSize(pixelsFromTwips(width), pixelsFromTwips(height));
}

// Whether a control lies wholly inside the widget it sits on.
inline ::testing::AssertionResult insideItsParent(const QWidget* w) {
  const QWidget* parent = w->parentWidget();
  if (!parent) return ::testing::AssertionFailure() << "no parent";
  if (parent->rect().contains(w->geometry())) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << w->objectName().toStdString() << " at (" << w->x() << ", " << w->y() << ", "
         << w->width() << " x " << w->height() << ") leaves its parent of " << parent->width()
         << " x " << parent->height();
}

}  // namespace quilbo::test
