#pragma once
#include <QString>
#include <optional>

namespace quilbo::gui {

// What a box says when a number was typed with a comma as its decimal mark.
inline const QString kDecimalCommaMessage = QStringLiteral(" Use a point as the decimal mark (7.874, not 7,874) ");

// The number typed into a box, read the lenient way (text::parseLenient). Nothing, once
// an exclamation box has asked for a point, when it was typed with a decimal comma
// (text::hasDecimalComma): the caller then computes and writes nothing.
std::optional<double> readTypedNumber(const QString& typed);

// The same check alone, for a box whose text another piece reads: true, after the
// box, when the text holds a decimal comma.
bool refuseDecimalComma(const QString& typed);

}  // namespace quilbo::gui
