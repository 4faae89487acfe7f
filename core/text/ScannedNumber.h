#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace quilbo::text {

// A decimal number found at a place in a text, as every reader of numbers in this system
// understands one: an optional sign, digits with an optional point (at least one digit
// before or after it), then an optional exponent, the letter "E", "e", "D" or "d" with an
// optional sign and at least one digit. A letter or sign without a digit after it is no
// part of the number. What may stand before and after the number is the caller's rule.
struct ScannedNumber {
  bool found = false;     // at least one digit
  bool hasPoint = false;  // the mantissa holds a decimal point
  std::size_t end = 0;    // the index just past the number; the start when none is found
  std::string text;       // the number in the form decimalToDouble reads ("-1.5e-3")

  // The number rounded once to a double (infinite when beyond its range); 0 when none.
  double value() const;
};

// Scans the number that begins at `start` of `text`.
ScannedNumber scanNumber(std::string_view text, std::size_t start = 0);

}  // namespace quilbo::text
