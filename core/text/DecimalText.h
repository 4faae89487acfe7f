#pragma once
#include <string>

namespace quilbo::text {

// Decimal text to and from binary numbers, always with "." as the decimal point, whatever
// locale the process runs in (a window program takes the user's locale, whose decimal
// point may be a comma). Every number the programs read or write goes through these.

// The number a complete decimal text (sign, digits, point, "e" exponent) stands for,
// rounded once to the nearest double; infinite when it overflows, 0 or subnormal when it
// underflows, as the C library's conversion does in the "C" locale.
double decimalToDouble(const std::string& text);

// The same rounded once to the nearest float.
float decimalToFloat(const std::string& text);

// `magnitude` in scientific form with `fractionDigits` digits after the point:
// "d.ddde+xx" (at least two exponent digits), as printf's "%.*e" writes it in "C".
std::string scientificText(double magnitude, int fractionDigits);

// The shortest form that reads back as `value`, as printf's "%g" chooses between plain
// and scientific notation, for messages.
std::string shortText(double value);

// What printf writes for `format` and its arguments, as it writes it in "C": for the
// fixed-width columns of tables and reports that the functions above do not lay out.
std::string printfText(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace quilbo::text
