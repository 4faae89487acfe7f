#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace quilbo::text {

// Writes a number through a display mask such as "0.000E+00", " 0.000E+00", "##.######",
// "###", "000.0" or "#0.000###", always with "." as the decimal point:
// - a character that is not a placeholder is written unchanged (a leading blank stays);
// - "0" is a digit always written, "#" a digit written only when significant;
// - the integer part is never cut, "0"s before the point set its least width;
// - in the E forms the mantissa has one non-zero digit before the point and "E+00"
//   writes the exponent with its sign and at least two digits ("E-" signs negatives only).
// Rounding is half away from zero on the number's 15-significant-digit decimal form.
// NaN and infinity are never written as digits: they come out as "NaN", "Infinity" or
// "-Infinity" between the mask's literal text, so they cannot pass for a number.
std::string formatNumber(double value, std::string_view mask);

// Whether the mask writes `value` as a number within its own columns: never NaN or
// infinity, and in the E forms only an exponent that has no more digits than the mask
// gives it ("0.000E+00" holds 1.000E-99 but not 1.000E-100). Writers of data files ask
// this before they write, and refuse what does not fit.
bool fitsMask(double value, std::string_view mask);

// The value through the mask when it fits (fitsMask), otherwise nothing.
std::optional<std::string> formatFitting(double value, std::string_view mask);

// The text mask of `width` "&" placeholders: up to that many characters, no fill.
std::string formatText(std::string_view text, std::size_t width = 30);

}  // namespace quilbo::text
