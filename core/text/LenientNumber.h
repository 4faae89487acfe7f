#pragma once
#include <string_view>

namespace quilbo::text {

// Reads a number the lenient way: blanks, tabs and line feeds anywhere in the text are
// ignored, then the longest leading decimal number (sign, digits, point, exponent with
// E or D) is taken. A text without a leading number reads as 0.
double parseLenient(std::string_view text);

// What a data field holds, read the lenient way.
enum class FieldKind {
  Number,    // a leading number with a finite value
  Blank,     // nothing but blanks: reads as 0 where the format allows a missing field
  NoNumber,  // characters, but no leading number ("xx.xxE-01"): damage
  TooLarge,  // a number beyond the range of a double ("9.99E+999"): damage
};

struct LenientField {
  double value = 0;  // as parseLenient reads it (infinite for TooLarge)
  FieldKind kind = FieldKind::Blank;

  // True for a field a data file may not hold: characters without a number, or a number
  // that overflows.
  bool damaged() const { return kind == FieldKind::NoNumber || kind == FieldKind::TooLarge; }
};

// The field read as parseLenient reads it, with what it held.
LenientField readLenientField(std::string_view text);

// What the readers' messages call a damaged field: "a field without a number" or "a
// number too large to use"; empty for a sound one.
const char* damageName(FieldKind kind);

}  // namespace quilbo::text
