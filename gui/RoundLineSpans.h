#pragma once
#include <QPoint>
#include <QRect>
#include <vector>

namespace quilbo::gui {

// One run of pixels on one row of an image: columns left to right, both included.
struct PixelSpan {
  int y = 0;
  int left = 0;
  int right = 0;
};

// The pixels the raster paint engine covers when it strokes the line between the pixel
// positions a and b with an aliased, round-capped pen two pixels wide: those whose centre
// lies nearer than one pixel to the segment from a to b. Appends them to `spans`, row by
// row, and answers true.
//
// Answers false, appending nothing, where the engine itself has to draw the line: when a
// pixel centre lies so near the outline (kRoundLineMargin) that the engine's fixed-point
// outline decides it, when a slanting line is longer than kLongestSlantingRoundLine
// along an axis, or when the line comes within two pixels of the edge of `bounds` (the
// image), where the fixed-point rounding of negative positions is another.
bool roundLineSpans(QPoint a, QPoint b, const QRect& bounds, std::vector<PixelSpan>& spans);

// How near (in pixels) a pixel centre may lie to the outline of the stroke before the
// line is left to the engine. The engine rounds the outline's corners to 1/64 pixel and
// steps along its edges in fixed point: of all the slanting lines up to 150 pixels along
// either axis, no pixel it decides otherwise than the exact geometry lies farther than
// 0.0105 pixel from the outline (longer lines reach 0.016). A line along an axis has its
// outline on whole and half pixels, away from every pixel centre.
constexpr double kRoundLineMargin = 0.025;
constexpr int kLongestSlantingRoundLine = 150;

}  // namespace quilbo::gui
