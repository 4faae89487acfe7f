#pragma once
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QString>
#include <functional>

namespace quilbo::test {

// The pixel rows in which two pictures of the same size differ.
inline int differingRows(const QImage& a, const QImage& b) {
  int rows = 0;
  for (int y = 0; y < a.height() && y < b.height(); ++y) {
    for (int x = 0; x < a.width() && x < b.width(); ++x) {
      if (a.pixel(x, y) != b.pixel(x, y)) {
        ++rows;
        break;
      }
    }
  }
  return rows;
}

// How many pixel rows of the underscore of a name such as "82_Pb.ele" a control shows: its
// picture with "82_" against its picture with a blank in place of the underscore (nothing
// follows, so no other character moves). `show` puts a text into the control; `picture`
// takes its picture.
inline int underscoreRowsShown(const std::function<void(const QString&)>& show,
                               const std::function<QImage()>& picture) {
  show(QStringLiteral("82_"));
  const QImage with = picture();
  show(QStringLiteral("82 "));
  const QImage without = picture();
  return differingRows(with, without);
}

// The pixel rows the underscore takes drawn whole, with room all round, in `font`.
inline int underscoreRowsWhole(const QFont& font) {
  const QFontMetrics metrics(font);
  const auto draw = [&](const QString& text) {
    QImage image(metrics.horizontalAdvance(text) + 20, metrics.height() * 3, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(10, metrics.height() * 2, text);
    return image;
  };
  return differingRows(draw(QStringLiteral("82_")), draw(QStringLiteral("82 ")));
}

}  // namespace quilbo::test
