/*
 * Measures a label's caption in its own font and widens the label when the caption needs more
 * room.
 */
#include "launcher/LabelWidth.h"

#include <QFontMetrics>
#include <QLabel>

namespace quilbo::launcher {

int textWidth(const QLabel* label) {
  const QFontMetrics metrics(label->font());
  const int slant = label->font().italic() ? metrics.height() / 4 : 0;
  return metrics.size(0, label->text()).width() + slant;
}

void widenToText(QLabel* label) {
  const int needed = textWidth(label);
  if (label->width() < needed) label->resize(needed, label->height());
}

}  // namespace quilbo::launcher
