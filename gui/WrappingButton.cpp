/*
 * Draws a push button's frame through the style with the caption taken out, then paints the
 * caption itself centred and word-wrapped in the style's contents rectangle. While the button has
 * the focus, Return and Enter click it.
 */
#include "gui/WrappingButton.h"

#include <QKeyEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace quilbo::gui {

void WrappingButton::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  // Cleared so that drawControl paints the button without its own one-line caption, which would
  // otherwise show under the wrapped text.
  option.text.clear();
  painter.drawControl(QStyle::CE_PushButton, option);
  const QRect textRect = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
  painter.setFont(font());
  painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                                 QPalette::ButtonText));
  painter.drawText(textRect, Qt::AlignCenter | Qt::TextWordWrap, text());
}

void WrappingButton::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    if (isEnabled()) click();
    return;
  }
  QPushButton::keyPressEvent(event);
}

}  // namespace quilbo::gui
