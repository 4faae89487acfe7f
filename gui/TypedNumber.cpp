/*
 * Reads numbers typed into boxes, refusing a decimal comma with an exclamation box before any
 * parsing.
 */
#include "gui/TypedNumber.h"

#include "gui/ModalBoxes.h"
#include "text/DecimalComma.h"
#include "text/LenientNumber.h"

namespace quilbo::gui {

bool refuseDecimalComma(const QString& typed) {
  if (!text::hasDecimalComma(typed.toStdString())) return false;
  modalBoxes().message(kDecimalCommaMessage, ModalBoxes::Icon::Exclamation);
  return true;
}

std::optional<double> readTypedNumber(const QString& typed) {
  // The box has already been shown, so the caller only gets nothing.
  if (refuseDecimalComma(typed)) return std::nullopt;
  return text::parseLenient(typed.toStdString());
}

}  // namespace quilbo::gui
