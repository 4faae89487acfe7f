#pragma once
#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPointF>
#include <QString>
#include <QWidget>
#include <memory>
#include <optional>
#include <vector>

#include "gui/PixelStamp.h"
#include "gui/RoundLineSpans.h"

class QPainter;

namespace quilbo::gui {

class LineShape;

// A picture box used as a drawing surface. What is drawn goes into a persistent image
// (a QImage at 96 dots per inch, the size of the widget) that shows whenever the widget
// is shown, survives being covered, and is what a bitmap save writes (image()).
//
// Drawing takes positions in the surface's user scale: the left edge is x = scaleLeft,
// the right edge x = scaleLeft + scaleWidth, the top edge y = scaleTop and the bottom
// edge y = scaleTop + scaleHeight (a negative height makes y grow upwards). Every
// coordinate is taken as a single-precision number, as the graphics methods of the
// picture boxes do. Without a scale of its own the surface counts in pixels.
//
// Line shapes (cursor lines) are laid over the image with their own end points and
// visibility; they are never part of the image.
//
// A whole picture is drawn in one pass (see Pass): one painter on the image for all its
// calls, and one repaint at the end. The runs of pixels the paint engine would cover
// anyway (boxes, lines along the axes, two-pixel round lines, small circles) are set in
// the image directly, with the pixels the engine gives them.
class DrawingSurface : public QWidget {
  Q_OBJECT
 public:
  // How the outline of a box or circle lies on its bounds: centred on them, or drawn
  // wholly inside them (matters from a draw width of 2 on).
  enum class DrawStyle { Solid, InsideSolid };

  // Keeps one painter on the image from its making to its end, for a run of drawing calls
  // (a whole chart), and repaints the surface once, at its end. Passes may nest. Without
  // one, every drawing call paints and repaints on its own.
  class Pass {
   public:
    explicit Pass(DrawingSurface& surface);
    ~Pass();
    Pass(const Pass&) = delete;
    Pass& operator=(const Pass&) = delete;

   private:
    DrawingSurface& surface_;
  };

  explicit DrawingSurface(QWidget* parent = nullptr);
  ~DrawingSurface() override;

  // --- scale and mapping --------------------------------------------------------------
  void setScale(double left, double top, double width, double height);
  float scaleTop() const { return scaleTop_; }
  float scaleWidth() const;
  float scaleHeight() const;
  // User coordinates to pixel positions (not rounded) and back.
  double toPixelX(double x) const;
  double toPixelY(double y) const;
  double toUserX(double pixelX) const;
  double toUserY(double pixelY) const;
  // The pixel that a user position falls on (the rounded pixel position).
  QPoint pixelAt(double x, double y) const;

  // --- drawing state ------------------------------------------------------------------
  void setBackColor(const QColor& color) { backColor_ = color; }
  void setForeColor(const QColor& color) { foreColor_ = color; }
  QColor foreColor() const { return foreColor_; }
  void setDrawWidth(int width) { drawWidth_ = width < 1 ? 1 : width; }
  void setDrawStyle(DrawStyle style) { drawStyle_ = style; }
  void setFontName(const QString& family);
  void setFontSize(double points);
  // The font texts are printed in (pixel size fixed at 96 dots per inch).
  QFont textFont() const;

  float currentX() const { return currentX_; }
  float currentY() const { return currentY_; }
  void setCurrentPosition(double x, double y);

  // --- drawing ------------------------------------------------------------------------
  // Fills the image with the back colour; the current position goes to (0, 0).
  void clear();
  // Sets one dot (draw width across) and makes it the current position.
  void point(double x, double y, const QColor& color);
  void point(double x, double y) { point(x, y, foreColor_); }
  // A line from the current position; its end becomes the current position.
  void lineTo(double x, double y, const QColor& color);
  // A line between two points; the second becomes the current position.
  void line(double x1, double y1, double x2, double y2, const QColor& color);
  // The outline of the box with these corners; the second corner becomes current.
  void box(double x1, double y1, double x2, double y2, const QColor& color);
  // The box with these corners filled with the colour (outline included).
  void filledBox(double x1, double y1, double x2, double y2, const QColor& color);
  // A circle whose radius is measured along the x axis; the centre becomes current.
  void circle(double x, double y, double radius, const QColor& color);
  // Prints the text in the fore colour, without background, with its top left at the
  // current position; the position moves to the end of the text on the same line.
  void print(const QString& text);
  // The width of a text in user units at the present font.
  double textWidth(const QString& text) const;

  // --- line shapes --------------------------------------------------------------------
  LineShape* addLineShape(const QString& name);

  // --- mouse pointer ------------------------------------------------------------------
  void setPointerShape(Qt::CursorShape shape);
  Qt::CursorShape pointerShape() const { return pointerShape_; }

  // --- the picture --------------------------------------------------------------------
  // The persistent image (without the line shapes), with everything drawn so far.
  const QImage& image() const;
  // What the surface shows: the image with the visible line shapes over it.
  QImage composedImage() const;

 signals:
  // The pointer moved over the surface; the position in the user scale.
  void mouseMoved(float x, float y);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  // A font texts are printed in, with its metrics, for one name and size.
  struct TextFont {
    QString name;
    double points = 0.0;
    QFont font;
    std::optional<QFontMetrics> metrics;
  };
  // A ring's pixels, for one radius and draw width.
  struct RingStamp {
    double radiusPixels = 0.0;
    int width = 0;
    PixelStamp stamp;
  };

  void ensureImage() const;
  QPoint pixel(float x, float y) const;
  void paintLineShapes(QPainter& painter) const;
  // The painter of the present pass (or of the present call), opened on first use.
  QPainter& painter();
  // Ends the painter, so that the image holds all that was drawn.
  void endPainting() const;
  // A drawing call is done: outside a pass, its painter ends and the surface repaints.
  void drawn();
  const TextFont& currentTextFont() const;
  // The stroke of a line between two pixels in the draw width.
  void linePixels(QPoint a, QPoint b, const QColor& color);
  // Sets the pixels of the runs, which lie within the image.
  void putSpans(const std::vector<PixelSpan>& spans, QRgb rgb);
  // Sets the pixels of the box (bounds inclusive) clipped to the image.
  void fillPixels(int left, int top, int right, int bottom, const QColor& color);
  void outlinePixels(QRect bounds, const QColor& color);
  // The stamp of a ring of this radius in the draw width; invalid where the engine has
  // to draw each ring.
  const PixelStamp& ringStamp(double radiusPixels);

  mutable QImage image_;
  mutable std::unique_ptr<QPainter> painter_;
  int passDepth_ = 0;
  mutable std::vector<TextFont> textFonts_;  // the names and sizes used so far
  std::vector<RingStamp> ringStamps_;
  std::vector<PixelSpan> spans_;  // the runs of the line being drawn
  float scaleLeft_ = 0.0f;
  float scaleTop_ = 0.0f;
  float scaleWidth_ = 0.0f;   // 0: pixels
  float scaleHeight_ = 0.0f;  // 0: pixels
  QColor backColor_ = Qt::white;
  QColor foreColor_ = Qt::black;
  int drawWidth_ = 1;
  DrawStyle drawStyle_ = DrawStyle::Solid;
  QString fontName_ = QStringLiteral("Times New Roman");
  double fontPoints_ = 8.25;
  float currentX_ = 0.0f;
  float currentY_ = 0.0f;
  Qt::CursorShape pointerShape_ = Qt::ArrowCursor;
  std::vector<LineShape*> lineShapes_;
};

}  // namespace quilbo::gui
