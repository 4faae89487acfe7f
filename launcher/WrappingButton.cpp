/*
 * Paints the button frame through the style with the caption removed, then draws the caption
 * itself centred and word-wrapped inside the style's contents rectangle.
 */
#include "WrappingButton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace quilbo::launcher {

void WrappingButton::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  // Without this the style would also draw the caption on one line under the wrapped text.
  option.text.clear();
  painter.drawControl(QStyle::CE_PushButton, option);
  const QRect textRect = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
  painter.setFont(font());
  painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                                 QPalette::ButtonText));
  painter.drawText(textRect, Qt::AlignCenter | Qt::TextWordWrap, text());
}

}  // namespace quilbo::launcher
