#pragma once
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRgb>
#include <functional>
#include <vector>

#include "gui/RoundLineSpans.h"

class QPainter;

namespace quilbo::gui {

// The pixels a small figure covers, kept as runs relative to one anchor pixel, so that
// the figure is set at any other pixel by copying its runs rather than asking the paint
// engine to draw it again. Only for figures the engine draws alike wherever their anchor
// lies (a circle about a pixel position, for one): record() checks that at two places.
class PixelStamp {
 public:
  // Records the pixels `draw` paints (in any colour but black) onto a black picture when
  // given the anchor pixel. `reach` is how far, in pixels, the figure may extend from its
  // anchor. The stamp is empty (valid() false) if the figure comes out otherwise at a
  // second anchor, or reaches farther.
  static PixelStamp record(int reach, const std::function<void(QPainter&, QPoint)>& draw);

  bool valid() const { return valid_; }
  // The box the stamp covers around its anchor at (0, 0).
  QRect bounds() const { return bounds_; }
  // Sets the stamp's pixels of `image` to `rgb`, its anchor at `at`; the stamp must lie
  // wholly within the image.
  void put(QImage& image, QPoint at, QRgb rgb) const;

 private:
  bool valid_ = false;
  QRect bounds_;
  std::vector<PixelSpan> spans_;
};

}  // namespace quilbo::gui
