#pragma once
#include <string>
#include <string_view>

namespace quilbo::text {

// Reads a number the lenient way: blanks, tabs and line feeds anywhere in the text are
// ignored, then the longest leading decimal number (sign, digits, point, exponent with
// E or D) is taken. A text without a leading number reads as 0.
double parseLenient(std::string_view text);

// The typed text as the lenient reading sees it: blanks, tabs and line breaks dropped
// wherever they stand.
std::string withoutBlanks(std::string_view text);

}  // namespace quilbo::text
