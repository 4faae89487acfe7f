#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace quilbo::spline {

// Reading and writing numbers the way formatted Fortran records hold them.

// The first item of a record read list-directed, as the request's numbers are: leading
// blanks skipped, the item ends at a blank, a comma or the end of the record; it must be
// one number (text::scanNumber, point or not) and nothing else, and is rounded once to
// single precision. False for an empty item, one that is not a number, or one beyond the
// single-precision range.
bool readRealItem(std::string_view record, float& value);

// The characters of a record read for one number item: the worker reads no further into
// such a record, and refuses a longer one (its number might stand across the cut).
inline constexpr std::size_t kNumberRecordWidth = 256;

// A value written with the edit descriptor Ew.d: no digit before the point, d digits after
// it (the mantissa in [0.1, 1)), then "E", the exponent's sign and two digits, right-
// justified in w characters; 1 through E11.5 is " .10000E+01", 4075 through E11.4
// "  .4075E+04". An exponent beyond two digits drops the "E" (".10000+100"); a value that
// does not fit, or is not finite, fills the field with asterisks.
std::string formatEField(double value, int width, int digits);

}  // namespace quilbo::spline
