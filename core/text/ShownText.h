#pragma once
#include <cstddef>
#include <string>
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

// A caption of a name between two fixed texts, such as a material's title, as a window shows
// it: `before`, the name, `after`, within kMaxShownBytes. The name gives up its end (whole
// characters) so that the texts around it, a density among them, show whole. When the texts
// around it leave no room for it, the whole caption is cut at the bound.
std::string shownCaption(std::string_view before, std::string_view name, std::string_view after);

// A caption that lists captions (`present`, then `separator` and `added`), as a window shows
// it: `added` joins only when all of it fits within kMaxShownBytes, so that no listed caption
// shows a number cut short; otherwise the caption stays `present`. An empty `present` takes
// `added`, at most its shown part.
std::string joinedCaption(std::string_view present, std::string_view separator,
                          std::string_view added);

}  // namespace quilbo::text
