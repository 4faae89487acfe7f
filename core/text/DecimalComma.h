#pragma once
#include <string_view>

namespace quilbo::text {

// Whether a typed number was written with a comma as its decimal mark, as in "7,874",
// "0,1" or ",5": blanks, tabs and line breaks are passed over as the lenient reading
// does (" 1 , 5 " is "1,5"), then the leading number (sign, digits, point and digits,
// exponent), which may be empty, is followed by a comma and a digit. The lenient reading
// would stop at that comma and take 7 for 7,874, so a typed box refuses such a text.
bool hasDecimalComma(std::string_view typed);

}  // namespace quilbo::text
