/*
 * Bridges Qt strings and the UTF-8 text layer: each function turns its arguments into UTF-8, lets
 * the text code cut them to the shown length, and decodes the result.
 */
#include "gui/ShownText.h"

#include <QByteArray>

#include "text/ShownText.h"

namespace quilbo::gui {

namespace {

QString fromUtf8(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

QString shownText(std::string_view fromFile) {
  const std::string_view shown = text::shownPart(fromFile);
  return QString::fromUtf8(shown.data(), static_cast<qsizetype>(shown.size()));
}

QString shownText(const QString& text) {
  // Every character is a byte at the least: no more than that many of them can be shown.
  QString head = text.left(static_cast<qsizetype>(text::kMaxShownBytes));
  // left() counts UTF-16 units and may split a surrogate pair; dropping a trailing high surrogate
  // keeps the half pair out of the UTF-8 bytes.
  if (!head.isEmpty() && head.back().isHighSurrogate()) head.chop(1);
  const QByteArray bytes = head.toUtf8();
  return shownText(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

QString shownCaption(const QString& before, std::string_view name, const QString& after) {
  return fromUtf8(text::shownCaption(before.toStdString(), name, after.toStdString()));
}

QString joinedCaption(const QString& present, const QString& separator, const QString& added) {
  return fromUtf8(text::joinedCaption(present.toStdString(), separator.toStdString(), added.toStdString()));
}

}  // namespace quilbo::gui
