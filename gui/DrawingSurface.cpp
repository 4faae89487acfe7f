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

int roundPixel(double v) {
  if (std::isnan(v)) v = -kPixelLimit;
  v = std::clamp(v, -kPixelLimit, kPixelLimit);
  return static_cast<int>(std::floor(v + 0.5));
}

// The pixel box with these two corners, both included.
QRect pixelBox(const QPoint& a, const QPoint& b) {
  return QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
               QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
}

}  // namespace

DrawingSurface::DrawingSurface(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
  setCursor(pointerShape_);
}

// --- scale and mapping ------------------------------------------------------------------

void DrawingSurface::setScale(double left, double top, double width, double height) {
  scaleLeft_ = static_cast<float>(left);
  scaleTop_ = static_cast<float>(top);
  scaleWidth_ = static_cast<float>(width);
  scaleHeight_ = static_cast<float>(height);
  update();
}

float DrawingSurface::scaleWidth() const {
  ensureImage();
  return scaleWidth_ != 0.0f ? scaleWidth_ : static_cast<float>(image_.width());
}

float DrawingSurface::scaleHeight() const {
  ensureImage();
  return scaleHeight_ != 0.0f ? scaleHeight_ : static_cast<float>(image_.height());
}

double DrawingSurface::toPixelX(double x) const {
  const float xs = static_cast<float>(x);
  return (static_cast<double>(xs) - scaleLeft_) * image().width() / scaleWidth();
}

double DrawingSurface::toPixelY(double y) const {
  const float ys = static_cast<float>(y);
  return (static_cast<double>(ys) - scaleTop_) * image().height() / scaleHeight();
}

double DrawingSurface::toUserX(double pixelX) const {
  return scaleLeft_ + pixelX * scaleWidth() / image().width();
}

double DrawingSurface::toUserY(double pixelY) const {
  return scaleTop_ + pixelY * scaleHeight() / image().height();
}

QPoint DrawingSurface::pixelAt(double x, double y) const {
  return QPoint(roundPixel(toPixelX(x)), roundPixel(toPixelY(y)));
}

QPoint DrawingSurface::pixel(float x, float y) const { return pixelAt(x, y); }

// --- drawing state ------------------------------------------------------------------------

void DrawingSurface::setFontName(const QString& family) { fontName_ = family; }

void DrawingSurface::setFontSize(double points) {
  if (points > 0.0) fontPoints_ = points;
}

QFont DrawingSurface::textFont() const { return windowFont(fontPoints_, false, false, fontName_); }

void DrawingSurface::setCurrentPosition(double x, double y) {
  currentX_ = static_cast<float>(x);
  currentY_ = static_cast<float>(y);
}

// --- the image ------------------------------------------------------------------------------

void DrawingSurface::ensureImage() const {
  const QSize wanted(std::max(1, width()), std::max(1, height()));
  if (image_.size() == wanted) return;
  QImage grown(wanted, QImage::Format_RGB32);
  grown.setDotsPerMeterX(kDotsPerMetre);
  grown.setDotsPerMeterY(kDotsPerMetre);
  grown.fill(backColor_);
  if (!image_.isNull()) {
    QPainter painter(&grown);
    painter.drawImage(0, 0, image_);
  }
  image_ = grown;
}

const QImage& DrawingSurface::image() const {
  ensureImage();
  return image_;
}

void DrawingSurface::resizeEvent(QResizeEvent* event) {
  ensureImage();
  QWidget::resizeEvent(event);
}

// --- drawing --------------------------------------------------------------------------------

void DrawingSurface::clear() {
  ensureImage();
  image_.fill(backColor_);
  currentX_ = 0.0f;
  currentY_ = 0.0f;
  update();
}

void DrawingSurface::point(double x, double y, const QColor& color) {
  setCurrentPosition(x, y);
  ensureImage();
  const QPoint p = pixel(currentX_, currentY_);
  QPainter painter(&image_);
  painter.setRenderHint(QPainter::Antialiasing, false);
  if (drawWidth_ <= 1) {
    if (image_.rect().contains(p)) image_.setPixelColor(p, color);
  } else {
    // A round dot of draw width across, centred on the pixel.
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    const double r = drawWidth_ / 2.0;
    painter.drawEllipse(QPointF(p.x() + 0.5, p.y() + 0.5), r, r);
  }
  update();
}

void DrawingSurface::lineTo(double x, double y, const QColor& color) {
  line(currentX_, currentY_, x, y, color);
}

void DrawingSurface::line(double x1, double y1, double x2, double y2, const QColor& color) {
  ensureImage();
  const QPoint a = pixel(static_cast<float>(x1), static_cast<float>(y1));
  setCurrentPosition(x2, y2);
  const QPoint b = pixel(currentX_, currentY_);
  QPainter painter(&image_);
  painter.setRenderHint(QPainter::Antialiasing, false);
  QPen pen(color, drawWidth_, Qt::SolidLine, drawWidth_ <= 1 ? Qt::SquareCap : Qt::RoundCap,
           Qt::RoundJoin);
  painter.setPen(pen);
  if (a == b) {
    painter.drawPoint(a);
  } else {
    painter.drawLine(a, b);
  }
  update();
}

void DrawingSurface::fillPixels(QPainter& painter, int left, int top, int right, int bottom,
                                const QColor& color) const {
  if (right < left || bottom < top) return;
  painter.fillRect(QRect(QPoint(left, top), QPoint(right, bottom)), color);
}

// The outline of a pixel box (bounds inclusive) in the draw width: centred on the
// bounds in the solid style, wholly inside them in the inside-solid style.
void DrawingSurface::outlinePixels(QPainter& painter, QRect bounds, const QColor& color) const {
  const int w = drawWidth_;
  const int out = drawStyle_ == DrawStyle::InsideSolid ? 0 : w / 2;  // pixels outside
  const int in = w - 1 - out;                                         // pixels inside
  const int l = bounds.left(), t = bounds.top(), r = bounds.right(), b = bounds.bottom();
  fillPixels(painter, l - out, t - out, r + out, t + in, color);  // top
  fillPixels(painter, l - out, b - in, r + out, b + out, color);  // bottom
  fillPixels(painter, l - out, t - out, l + in, b + out, color);  // left
  fillPixels(painter, r - in, t - out, r + out, b + out, color);  // right
}

void DrawingSurface::box(double x1, double y1, double x2, double y2, const QColor& color) {
  ensureImage();
  const QPoint a = pixel(static_cast<float>(x1), static_cast<float>(y1));
  setCurrentPosition(x2, y2);
  const QPoint b = pixel(currentX_, currentY_);
  QPainter painter(&image_);
  outlinePixels(painter, pixelBox(a, b), color);
  update();
}

void DrawingSurface::filledBox(double x1, double y1, double x2, double y2, const QColor& color) {
  ensureImage();
  const QPoint a = pixel(static_cast<float>(x1), static_cast<float>(y1));
  setCurrentPosition(x2, y2);
  const QPoint b = pixel(currentX_, currentY_);
  const QRect bounds = pixelBox(a, b);
  QPainter painter(&image_);
  fillPixels(painter, bounds.left(), bounds.top(), bounds.right(), bounds.bottom(), color);
  outlinePixels(painter, bounds, color);
  update();
}

void DrawingSurface::circle(double x, double y, double radius, const QColor& color) {
  ensureImage();
  setCurrentPosition(x, y);
  const QPoint c = pixel(currentX_, currentY_);
  const double radiusPixels =
      std::fabs(static_cast<double>(static_cast<float>(radius)) * image_.width() / scaleWidth());
  QPainter painter(&image_);
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(QPen(color, drawWidth_));
  painter.setBrush(Qt::NoBrush);
  double r = radiusPixels;
  if (drawStyle_ == DrawStyle::InsideSolid && drawWidth_ > 1) r -= (drawWidth_ - 1) / 2.0;
  if (r < 0.0) r = 0.0;
  painter.drawEllipse(QPointF(c), r, r);
  update();
}

double DrawingSurface::textWidth(const QString& text) const {
  const QFontMetrics metrics(textFont());
  return metrics.horizontalAdvance(text) * static_cast<double>(scaleWidth()) / image().width();
}

void DrawingSurface::print(const QString& text) {
  ensureImage();
  const QFont font = textFont();
  const QFontMetrics metrics(font);
  const QPoint topLeft = pixel(currentX_, currentY_);
  QPainter painter(&image_);
  painter.setFont(font);
  painter.setPen(foreColor_);
  painter.drawText(QPoint(topLeft.x(), topLeft.y() + metrics.ascent()), text);
  currentX_ = static_cast<float>(currentX_ + textWidth(text));
  update();
}

// --- line shapes ------------------------------------------------------------------------

LineShape* DrawingSurface::addLineShape(const QString& name) {
  auto* shape = new LineShape(this, name);
  lineShapes_.push_back(shape);
  update();
  return shape;
}

void DrawingSurface::paintLineShapes(QPainter& painter) const {
  painter.setRenderHint(QPainter::Antialiasing, false);
  for (const LineShape* shape : lineShapes_) {
    if (!shape->isVisible()) continue;
    painter.setPen(QPen(shape->color(), shape->width(), Qt::SolidLine, Qt::SquareCap));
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
  QImage composed = image();
  QPainter painter(&composed);
  paintLineShapes(painter);
  return composed;
}

void DrawingSurface::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(0, 0, image());
  paintLineShapes(painter);
}

// --- mouse --------------------------------------------------------------------------------

void DrawingSurface::setPointerShape(Qt::CursorShape shape) {
  if (shape == pointerShape_) return;
  pointerShape_ = shape;
  setCursor(shape);
}

void DrawingSurface::mouseMoveEvent(QMouseEvent* event) {
  const QPointF p = event->position();
  emit mouseMoved(static_cast<float>(toUserX(p.x())), static_cast<float>(toUserY(p.y())));
  QWidget::mouseMoveEvent(event);
}

}  // namespace quilbo::gui
