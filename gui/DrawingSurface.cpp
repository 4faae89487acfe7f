/*
 * Keeps a widget's picture in an image the size of the widget and maps user-scale coordinates to
 * its pixels. Each drawing call maps its points through pixel(), then either writes runs of opaque
 * pixels straight into the image or draws through one painter opened lazily on it. drawn() ends
 * that painter and repaints after each call, unless a Pass is open; the outermost Pass does both
 * when it ends. Ring stamps and text fonts are cached by their exact parameters. Line shapes are
 * mapped and painted over the image at paint time, so they never enter it.
 */
#include "gui/DrawingSurface.h"

#include <QCursor>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>

#include "gui/LineShape.h"
#include "gui/WindowLook.h"

namespace quilbo::gui {

namespace {

// 96 dots per inch in dots per metre, for the image's resolution.
constexpr int kDotsPerMetre = 3780;

// Pixel positions are kept within this range, so that a coordinate far off the surface
// (or without a value, such as the logarithm of 0) still gives a pixel to draw towards.
constexpr double kPixelLimit = 1e7;

// Rounds half up, e.g. 2.5 gives 3 and -2.5 gives -2; NaN goes to the far negative edge.
int roundPixel(double v) {
  if (std::isnan(v)) v = -kPixelLimit;
  v = std::clamp(v, -kPixelLimit, kPixelLimit);
  return static_cast<int>(std::floor(v + 0.5));
}

// The largest reach (pixels from the centre) of a ring kept as a stamp.
constexpr int kLargestStampReach = 24;

// Runs of pixels are set directly only in an opaque colour; the engine blends others.
bool isOpaque(const QColor& color) { return color.alpha() == 255; }

// The pixel box with these two corners, both included.
QRect pixelBox(const QPoint& a, const QPoint& b) {
  // The corners may come in any order; e.g. (5,1) and (2,4) give the box from (2,1) to (5,4).
  return QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
               QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
}

}  // namespace

DrawingSurface::DrawingSurface(QWidget* parent) : QWidget(parent) {
  // The paint event draws the whole image, so Qt need not erase the background first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // Tracking lets mouseMoved report moves with no button held.
  setMouseTracking(true);
  setCursor(pointerShape_);
}

DrawingSurface::~DrawingSurface() = default;

// --- scale and mapping ------------------------------------------------------------------

void DrawingSurface::setScale(double left, double top, double width, double height) {
  // The scale is kept in single precision, as every coordinate is.
  scaleLeft_ = static_cast<float>(left);
  scaleTop_ = static_cast<float>(top);
  scaleWidth_ = static_cast<float>(width);
  scaleHeight_ = static_cast<float>(height);
  update();
}

float DrawingSurface::scaleWidth() const {
  ensureImage();
  // A zero width means pixels, so with scaleLeft 0 the mapping is the identity.
  return scaleWidth_ != 0.0f ? scaleWidth_ : static_cast<float>(image_.width());
}

float DrawingSurface::scaleHeight() const {
  ensureImage();
  return scaleHeight_ != 0.0f ? scaleHeight_ : static_cast<float>(image_.height());
}

double DrawingSurface::toPixelX(double x) const {
  const float xs = static_cast<float>(x);
  const float width = scaleWidth();  // makes the image the widget's size first
  // E.g. scaleLeft 0, scaleWidth 100, image 400 wide: x = 25 gives pixel 100.
  return (static_cast<double>(xs) - scaleLeft_) * image_.width() / width;
}

double DrawingSurface::toPixelY(double y) const {
  const float ys = static_cast<float>(y);
  const float height = scaleHeight();
  // A negative height flips y: scaleTop 10, height -10, image 200 high, y = 5 gives (5-10)*200/-10
  // = 100.
  return (static_cast<double>(ys) - scaleTop_) * image_.height() / height;
}

double DrawingSurface::toUserX(double pixelX) const {
  const float width = scaleWidth();
  // The inverse of toPixelX: pixel 100 on that 400-wide image with width 100 gives 25.
  return scaleLeft_ + pixelX * width / image_.width();
}

double DrawingSurface::toUserY(double pixelY) const {
  const float height = scaleHeight();
  return scaleTop_ + pixelY * height / image_.height();
}

QPoint DrawingSurface::pixelAt(double x, double y) const {
  return QPoint(roundPixel(toPixelX(x)), roundPixel(toPixelY(y)));
}

// Callers pass coordinates already narrowed to float, so every mapping starts from the same
// single-precision value.
QPoint DrawingSurface::pixel(float x, float y) const { return pixelAt(x, y); }

// --- drawing state ------------------------------------------------------------------------

void DrawingSurface::setFontName(const QString& family) { fontName_ = family; }

void DrawingSurface::setFontSize(double points) {
  // A zero or negative size is ignored and the previous size stays.
  if (points > 0.0) fontPoints_ = points;
}

QFont DrawingSurface::textFont() const { return currentTextFont().font; }

void DrawingSurface::setCurrentPosition(double x, double y) {
  currentX_ = static_cast<float>(x);
  currentY_ = static_cast<float>(y);
}

// --- the image ------------------------------------------------------------------------------

void DrawingSurface::ensureImage() const {
  // At least 1 by 1, so the image is never null even on a zero-sized widget.
  const QSize wanted(std::max(1, width()), std::max(1, height()));
  if (image_.size() == wanted) return;
  // The open painter works on the old image and must end before that image is replaced.
  endPainting();
  // 32-bit pixels, so fillPixels and putSpans can write one QRgb per pixel.
  QImage grown(wanted, QImage::Format_RGB32);
  grown.setDotsPerMeterX(kDotsPerMetre);
  grown.setDotsPerMeterY(kDotsPerMetre);
  // New area is back colour; the old picture is copied to the top left, and a smaller widget crops
  // it.
  grown.fill(backColor_);
  if (!image_.isNull()) {
    QPainter painter(&grown);
    painter.drawImage(0, 0, image_);
  }
  image_ = grown;
}

const QImage& DrawingSurface::image() const {
  ensureImage();
  // The painter ends here: the image holds all that was drawn and is shared, not copied,
  // by those who keep it.
  endPainting();
  return image_;
}

void DrawingSurface::resizeEvent(QResizeEvent* event) {
  // The image takes the new size before the base handler and any repaint that follows.
  ensureImage();
  QWidget::resizeEvent(event);
}

// --- passes and the painter -----------------------------------------------------------------

DrawingSurface::Pass::Pass(DrawingSurface& surface) : surface_(surface) { ++surface_.passDepth_; }

DrawingSurface::Pass::~Pass() {
  // Only the outermost pass ends the painter and repaints.
  if (--surface_.passDepth_ > 0) return;
  surface_.endPainting();
  surface_.update();
}

QPainter& DrawingSurface::painter() {
  ensureImage();
  if (!painter_) {
    painter_ = std::make_unique<QPainter>(&image_);
    // Without antialiasing the engine covers whole pixels, matching the runs written directly.
    painter_->setRenderHint(QPainter::Antialiasing, false);
  }
  return *painter_;
}

void DrawingSurface::endPainting() const { painter_.reset(); }

void DrawingSurface::drawn() {
  // Inside a pass the painter stays open for the next call.
  if (passDepth_ > 0) return;
  endPainting();
  update();
}

// --- drawing --------------------------------------------------------------------------------

void DrawingSurface::clear() {
  ensureImage();
  image_.fill(backColor_);
  currentX_ = 0.0f;
  currentY_ = 0.0f;
  drawn();
}

void DrawingSurface::point(double x, double y, const QColor& color) {
  setCurrentPosition(x, y);
  ensureImage();
  const QPoint p = pixel(currentX_, currentY_);
  // At width 1 the pixel is set directly; a pixel outside the image is skipped.
  if (drawWidth_ <= 1) {
    if (image_.rect().contains(p)) image_.setPixelColor(p, color);
  } else {
    // A round dot of draw width across, centred on the pixel. Its outline passes through
    // pixel centres, so which of them it covers depends on where it lies: the engine
    // draws every dot.
    QPainter& painter = this->painter();
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    const double r = drawWidth_ / 2.0;
    // The dot is centred on the pixel's centre; width 3 gives a radius of 1.5.
    painter.drawEllipse(QPointF(p.x() + 0.5, p.y() + 0.5), r, r);
  }
  drawn();
}

void DrawingSurface::lineTo(double x, double y, const QColor& color) {
  line(currentX_, currentY_, x, y, color);
}

void DrawingSurface::line(double x1, double y1, double x2, double y2, const QColor& color) {
  ensureImage();
  // The first end is mapped before the current position moves to the second.
  const QPoint a = pixel(static_cast<float>(x1), static_cast<float>(y1));
  setCurrentPosition(x2, y2);
  const QPoint b = pixel(currentX_, currentY_);
  linePixels(a, b, color);
  drawn();
}

void DrawingSurface::linePixels(QPoint a, QPoint b, const QColor& color) {
  if (isOpaque(color)) {
    // E.g. ends (5,2) and (1,2) fill x 1 to 5 on row 2.
    if (drawWidth_ <= 1 && (a.x() == b.x() || a.y() == b.y())) {
      // The engine's one-pixel line along an axis covers the box of its two ends.
      fillPixels(std::min(a.x(), b.x()), std::min(a.y(), b.y()), std::max(a.x(), b.x()),
                 std::max(a.y(), b.y()), color);
      return;
    }
    spans_.clear();
    // The runs vector is kept as a member and emptied for each line; when roundLineSpans returns
    // false, the painter draws instead.
    if (drawWidth_ == 2 && roundLineSpans(a, b, image_.rect(), spans_)) {
      putSpans(spans_, color.rgb());
      return;
    }
  }
  QPainter& painter = this->painter();
  // Square caps at width 1 cover both end pixels; wider lines get round caps.
  painter.setPen(QPen(color, drawWidth_, Qt::SolidLine, drawWidth_ <= 1 ? Qt::SquareCap : Qt::RoundCap,
                      Qt::RoundJoin));
  // A zero-length line is drawn as a point.
  if (a == b) {
    painter.drawPoint(a);
  } else {
    painter.drawLine(a, b);
  }
}

void DrawingSurface::putSpans(const std::vector<PixelSpan>& spans, QRgb rgb) {
  uchar* bits = image_.bits();
  const qsizetype bytesPerLine = image_.bytesPerLine();
  for (const PixelSpan& s : spans) {
    // Rows are found by bytes per line; each span runs from left to right inclusive.
    auto* row = reinterpret_cast<QRgb*>(bits + bytesPerLine * s.y);
    std::fill(row + s.left, row + s.right + 1, rgb);
  }
}

void DrawingSurface::fillPixels(int left, int top, int right, int bottom, const QColor& color) {
  if (right < left || bottom < top) return;
  // A translucent colour goes through the painter so it blends with what is there.
  if (!isOpaque(color)) {
    painter().fillRect(QRect(QPoint(left, top), QPoint(right, bottom)), color);
    return;
  }
  // Opaque boxes are clipped by hand; one wholly off the image ends at the next check.
  left = std::max(left, 0);
  top = std::max(top, 0);
  right = std::min(right, image_.width() - 1);
  bottom = std::min(bottom, image_.height() - 1);
  if (right < left || bottom < top) return;
  const QRgb rgb = color.rgb();
  uchar* bits = image_.bits();
  const qsizetype bytesPerLine = image_.bytesPerLine();
  for (int y = top; y <= bottom; ++y) {
    auto* row = reinterpret_cast<QRgb*>(bits + bytesPerLine * y);
    std::fill(row + left, row + right + 1, rgb);
  }
}

// The outline of a pixel box (bounds inclusive) in the draw width: centred on the
// bounds in the solid style, wholly inside them in the inside-solid style.
void DrawingSurface::outlinePixels(QRect bounds, const QColor& color) {
  const int w = drawWidth_;
  // E.g. width 3: solid has out 1, in 1 (one pixel each side of the bound); inside-solid has out
  // 0, in 2; width 1 gives 0 and 0.
  const int out = drawStyle_ == DrawStyle::InsideSolid ? 0 : w / 2;  // pixels outside
  const int in = w - 1 - out;                                         // pixels inside
  const int l = bounds.left(), t = bounds.top(), r = bounds.right(), b = bounds.bottom();
  // The four bands overlap at the corners.
  fillPixels(l - out, t - out, r + out, t + in, color);  // top
  fillPixels(l - out, b - in, r + out, b + out, color);  // bottom
  fillPixels(l - out, t - out, l + in, b + out, color);  // left
  fillPixels(r - in, t - out, r + out, b + out, color);  // right
}

void DrawingSurface::box(double x1, double y1, double x2, double y2, const QColor& color) {
  ensureImage();
  const QPoint a = pixel(static_cast<float>(x1), static_cast<float>(y1));
  setCurrentPosition(x2, y2);
  const QPoint b = pixel(currentX_, currentY_);
  outlinePixels(pixelBox(a, b), color);
  drawn();
}

void DrawingSurface::filledBox(double x1, double y1, double x2, double y2, const QColor& color) {
  ensureImage();
  const QPoint a = pixel(static_cast<float>(x1), static_cast<float>(y1));
  setCurrentPosition(x2, y2);
  const QPoint b = pixel(currentX_, currentY_);
  const QRect bounds = pixelBox(a, b);
  // The outline is added after the fill, so in the solid style it reaches out pixels past the
  // bounds.
  fillPixels(bounds.left(), bounds.top(), bounds.right(), bounds.bottom(), color);
  outlinePixels(bounds, color);
  drawn();
}

void DrawingSurface::circle(double x, double y, double radius, const QColor& color) {
  ensureImage();
  setCurrentPosition(x, y);
  const QPoint c = pixel(currentX_, currentY_);
  // Radius in pixels along x: radius 5, image 400 wide, scale width 100 gives 20; fabs keeps it
  // positive under a negative scale width.
  const double radiusPixels =
      std::fabs(static_cast<double>(static_cast<float>(radius)) * image_.width() / scaleWidth());
  double r = radiusPixels;
  // Inside-solid pulls the ring in by half the extra width: width 5 takes 2 off the radius.
  if (drawStyle_ == DrawStyle::InsideSolid && drawWidth_ > 1) r -= (drawWidth_ - 1) / 2.0;
  if (r < 0.0) r = 0.0;
  const PixelStamp& stamp = ringStamp(r);
  // The stamp is used only for an opaque colour and when all its pixels fall inside the image;
  // otherwise the painter draws the ring.
  if (isOpaque(color) && stamp.valid() && image_.rect().contains(stamp.bounds().translated(c))) {
    stamp.put(image_, c, color.rgb());
  } else {
    QPainter& painter = this->painter();
    painter.setPen(QPen(color, drawWidth_));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QPointF(c), r, r);
  }
  drawn();
}

const PixelStamp& DrawingSurface::ringStamp(double radiusPixels) {
  for (const RingStamp& known : ringStamps_) {
    // Matching is by exact radius and width; the cache only grows.
    if (known.radiusPixels == radiusPixels && known.width == drawWidth_) return known.stamp;
  }
  const int width = drawWidth_;
  // E.g. radius 10.3, width 2: 11+2+1 = 14, within 24, so a stamp is recorded; radius 22 at width
  // 2 gives 25 and none.
  const int reach = static_cast<int>(std::ceil(radiusPixels)) + width + 1;
  PixelStamp stamp;
  if (reach <= kLargestStampReach) {
    // The stamp is recorded with the same pen, no brush and the same ellipse as the painter
    // fallback.
    stamp = PixelStamp::record(reach, [radiusPixels, width](QPainter& painter, QPoint at) {
      painter.setPen(QPen(Qt::white, width));
      painter.setBrush(Qt::NoBrush);
      painter.drawEllipse(QPointF(at), radiusPixels, radiusPixels);
    });
  }
  // Invalid stamps are cached too, so the size check is not repeated for that pair.
  ringStamps_.push_back({radiusPixels, width, std::move(stamp)});
  return ringStamps_.back().stamp;
}

const DrawingSurface::TextFont& DrawingSurface::currentTextFont() const {
  for (const TextFont& known : textFonts_) {
    // Fonts are matched by exact size and name, so each pair is built once.
    if (known.points == fontPoints_ && known.name == fontName_) return known;
  }
  TextFont font;
  font.name = fontName_;
  font.points = fontPoints_;
  font.font = windowFont(fontPoints_, false, false, fontName_);
  // The metrics are made once with the font and serve textWidth and print.
  font.metrics.emplace(font.font);
  textFonts_.push_back(std::move(font));
  return textFonts_.back();
}

double DrawingSurface::textWidth(const QString& text) const {
  ensureImage();
  // Pixels to user units: 50 pixels, scale width 100, image 400 wide gives 12.5.
  return currentTextFont().metrics->horizontalAdvance(text) * static_cast<double>(scaleWidth()) /
         image_.width();
}

void DrawingSurface::print(const QString& text) {
  ensureImage();
  const TextFont& font = currentTextFont();
  const QPoint topLeft = pixel(currentX_, currentY_);
  QPainter& painter = this->painter();
  painter.setFont(font.font);
  painter.setPen(foreColor_);
  // drawText takes a baseline, so the ascent is added to put the text's top at the current
  // position.
  painter.drawText(QPoint(topLeft.x(), topLeft.y() + font.metrics->ascent()), text);
  // Only x advances; y stays on the same line.
  currentX_ = static_cast<float>(currentX_ + textWidth(text));
  drawn();
}

// --- line shapes ------------------------------------------------------------------------

LineShape* DrawingSurface::addLineShape(const QString& name) {
  auto* shape = new LineShape(this, name);
  // Shapes are painted in the order added, later ones over earlier.
  lineShapes_.push_back(shape);
  update();
  return shape;
}

void DrawingSurface::paintLineShapes(QPainter& painter) const {
  painter.setRenderHint(QPainter::Antialiasing, false);
  for (const LineShape* shape : lineShapes_) {
    if (!shape->isVisible()) continue;
    painter.setPen(QPen(shape->color(), shape->width(), Qt::SolidLine, Qt::SquareCap));
    // Ends are mapped at paint time with the present scale, so a new scale moves the shapes.
    const QPoint a = pixel(shape->x1(), shape->y1());
    const QPoint b = pixel(shape->x2(), shape->y2());
    if (a == b) {
      painter.drawPoint(a);
    } else {
      painter.drawLine(a, b);
    }
  }
}

QImage DrawingSurface::composedImage() const {
  // Painting on the copy detaches it from the shared image, so image_ never gets the line shapes.
  QImage composed = image();
  QPainter painter(&composed);
  paintLineShapes(painter);
  return composed;
}

void DrawingSurface::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // image() ends any open painter so the screen shows everything drawn; the next drawing call
  // opens a new one.
  painter.drawImage(0, 0, image());
  paintLineShapes(painter);
}

// --- mouse --------------------------------------------------------------------------------

void DrawingSurface::setPointerShape(Qt::CursorShape shape) {
  // An unchanged shape leaves the cursor as it is.
  if (shape == pointerShape_) return;
  pointerShape_ = shape;
  setCursor(shape);
}

void DrawingSurface::mouseMoveEvent(QMouseEvent* event) {
  const QPointF p = event->position();
  // The pointer's pixel position is mapped back to user coordinates before it is reported.
  emit mouseMoved(static_cast<float>(toUserX(p.x())), static_cast<float>(toUserY(p.y())));
  QWidget::mouseMoveEvent(event);
}

}  // namespace quilbo::gui
