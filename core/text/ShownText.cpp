#include "text/ShownText.h"

namespace quilbo::text {

namespace {

bool isContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

std::string_view wholeCharacters(std::string_view text) {
  // A character is at most four bytes: a lead byte and up to three continuation bytes.
  std::size_t end = text.size();
  std::size_t continuation = 0;
  while (end > 0 && continuation < 3 && isContinuation(text[end - 1])) {
    --end;
    ++continuation;
  }
  if (end == 0) return text;
  const auto lead = static_cast<unsigned char>(text[end - 1]);
  if (lead < 0xC0) return text;
  const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
  return continuation + 1 < length ? text.substr(0, end - 1) : text;
}

std::string_view shownPart(std::string_view text) {
  if (text.size() <= kMaxShownBytes) return text;
  return wholeCharacters(text.substr(0, kMaxShownBytes));
}

}  // namespace quilbo::text
