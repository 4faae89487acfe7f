#include "gui/PixelStamp.h"

#include <QPainter>

namespace quilbo::gui {

namespace {

// The runs of the pixels that are not black within `reach` of `anchor`, relative to it,
// and whether the picture is black beyond that reach.
bool runsAround(const QImage& picture, QPoint anchor, int reach, std::vector<PixelSpan>& spans) {
  spans.clear();
  const QRgb clear = qRgb(0, 0, 0);
  for (int y = 0; y < picture.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
    int left = 1, right = 0;
    for (int x = 0; x < picture.width(); ++x) {
      if (row[x] == clear) continue;
      if (std::abs(x - anchor.x()) > reach || std::abs(y - anchor.y()) > reach) return false;
      if (left <= right && x != right + 1) {  // a gap: the row holds two runs
        spans.push_back({y - anchor.y(), left - anchor.x(), right - anchor.x()});
        left = 1;
        right = 0;
      }
      if (left > right) left = x;
      right = x;
    }
    if (left <= right) spans.push_back({y - anchor.y(), left - anchor.x(), right - anchor.x()});
  }
  return true;
}

std::vector<PixelSpan> drawnRuns(int reach, QPoint anchor, const std::function<void(QPainter&, QPoint)>& draw,
                                 bool& withinReach) {
  // Room for the anchor at the given place and a margin beyond the reach on every side.
  QImage picture(anchor.x() + reach + 4, anchor.y() + reach + 4, QImage::Format_RGB32);
  picture.fill(qRgb(0, 0, 0));
  {
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing, false);
    draw(painter, anchor);
  }
  std::vector<PixelSpan> spans;
  withinReach = runsAround(picture, anchor, reach, spans);
  return spans;
}

bool sameRuns(const std::vector<PixelSpan>& a, const std::vector<PixelSpan>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i].y != b[i].y || a[i].left != b[i].left || a[i].right != b[i].right) return false;
  }
  return true;
}

}  // namespace

PixelStamp PixelStamp::record(int reach, const std::function<void(QPainter&, QPoint)>& draw) {
  PixelStamp stamp;
  bool nearWithin = false, farWithin = false;
  const QPoint nearAnchor(reach + 4, reach + 4);
  const QPoint farAnchor(reach + 4 + 37, reach + 4 + 52);  // an odd and an even step away
  stamp.spans_ = drawnRuns(reach, nearAnchor, draw, nearWithin);
  const std::vector<PixelSpan> far = drawnRuns(reach, farAnchor, draw, farWithin);
  stamp.valid_ = nearWithin && farWithin && sameRuns(stamp.spans_, far);
  if (!stamp.valid_) {
    stamp.spans_.clear();
    return stamp;
  }
  for (const PixelSpan& s : stamp.spans_) {
    stamp.bounds_ |= QRect(QPoint(s.left, s.y), QPoint(s.right, s.y));
  }
  return stamp;
}

void PixelStamp::put(QImage& image, QPoint at, QRgb rgb) const {
  uchar* bits = image.bits();
  const qsizetype bytesPerLine = image.bytesPerLine();
  for (const PixelSpan& s : spans_) {
    auto* row = reinterpret_cast<QRgb*>(bits + bytesPerLine * (at.y() + s.y));
    std::fill(row + at.x() + s.left, row + at.x() + s.right + 1, rgb);
  }
}

}  // namespace quilbo::gui
