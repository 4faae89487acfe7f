/*
 * Tests the off-screen image widget DrawingSurface: how it maps user units to pixels, what its
 * drawing calls put into its image, and how that image reaches the screen. Each test builds its
 * own surface through makeSurface, draws with the surface's calls, then reads pixels back from
 * image(), composedImage() or a grab of the shown widget. Drawing calls move a current position
 * that later calls (lineTo, print) continue from. A Pass groups drawing calls, and once it ends
 * the screen shows that drawing. Line shapes are children drawn over the image without entering
 * it.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <cmath>
#include <memory>
#include <random>

#include "gui/DrawingSurface.h"
#include "gui/LineShape.h"

using quilbo::gui::DrawingSurface;
using quilbo::gui::LineShape;

namespace {

// The back colour differs from every drawing colour, so any pixel still equal to it was left
// untouched.
const QColor kBack(0, 0, 128);
const QColor kRed(255, 0, 0);
const QColor kGreen(0, 255, 0);
const QColor kWhite(255, 255, 255);

// A 220 x 110 pixel surface, x from -1 to 10 (20 pixels a unit), y from 10 at the top
// to -1 at the bottom (10 pixels a unit, growing upwards): (0, 0) is pixel (20, 100).
std::unique_ptr<DrawingSurface> makeSurface() {
  // setScale takes the left, the top, the width and the height. A negative height turns y upward:
  // pixel y = (10 - y) * 110 / 11, so y = 5 gives row 50.
  auto surface = std::make_unique<DrawingSurface>();
  surface->resize(220, 110);
  surface->setScale(-1.0, 10.0, 11.0, -11.0);
  surface->setBackColor(kBack);
  surface->setForeColor(kWhite);
  surface->clear();
  return surface;
}

// Reads the stored image, not what the screen shows; px and py are pixel coordinates.
QColor at(const DrawingSurface& s, int px, int py) { return s.image().pixelColor(px, py); }

// Goes through the surface's own pixelAt, so a check in user units follows whatever rounding the
// surface applies.
QColor atUser(const DrawingSurface& s, double x, double y) {
  const QPoint p = s.pixelAt(x, y);
  return s.image().pixelColor(p);
}

// An exact match: smoothed edges in a nearby shade are not counted.
int countColour(const QImage& image, const QColor& colour) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixelColor(x, y) == colour) ++n;
  return n;
}

// Returns -1 for images of different sizes, so a size mismatch can never pass a check for 0.
int differingPixels(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return -1;
  int n = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.pixel(x, y) != b.pixel(x, y)) ++n;
  return n;
}

// --- mapping ---------------------------------------------------------------------------

struct MapCase {
  // User coordinates.
  double x, y;
  // The pixel position these must map to, fractional because toPixelX and toPixelY return doubles.
  double px, py;
};

class SurfaceMapping : public ::testing::TestWithParam<MapCase> {};

// Checks both directions. The tolerance is 1e-4 pixel and 1e-5 unit, so a mapping off by a small
// fraction of a pixel still fails.
TEST_P(SurfaceMapping, MapsUserCoordinatesToPixelsAndBack) {
  auto s = makeSurface();
  const MapCase& c = GetParam();
  EXPECT_NEAR(s->toPixelX(c.x), c.px, 1e-4);
  EXPECT_NEAR(s->toPixelY(c.y), c.py, 1e-4);
  EXPECT_NEAR(s->toUserX(c.px), c.x, 1e-5);
  EXPECT_NEAR(s->toUserY(c.py), c.y, 1e-5);
}

// The bottom right corner (10, -1) maps to (220, 110), one past the last pixel, since the scale
// spans the whole widget.
INSTANTIATE_TEST_SUITE_P(Corners, SurfaceMapping,
                         ::testing::Values(MapCase{-1.0, 10.0, 0.0, 0.0},    // top left edge
                                           MapCase{10.0, -1.0, 220.0, 110.0},  // bottom right edge
                                           MapCase{0.0, 0.0, 20.0, 100.0},
                                           MapCase{2.5, 4.5, 70.0, 55.0},
                                           MapCase{-0.5, 9.5, 10.0, 5.0}));

// Without setScale the scale is the widget's size in pixels, and user units are pixels.
TEST(DrawingSurface, WithoutScaleCountsInPixels) {
  DrawingSurface s;
  s.resize(50, 40);
  EXPECT_FLOAT_EQ(s.scaleWidth(), 50.0f);
  EXPECT_FLOAT_EQ(s.scaleHeight(), 40.0f);
  EXPECT_NEAR(s.toPixelX(12.0), 12.0, 1e-9);
  EXPECT_NEAR(s.toPixelY(7.0), 7.0, 1e-9);
}

// The stored position is compared with float literals, so it must round through float. 18.4 lies
// above the top of the scale and is stored as it is, not clipped.
TEST(DrawingSurface, TakesCoordinatesInSinglePrecision) {
  auto s = makeSurface();
  s->setCurrentPosition(0.1, 18.4);
  EXPECT_EQ(s->currentX(), 0.1f);
  EXPECT_EQ(s->currentY(), 18.4f);
  // The pixel position of a double is the one of its single-precision neighbour.
  const double x = 1.0 / 3.0;
  EXPECT_EQ(s->toPixelX(x), s->toPixelX(static_cast<double>(static_cast<float>(x))));
  // Guards the previous check: if 1/3 were exact in float, it would prove nothing.
  EXPECT_NE(static_cast<double>(static_cast<float>(x)), x);
}

// Infinite and NaN coordinates map to pixel positions far outside the image (±10000000), so the
// surface draws nothing in their place. The line toward y = -infinity therefore runs from (2, 2)
// down and off the bottom.
TEST(DrawingSurface, CoordinatesWithoutAValueAreKeptOffTheSurface) {
  auto s = makeSurface();
  s->line(2, 2, 2, -INFINITY, kRed);
  s->line(3, 2, 3, NAN, kGreen);
  s->point(INFINITY, 5, kRed);
  EXPECT_EQ(atUser(*s, 2, 1), kRed);  // the line runs down and off the surface
  EXPECT_EQ(atUser(*s, 2, 3), kBack);
  // Where the infinite point would land if it were clamped to the right edge at y = 5.
  EXPECT_EQ(at(*s, 219, 50), kBack);
  EXPECT_EQ(s->pixelAt(0, -INFINITY).y(), 10000000);
  EXPECT_EQ(s->pixelAt(NAN, 0).x(), -10000000);
}

TEST(DrawingSurface, ImageIsAt96DotsPerInch) {
  auto s = makeSurface();
  EXPECT_EQ(s->image().size(), QSize(220, 110));
  // dotsPerMeter times 0.0254 gives dots per inch, so about 3780 dots per metre.
  EXPECT_NEAR(s->image().dotsPerMeterX() * 0.0254, 96.0, 0.1);
  EXPECT_NEAR(s->image().dotsPerMeterY() * 0.0254, 96.0, 0.1);
}

// --- drawing --------------------------------------------------------------------------

TEST(DrawingSurface, ClearFillsWithTheBackColourAndResetsThePosition) {
  // The back colour is changed only after the red line is drawn, so a full green count shows that
  // clear repaints everything in the current back colour.
  auto s = makeSurface();
  s->line(0, 0, 5, 5, kRed);
  s->setBackColor(kGreen);
  s->clear();
  // 24200 pixels, the whole 220 x 110 image.
  EXPECT_EQ(countColour(s->image(), kGreen), 220 * 110);
  EXPECT_EQ(s->currentX(), 0.0f);
  EXPECT_EQ(s->currentY(), 0.0f);
}

// The line is drawn from column 20 to column 200 in row 50, and both end columns are checked.
// Column 202 lies two past the end, so a one-pixel cap at 201 is not ruled out.
TEST(DrawingSurface, LineCoversItsPixelsOnly) {
  auto s = makeSurface();
  s->line(0, 5, 9, 5, kRed);  // pixel row 50, columns 20 to 200
  for (int px = 20; px <= 200; px += 10) EXPECT_EQ(at(*s, px, 50), kRed) << px;
  EXPECT_EQ(at(*s, 200, 50), kRed);
  EXPECT_EQ(at(*s, 110, 49), kBack);
  EXPECT_EQ(at(*s, 110, 51), kBack);
  EXPECT_EQ(at(*s, 19, 50), kBack);
  EXPECT_EQ(at(*s, 202, 50), kBack);
  EXPECT_EQ(s->currentX(), 9.0f);
  EXPECT_EQ(s->currentY(), 5.0f);
}

// point moves the current position to (1, 1), pixel (40, 90), and the next lineTo starts there.
TEST(DrawingSurface, PointSetsTheCurrentPositionForLineTo) {
  auto s = makeSurface();
  s->point(1, 1, kWhite);
  EXPECT_EQ(at(*s, 40, 90), kWhite);
  s->lineTo(1, 8, kRed);  // column 40, rows 20 to 90
  EXPECT_EQ(atUser(*s, 1, 4), kRed);
  // y = 7.9 is row 21, one pixel short of the line's far end.
  EXPECT_EQ(atUser(*s, 1, 7.9), kRed);
  s->lineTo(6, 8, kGreen);  // continues from (1, 8)
  EXPECT_EQ(atUser(*s, 3, 8), kGreen);
  EXPECT_EQ(atUser(*s, 6, 8), kGreen);
  EXPECT_EQ(s->currentX(), 6.0f);
}

// A pen 2 pixels wide keeps row 50. The extra row may be 49 or 51, and the count only asks for
// two.
TEST(DrawingSurface, WideLineCoversTheMappedPixel) {
  auto s = makeSurface();
  s->setDrawWidth(2);
  s->line(0, 5, 9, 5, kRed);
  EXPECT_EQ(at(*s, 110, 50), kRed);
  const int rows = (at(*s, 110, 49) == kRed) + (at(*s, 110, 50) == kRed) + (at(*s, 110, 51) == kRed);
  EXPECT_EQ(rows, 2);  // two pixels across
}

// (1, 2) and (6, 7) map to columns 40 and 140 and rows 80 and 30. The current position ends at the
// second corner.
TEST(DrawingSurface, BoxOutlineLeavesTheInsideAlone) {
  auto s = makeSurface();
  s->box(1, 2, 6, 7, kWhite);  // pixels x 40..140, y 30..80
  EXPECT_EQ(at(*s, 40, 30), kWhite);
  EXPECT_EQ(at(*s, 140, 80), kWhite);
  EXPECT_EQ(at(*s, 90, 30), kWhite);
  EXPECT_EQ(at(*s, 90, 80), kWhite);
  EXPECT_EQ(at(*s, 40, 55), kWhite);
  EXPECT_EQ(at(*s, 140, 55), kWhite);
  EXPECT_EQ(at(*s, 90, 55), kBack);
  // One pixel inside the top left corner, so the outline is a single pixel wide there.
  EXPECT_EQ(at(*s, 41, 31), kBack);
  EXPECT_EQ(at(*s, 39, 55), kBack);
  EXPECT_EQ(s->currentX(), 6.0f);
  EXPECT_EQ(s->currentY(), 7.0f);
}

// The columns an outline covers around the left bound, counted along row 55.
struct OutlineCase {
  DrawingSurface::DrawStyle style;
  int width;
  int outside;  // pixels of the outline outside the bounds
  int inside;   // pixels inside, the bound included
};

class BoxOutline : public ::testing::TestWithParam<OutlineCase> {};

// Column px is covered when 40 - outside <= px < 40 + inside. Solid at width 3 covers columns 39
// to 41; InsideSolid at width 3 covers 40 to 42, growing only inward.
TEST_P(BoxOutline, LiesOnTheBoundsAsTheStyleSays) {
  const OutlineCase& c = GetParam();
  auto s = makeSurface();
  s->setDrawStyle(c.style);
  s->setDrawWidth(c.width);
  s->box(1, 2, 6, 7, kWhite);  // left bound at pixel column 40, row 55 in the middle
  for (int px = 30; px <= 50; ++px) {
    const bool covered = px >= 40 - c.outside && px < 40 + c.inside;
    EXPECT_EQ(at(*s, px, 55) == kWhite, covered) << "column " << px;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Styles, BoxOutline,
    ::testing::Values(OutlineCase{DrawingSurface::DrawStyle::Solid, 1, 0, 1},
                      OutlineCase{DrawingSurface::DrawStyle::Solid, 2, 1, 1},
                      OutlineCase{DrawingSurface::DrawStyle::Solid, 3, 1, 2},
                      OutlineCase{DrawingSurface::DrawStyle::InsideSolid, 1, 0, 1},
                      OutlineCase{DrawingSurface::DrawStyle::InsideSolid, 2, 0, 2},
                      OutlineCase{DrawingSurface::DrawStyle::InsideSolid, 3, 0, 3}));

// The filled area is inclusive: columns 40..140 are 101 pixels and rows 30..80 are 51, so 5151
// green pixels.
TEST(DrawingSurface, FilledBoxCoversItsBoundsInclusive) {
  auto s = makeSurface();
  s->filledBox(1, 2, 6, 7, kGreen);  // pixels x 40..140, y 30..80
  EXPECT_EQ(countColour(s->image(), kGreen), 101 * 51);
  EXPECT_EQ(at(*s, 90, 55), kGreen);
  EXPECT_EQ(at(*s, 40, 30), kGreen);
  EXPECT_EQ(at(*s, 140, 80), kGreen);
  EXPECT_EQ(at(*s, 141, 80), kBack);
  // Corners given the other way round fill the same box.
  auto t = makeSurface();
  // Compares whole images, so the order of the corners changes no pixel.
  t->filledBox(6, 7, 1, 2, kGreen);
  EXPECT_EQ(t->image(), s->image());
}

// A radius of 2 along x is 40 pixels, and the ring is 40 pixels tall as well, so the circle is
// round on screen although y has half as many pixels a unit.
TEST(DrawingSurface, CircleRadiusIsMeasuredAlongX) {
  // x: 20 pixels a unit, y: 10 pixels a unit; a radius of 2 is 40 pixels every way.
  auto s = makeSurface();
  s->circle(4, 5, 2, kRed);  // centre pixel (100, 50)
  EXPECT_EQ(at(*s, 140, 50), kRed);
  EXPECT_EQ(at(*s, 60, 50), kRed);
  EXPECT_EQ(at(*s, 100, 10), kRed);
  EXPECT_EQ(at(*s, 100, 90), kRed);
  EXPECT_EQ(at(*s, 100, 50), kBack);
  // Twenty pixels above the centre, where the ring would pass if it took its radius in y units.
  EXPECT_EQ(at(*s, 100, 30), kBack);  // where a radius of 2 along y would reach
  EXPECT_EQ(s->currentX(), 4.0f);
  EXPECT_EQ(s->currentY(), 5.0f);
}

// At width 4 a Solid ring's pen straddles the radius and passes column 140. InsideSolid keeps the
// pen inside and still reaches within 2 pixels of it.
TEST(DrawingSurface, InsideSolidCircleStaysWithinItsRadius) {
  auto solid = makeSurface();
  solid->setDrawWidth(4);
  solid->circle(4, 5, 2, kRed);
  auto inside = makeSurface();
  inside->setDrawWidth(4);
  inside->setDrawStyle(DrawingSurface::DrawStyle::InsideSolid);
  inside->circle(4, 5, 2, kRed);
  // Along the row through the centre, the solid pen reaches past the radius.
  int solidRight = 0, insideRight = 0;
  for (int px = 100; px < 220; ++px) {
    if (at(*solid, px, 50) == kRed) solidRight = px;
    if (at(*inside, px, 50) == kRed) insideRight = px;
  }
  EXPECT_GT(solidRight, 140);
  EXPECT_LE(insideRight, 140);
  EXPECT_GE(insideRight, 138);
}

// print advances currentX by textWidth in user units and leaves currentY alone. The ink bounds
// leave a few pixels for the face's side bearing and leading below the top left (40, 20).
TEST(DrawingSurface, PrintPutsTheTopLeftAtTheCurrentPositionAndContinuesTheLine) {
  auto s = makeSurface();
  s->setFontSize(16);
  s->setCurrentPosition(1, 8);  // pixel (40, 20)
  s->print(QStringLiteral("10"));
  const float afterTen = s->currentX();
  EXPECT_NEAR(afterTen, 1.0 + s->textWidth(QStringLiteral("10")), 1e-5);
  EXPECT_GT(afterTen, 1.0f);
  EXPECT_EQ(s->currentY(), 8.0f);
  // Ink (text is smoothed: any pixel off the back colour) lies right of and below the
  // top left, within the text's extent.
  int minX = 1000, minY = 1000, maxX = -1, maxY = -1;
  for (int y = 0; y < 110; ++y)
    for (int x = 0; x < 220; ++x)
      if (at(*s, x, y) != kBack) {
        minX = std::min(minX, x);
        minY = std::min(minY, y);
        maxX = std::max(maxX, x);
        maxY = std::max(maxY, y);
      }
  ASSERT_GE(maxX, 0) << "nothing printed";
  EXPECT_GE(minX, 40);
  EXPECT_LE(minX, 45);
  EXPECT_GE(minY, 20);
  EXPECT_LE(minY, 28);
  EXPECT_LE(maxX, s->pixelAt(afterTen, 8).x());
  // At 16 points the text's ink must end within 22 pixels below the top.
  EXPECT_LE(maxY, 20 + 22);
  // The exponent follows at the smaller size with the same top: it stands raised.
  s->setFontSize(10);
  s->print(QStringLiteral("-3"));
  EXPECT_GT(s->currentX(), afterTen);
  int exponentMinY = 1000, exponentMaxY = -1;
  for (int y = 0; y < 110; ++y)
    for (int x = s->pixelAt(afterTen, 8).x() + 1; x < 220; ++x)
      if (at(*s, x, y) != kBack) {
        exponentMinY = std::min(exponentMinY, y);
        exponentMaxY = std::max(exponentMaxY, y);
      }
  ASSERT_GE(exponentMaxY, 0) << "no exponent printed";
  EXPECT_GE(exponentMinY, 20);
  // Same top, smaller size: the exponent's lowest ink lies above the lowest ink of "10".
  EXPECT_LT(exponentMaxY, maxY);
}

// Text is drawn without a cell background. Pixel (41, 21), just inside the cell's top left, keeps
// the green of the box beneath.
TEST(DrawingSurface, PrintsInTheForeColourWithoutBackground) {
  auto s = makeSurface();
  s->filledBox(0, 0, 9, 9, kGreen);
  s->setForeColor(kRed);
  s->setFontSize(20);
  s->setCurrentPosition(1, 8);
  s->print(QStringLiteral("H"));
  EXPECT_GT(countColour(s->image(), kRed), 20);
  EXPECT_EQ(at(*s, 41, 21), kGreen);  // the cell's top left corner keeps the box colour
}

// --- drawing in passes -----------------------------------------------------------------

// A chart's worth of lines and rings in several colours, in and out of a pass, against the
// same figures each drawn by a painter of its own: the same pixels, the later figures over
// the earlier ones.
TEST(DrawingSurface, DrawsWhatAPainterPerFigureDraws) {
  // A line or a ring. Lines go from (x1, y1) to (x2, y2); rings take a fixed radius of 0.1.
  struct Figure {
    bool ring;
    int width;
    double x1, y1, x2, y2;  // a ring's centre is (x1, y1)
    QColor colour;
  };
  // A fixed seed gives the same figures on every run.
  std::mt19937 random(20240611);
  // The ranges reach half a unit past each side of the scale, so some figures are cut at the
  // image's edges.
  std::uniform_real_distribution<double> along(-1.5, 10.5), up(-1.5, 10.5), step(-0.6, 0.6);
  const QColor colours[] = {kRed, kGreen, kWhite, QColor(255, 255, 0), QColor(0, 0, 0)};
  std::vector<Figure> figures;
  for (int k = 0; k < 600; ++k) {
    const double x = along(random), y = up(random);
    const bool ring = k % 4 == 3;
    // Every seventh figure is nearly vertical: a short x step and a long y step.
    const bool steep = k % 7 == 0;
    figures.push_back({ring, k % 5 == 0 ? 1 : 2, x, y, x + step(random) * (steep ? 0.2 : 4.0),
                       y + step(random) * (steep ? 12.0 : 1.0), colours[k % 5]});
  }
  // Four runs: each style, drawn in a pass and call by call, all against the same expected pixels.
  for (const auto style : {DrawingSurface::DrawStyle::Solid, DrawingSurface::DrawStyle::InsideSolid}) {
    for (const bool inPass : {true, false}) {
      auto s = makeSurface();
      s->setDrawStyle(style);
      QImage expected = s->image().copy();
      {
        // The pass lives in this block only, so it has ended before the image is compared.
        std::unique_ptr<DrawingSurface::Pass> pass;
        if (inPass) pass = std::make_unique<DrawingSurface::Pass>(*s);
        for (const Figure& f : figures) {
          s->setDrawWidth(f.width);
          if (f.ring) {
            s->circle(f.x1, f.y1, 0.1, f.colour);
          } else {
            s->line(f.x1, f.y1, f.x2, f.y2, f.colour);
          }
        }
      }
      for (const Figure& f : figures) {
        QPainter painter(&expected);
        painter.setRenderHint(QPainter::Antialiasing, false);
        const QPoint a = s->pixelAt(f.x1, f.y1);
        if (f.ring) {
          // The radius as the surface takes it: a single-precision number of x units.
          double r = static_cast<double>(0.1f) * 220 / 11.0f;
          if (style == DrawingSurface::DrawStyle::InsideSolid && f.width > 1) r -= (f.width - 1) / 2.0;
          painter.setPen(QPen(f.colour, f.width));
          painter.drawEllipse(QPointF(a), r, r);
          continue;
        }
        const QPoint b = s->pixelAt(f.x2, f.y2);
        // One-pixel pens end square, wider ones round. Ends that map to the same pixel draw a
        // point, not a line.
        painter.setPen(QPen(f.colour, f.width, Qt::SolidLine, f.width <= 1 ? Qt::SquareCap : Qt::RoundCap,
                            Qt::RoundJoin));
        if (a == b) {
          painter.drawPoint(a);
        } else {
          painter.drawLine(a, b);
        }
      }
      EXPECT_EQ(differingPixels(s->image(), expected), 0) << (inPass ? "in a pass" : "call by call");
    }
  }
}

// Checks that a copy of the image taken during a pass keeps its pixels when the surface draws on.
// held is a deep copy used to detect any change to copy.
TEST(DrawingSurface, ACopyOfTheImageTakenInAPassKeepsWhatItHeld) {
  auto s = makeSurface();
  DrawingSurface::Pass pass(*s);
  s->line(0, 5, 9, 5, kRed);
  const QImage copy = s->image();
  const QImage held = copy.copy();
  s->line(4, 0, 4, 9, kGreen);
  s->setFontSize(20);
  s->print(QStringLiteral("H"));
  s->circle(6, 6, 0.1, kRed);
  EXPECT_EQ(differingPixels(copy, held), 0);
  EXPECT_EQ(copy.pixelColor(s->pixelAt(4, 5)), kRed);
  // The copy lacks the later green line, which the surface itself shows at the same spot.
  EXPECT_EQ(copy.pixelColor(s->pixelAt(4, 2)), kBack);
  EXPECT_EQ(atUser(*s, 4, 2), kGreen);
  EXPECT_EQ(atUser(*s, 2, 5), kRed);
}

// Nothing is shown during the pass; after it ends and events run, the grab must equal the stored
// image.
TEST(DrawingSurface, APassShowsItsDrawingWhenItEnds) {
  auto s = makeSurface();
  s->show();
  QApplication::processEvents();
  {
    DrawingSurface::Pass pass(*s);
    s->filledBox(1, 1, 3, 3, kGreen);
    s->setDrawWidth(2);
    s->line(5, 1, 8, 6, kRed);
  }
  QApplication::processEvents();
  // Converted to RGB32 so that it can be compared with the stored image pixel for pixel.
  const QImage shown = s->grab().toImage().convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(shown.pixelColor(s->pixelAt(2, 2)), kGreen);
  EXPECT_EQ(shown, s->image());
}

// --- persistence and line shapes ----------------------------------------------------

TEST(DrawingSurface, ImageSurvivesHidingAndShowing) {
  // Hiding and showing again keep the image and repaint the screen from it.
  auto s = makeSurface();
  s->line(0, 0, 9, 9, kRed);
  const QImage before = s->image().copy();
  s->show();
  QApplication::processEvents();
  s->hide();
  QApplication::processEvents();
  s->show();
  QApplication::processEvents();
  EXPECT_EQ(s->image(), before);
  const QImage shown = s->grab().toImage().convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(shown.pixelColor(s->pixelAt(4.5, 4.5)), kRed);
}

// Drawing done before the widget was ever shown appears on its first paint.
TEST(DrawingSurface, DrawingWhileHiddenShowsWhenShown) {
  auto s = makeSurface();
  s->filledBox(1, 1, 2, 2, kGreen);
  s->show();
  QApplication::processEvents();
  const QImage shown = s->grab().toImage().convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(shown.pixelColor(s->pixelAt(1.5, 1.5)), kGreen);
}

// The shape is a named child. composedImage includes it, but image() and pixels read from it do
// not.
TEST(DrawingSurface, LineShapesAreDrawnOverTheImageButAreNotPartOfIt) {
  auto s = makeSurface();
  LineShape* cursor = s->addLineShape(QStringLiteral("Line1"));
  cursor->setColor(QColor(255, 255, 0));
  cursor->setEnds(3, 0, 3, 9);
  EXPECT_EQ(s->findChild<LineShape*>(QStringLiteral("Line1")), cursor);
  const QImage before = s->image().copy();

  const QImage composed = s->composedImage();
  EXPECT_EQ(composed.pixelColor(s->pixelAt(3, 4)), QColor(255, 255, 0));
  EXPECT_EQ(s->image(), before);
  EXPECT_EQ(atUser(*s, 3, 4), kBack);

  s->show();
  QApplication::processEvents();
  QImage shown = s->grab().toImage().convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(shown.pixelColor(s->pixelAt(3, 4)), QColor(255, 255, 0));

  // setX moves both ends to x = 6 and leaves y1 and y2 alone.
  cursor->setX(6);  // both ends move, the span stays
  EXPECT_EQ(cursor->x1(), 6.0f);
  EXPECT_EQ(cursor->x2(), 6.0f);
  EXPECT_EQ(cursor->y1(), 0.0f);
  EXPECT_EQ(cursor->y2(), 9.0f);
  shown = s->grab().toImage().convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(shown.pixelColor(s->pixelAt(6, 4)), QColor(255, 255, 0));
  EXPECT_EQ(shown.pixelColor(s->pixelAt(3, 4)), kBack);

  cursor->setVisible(false);
  shown = s->grab().toImage().convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(shown.pixelColor(s->pixelAt(6, 4)), kBack);
  // With the only shape hidden, the composed image is the plain image.
  EXPECT_EQ(s->composedImage(), s->image());
}

// clear repaints the image but leaves the shape visible and where it was.
TEST(DrawingSurface, ClearLeavesLineShapesInPlace) {
  auto s = makeSurface();
  LineShape* cursor = s->addLineShape(QStringLiteral("Line2"));
  cursor->setColor(kRed);
  cursor->setEnds(0, 5, 9, 5);
  s->clear();
  EXPECT_TRUE(cursor->isVisible());
  EXPECT_EQ(s->composedImage().pixelColor(s->pixelAt(4, 5)), kRed);
}

// --- mouse ----------------------------------------------------------------------------

TEST(DrawingSurface, ReportsMouseMovesInUserUnits) {
  // Pixel (70, 55) maps to (2.5, 4.5). The signal carries the position as floats.
  auto s = makeSurface();
  s->show();
  QApplication::processEvents();
  QSignalSpy spy(s.get(), &DrawingSurface::mouseMoved);
  const QPointF local(70, 55);  // (2.5, 4.5)
  QMouseEvent move(QEvent::MouseMove, local, s->mapToGlobal(local), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  QApplication::sendEvent(s.get(), &move);
  ASSERT_EQ(spy.count(), 1);
  EXPECT_FLOAT_EQ(spy.at(0).at(0).toFloat(), 2.5f);
  EXPECT_FLOAT_EQ(spy.at(0).at(1).toFloat(), 4.5f);

  // The last pixel row, 109, maps to y = 10 - 109 / 10 = -0.9, not -1.
  const QPointF corner(0, 109);
  QMouseEvent move2(QEvent::MouseMove, corner, s->mapToGlobal(corner), Qt::NoButton,
                    Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(s.get(), &move2);
  ASSERT_EQ(spy.count(), 2);
  EXPECT_FLOAT_EQ(spy.at(1).at(0).toFloat(), -1.0f);
  EXPECT_FLOAT_EQ(spy.at(1).at(1).toFloat(), -0.9f);
}

// Mouse tracking must be on, or moves without a button pressed would send no mouseMoved.
TEST(DrawingSurface, TracksTheMouseWithoutAButtonPressed) {
  auto s = makeSurface();
  EXPECT_TRUE(s->hasMouseTracking());
}

// The pointer starts as an arrow, and setPointerShape sets the widget's cursor as well.
TEST(DrawingSurface, MousePointerTakesTheShapeGiven) {
  auto s = makeSurface();
  EXPECT_EQ(s->pointerShape(), Qt::ArrowCursor);
  s->setPointerShape(Qt::CrossCursor);
  EXPECT_EQ(s->pointerShape(), Qt::CrossCursor);
  EXPECT_EQ(s->cursor().shape(), Qt::CrossCursor);
  s->setPointerShape(Qt::ArrowCursor);
  EXPECT_EQ(s->cursor().shape(), Qt::ArrowCursor);
}

// The box covers columns 20..40 and rows 90..100, so pixel (30, 95) is inside it. After the widget
// grows, the drawing keeps its pixel position and the new area takes the back colour.
TEST(DrawingSurface, GrowingKeepsWhatIsDrawn) {
  auto s = makeSurface();
  s->filledBox(0, 0, 1, 1, kGreen);
  const QColor before = at(*s, 30, 95);
  s->resize(300, 200);
  EXPECT_EQ(s->image().size(), QSize(300, 200));
  EXPECT_EQ(before, kGreen);
  EXPECT_EQ(s->image().pixelColor(30, 95), kGreen);
  EXPECT_EQ(s->image().pixelColor(299, 199), kBack);
}

}  // namespace
