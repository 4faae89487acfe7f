#pragma once
#include <cstddef>
#include <string_view>

namespace quilbo::text {

// The most bytes (UTF-8) of a text taken from a file that a window shows in one caption,
// label or box. A window system refuses a caption far longer (under X the program ends),
// and no name the programs write comes near it.
inline constexpr std::size_t kMaxShownBytes = 1024;

// `text` without a UTF-8 character cut short at its end (the text kept of a longer one).
std::string_view wholeCharacters(std::string_view text);

// The start of `text` that a window shows: at most kMaxShownBytes bytes, no UTF-8
// character cut.
std::string_view shownPart(std::string_view text);

}  // namespace quilbo::text
