#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <vector>

#include "gui/RoundLineSpans.h"

using quilbo::gui::PixelSpan;
using quilbo::gui::roundLineSpans;

namespace {

const QRgb kClear = qRgb(0, 0, 0);
const QRgb kInk = qRgb(255, 255, 255);

// The line as the paint engine strokes it: aliased, round caps, two pixels wide.
QImage strokedByTheEngine(QSize size, QPoint a, QPoint b) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(kClear);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(QPen(QColor(kInk), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  if (a == b) {
    painter.drawPoint(a);
  } else {
    painter.drawLine(a, b);
  }
  return image;
}

QImage setFromSpans(QSize size, const std::vector<PixelSpan>& spans) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(kClear);
  for (const PixelSpan& s : spans) {
    for (int x = s.left; x <= s.right; ++x) image.setPixel(x, s.y, kInk);
  }
  return image;
}

// Every line from `from` to a point at most `reach` pixels away along each axis: the runs,
// where the function gives them, cover the pixels the engine covers. Returns how many
// lines the function took.
int compareAllLinesFrom(QPoint from, int reach, QSize size) {
  int taken = 0;
  std::vector<PixelSpan> spans;
  for (int dy = -reach; dy <= reach; ++dy) {
    for (int dx = -reach; dx <= reach; ++dx) {
      const QPoint to = from + QPoint(dx, dy);
      spans.clear();
      if (!roundLineSpans(from, to, QRect(QPoint(0, 0), size), spans)) {
        EXPECT_TRUE(spans.empty()) << dx << ", " << dy;
        continue;
      }
      ++taken;
      EXPECT_EQ(setFromSpans(size, spans), strokedByTheEngine(size, from, to))
          << "line by " << dx << ", " << dy << " from " << from.x() << ", " << from.y();
    }
  }
  return taken;
}

TEST(RoundLineSpans, CoverThePixelsTheEngineStrokes) {
  const QSize size(120, 120);
  // Short lines, as a chart's curves are made of, from two places of the picture.
  const int taken = compareAllLinesFrom(QPoint(40, 50), 24, size);
  EXPECT_GT(taken, 49 * 49 / 3);  // most of them need no engine
  compareAllLinesFrom(QPoint(71, 66), 12, size);
}

TEST(RoundLineSpans, CoverTheEngineStrokesOfLongLines) {
  const QSize size(700, 700);
  const QPoint lines[][2] = {{{10, 10}, {690, 10}},  {{10, 10}, {10, 690}},  {{12, 680}, {680, 12}},
                             {{20, 300}, {690, 310}}, {{300, 20}, {305, 690}}, {{5, 5}, {694, 694}},
                             {{650, 40}, {40, 45}}};
  std::vector<PixelSpan> spans;
  for (const auto& line : lines) {
    spans.clear();
    if (!roundLineSpans(line[0], line[1], QRect(QPoint(0, 0), size), spans)) continue;
    EXPECT_EQ(setFromSpans(size, spans), strokedByTheEngine(size, line[0], line[1]))
        << line[1].x() - line[0].x() << ", " << line[1].y() - line[0].y();
  }
}

TEST(RoundLineSpans, LinesAlongTheAxesAndDotsNeedNoEngine) {
  const QRect bounds(0, 0, 100, 100);
  std::vector<PixelSpan> spans;
  for (const QPoint to : {QPoint(50, 50), QPoint(90, 50), QPoint(10, 50), QPoint(50, 95),
                          QPoint(50, 5), QPoint(80, 80), QPoint(20, 80)}) {
    spans.clear();
    EXPECT_TRUE(roundLineSpans(QPoint(50, 50), to, bounds, spans)) << to.x() << ", " << to.y();
  }
  // A dot: the four pixels around the point.
  spans.clear();
  ASSERT_TRUE(roundLineSpans(QPoint(50, 50), QPoint(50, 50), bounds, spans));
  ASSERT_EQ(spans.size(), 2u);
  EXPECT_EQ(spans[0].y, 49);
  EXPECT_EQ(spans[0].left, 49);
  EXPECT_EQ(spans[0].right, 50);
  EXPECT_EQ(spans[1].y, 50);
}

TEST(RoundLineSpans, LeavesToTheEngineAPixelOnTheOutline) {
  // Lines whose outline passes within a hundredth of a pixel of a pixel centre: the
  // engine's rounding decides those pixels (for some of them otherwise than the exact
  // geometry), so the function must not answer.
  std::vector<PixelSpan> spans;
  for (const QPoint by : {QPoint(11, 5), QPoint(11, 7), QPoint(10, 9), QPoint(9, 10)}) {
    spans.clear();
    EXPECT_FALSE(roundLineSpans(QPoint(40, 40), QPoint(40, 40) + by, QRect(0, 0, 100, 100), spans))
        << by.x() << ", " << by.y();
    EXPECT_TRUE(spans.empty());
  }
}

TEST(RoundLineSpans, LeavesToTheEngineALineNearTheImageEdge) {
  std::vector<PixelSpan> spans{{1, 2, 3}};
  const QRect bounds(0, 0, 100, 100);
  EXPECT_FALSE(roundLineSpans(QPoint(1, 50), QPoint(30, 50), bounds, spans));
  EXPECT_FALSE(roundLineSpans(QPoint(50, 50), QPoint(50, 98), bounds, spans));
  EXPECT_FALSE(roundLineSpans(QPoint(50, 50), QPoint(50, -400), bounds, spans));
  ASSERT_EQ(spans.size(), 1u);  // what was there stays
  EXPECT_TRUE(roundLineSpans(QPoint(2, 50), QPoint(30, 50), bounds, spans));
}

}  // namespace
