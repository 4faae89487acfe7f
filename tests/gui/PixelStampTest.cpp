#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "gui/PixelStamp.h"

using quilbo::gui::PixelStamp;

namespace {

const QRgb kClear = qRgb(0, 0, 128);
const QRgb kInk = qRgb(255, 255, 255);

// A ring about a pixel position as a chart's marks are drawn: aliased, pen `width` wide.
void ring(QPainter& painter, QPoint centre, double radius, int width, QRgb colour) {
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(QPen(QColor(colour), width));
  painter.setBrush(Qt::NoBrush);
  painter.drawEllipse(QPointF(centre), radius, radius);
}

struct RingCase {
  double radius;
  int width;
};

class RingStamp : public ::testing::TestWithParam<RingCase> {};

// The stamp set at a place covers the pixels the engine covers drawing the ring there.
TEST_P(RingStamp, SetsThePixelsTheEngineDraws) {
  const RingCase c = GetParam();
  const PixelStamp stamp = PixelStamp::record(8, [c](QPainter& painter, QPoint at) {
    ring(painter, at, c.radius, c.width, kInk);
  });
  ASSERT_TRUE(stamp.valid());
  EXPECT_FALSE(stamp.bounds().isEmpty());
  QImage byStamp(300, 260, QImage::Format_RGB32);
  byStamp.fill(kClear);
  QImage byEngine = byStamp.copy();
  for (int y = 12; y < 250; y += 17) {
    for (int x = 12 + y % 5; x < 290; x += 23) {
      stamp.put(byStamp, QPoint(x, y), kInk);
      QPainter painter(&byEngine);
      ring(painter, QPoint(x, y), c.radius, c.width, kInk);
    }
  }
  EXPECT_EQ(byStamp, byEngine);
}

// The enlarged views' marks (a radius of 0.03 along x on their surfaces: the
// cross-section viewer's inside the pen, the attenuation viewer's centred on it) and a
// larger ring.
INSTANTIATE_TEST_SUITE_P(Marks, RingStamp,
                         ::testing::Values(RingCase{0.03 * 913 / 13.5 - 0.5, 2},
                                           RingCase{0.03 * 825 / 13.5, 2}, RingCase{4.25, 1},
                                           RingCase{5.5, 3}));

TEST(PixelStamp, PutSetsOnlyTheStampsPixels) {
  const PixelStamp stamp = PixelStamp::record(4, [](QPainter& painter, QPoint at) {
    painter.fillRect(QRect(at - QPoint(1, 2), QSize(3, 1)), Qt::white);
    painter.fillRect(QRect(at + QPoint(-2, 1), QSize(1, 1)), Qt::white);
    painter.fillRect(QRect(at + QPoint(2, 1), QSize(1, 1)), Qt::white);
  });
  ASSERT_TRUE(stamp.valid());
  EXPECT_EQ(stamp.bounds(), QRect(QPoint(-2, -2), QPoint(2, 1)));
  QImage image(20, 20, QImage::Format_RGB32);
  image.fill(kClear);
  stamp.put(image, QPoint(10, 10), kInk);
  int inked = 0;
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 20; ++x)
      if (image.pixel(x, y) == kInk) ++inked;
  EXPECT_EQ(inked, 5);
  EXPECT_EQ(image.pixel(9, 8), kInk);
  EXPECT_EQ(image.pixel(11, 8), kInk);
  EXPECT_EQ(image.pixel(8, 11), kInk);
  EXPECT_EQ(image.pixel(12, 11), kInk);
  EXPECT_EQ(image.pixel(10, 11), kClear);  // between the two runs of the row
}

TEST(PixelStamp, AFigureThatDoesNotFollowItsAnchorMakesNoStamp) {
  // Drawn a pixel farther right at every other column, as a figure whose outline runs
  // through pixel centres may come out.
  const PixelStamp stamp = PixelStamp::record(4, [](QPainter& painter, QPoint at) {
    painter.fillRect(QRect(at + QPoint(at.x() % 2, 0), QSize(2, 2)), Qt::white);
  });
  EXPECT_FALSE(stamp.valid());
}

TEST(PixelStamp, AFigureBeyondItsReachMakesNoStamp) {
  const PixelStamp stamp = PixelStamp::record(3, [](QPainter& painter, QPoint at) {
    painter.fillRect(QRect(at + QPoint(4, 0), QSize(1, 1)), Qt::white);
  });
  EXPECT_FALSE(stamp.valid());
}

}  // namespace
