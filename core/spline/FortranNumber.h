#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "text/DataField.h"

namespace quilbo::spline {

// Reading and writing numbers the way formatted Fortran records hold them.

// A real from a data-file field read with the edit descriptor Ew.d: blanks, one number,
// blanks. The number is an optional sign, digits with an optional decimal point, then an
// optional exponent ("E+03", "E03", "D-02" or a bare "+03"). A point in the field wins;
// without one the last `impliedDecimals` digits are decimals. The value is rounded to
// single precision and kept in `value` only for Number. Unlike a formatted read, which
// drops blanks anywhere in a field, a blank inside the number is damage: the files' writers
// never put one there, and a field that holds one is a line shifted out of its columns
// ("0 5.995E-0" is not 5.995). What the field holds, as the data-file readers name it:
// Blank (nothing but blanks), NoNumber, TooLarge (beyond the single-precision range) or
// TrailingText (anything after the number but blanks, a dangling exponent included).
text::DataFieldKind readRealField(std::string_view field, int impliedDecimals, float& value);

// The first item of a record read list-directed: leading blanks skipped, the item ends at
// a blank, a comma or the end of the record; it must be a real as above (point or not).
bool readRealItem(std::string_view record, float& value);

// The characters of a record read for one number item: the worker reads no further into
// such a record, however long it is.
inline constexpr std::size_t kNumberRecordWidth = 256;

// The same for an integer item: an optional sign and digits only.
bool readIntegerItem(std::string_view record, long& value);

// A value written with the edit descriptor Ew.d: no digit before the point, d digits after
// it (the mantissa in [0.1, 1)), then "E", the exponent's sign and two digits, right-
// justified in w characters; 1 through E11.5 is " .10000E+01", 4075 through E11.4
// "  .4075E+04". An exponent beyond two digits drops the "E" (".10000+100"); a value that
// does not fit, or is not finite, fills the field with asterisks.
std::string formatEField(double value, int width, int digits);

}  // namespace quilbo::spline
