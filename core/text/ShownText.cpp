/*
 * Shortens UTF-8 text for display without splitting a character. wholeCharacters() trims a cut
 * character at the end, shownPart() bounds a text to kMaxShownBytes, and the two caption builders
 * use them to fit a name or a list within that bound.
 */
#include "text/ShownText.h"

namespace quilbo::text {

namespace {

// Continuation bytes have the bit form 10xxxxxx.
bool isContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

std::string_view wholeCharacters(std::string_view text) {
  // A character is at most four bytes: a lead byte and up to three continuation bytes.
  std::size_t end = text.size();
  std::size_t continuation = 0;
  // Steps back over at most three continuation bytes, enough to reach the lead byte of a four-byte
  // character.
  while (end > 0 && continuation < 3 && isContinuation(text[end - 1])) {
    --end;
    ++continuation;
  }
  if (end == 0) return text;
  const auto lead = static_cast<unsigned char>(text[end - 1]);
  // ASCII or a stray continuation byte: the text is left as it is.
  if (lead < 0xC0) return text;
  const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
  // For a text ending C3 A9 the lead is C3, its length 2, and it is kept whole; for a text ending
  // in a bare C3, that byte is dropped.
  return continuation + 1 < length ? text.substr(0, end - 1) : text;
}

std::string_view shownPart(std::string_view text) {
  if (text.size() <= kMaxShownBytes) return text;
  return wholeCharacters(text.substr(0, kMaxShownBytes));
}

std::string shownCaption(std::string_view before, std::string_view name, std::string_view after) {
  const std::size_t around = before.size() + after.size();
  if (around >= kMaxShownBytes) {
    // No room for the name: the whole caption is cut at the bound.
    std::string whole;
    whole.append(before).append(name).append(after);
    return std::string(shownPart(whole));
  }
  const std::string_view shownName =
      name.size() <= kMaxShownBytes - around ? name : wholeCharacters(name.substr(0, kMaxShownBytes - around));
  std::string caption;
  caption.reserve(around + shownName.size());
  caption.append(before).append(shownName).append(after);
  return caption;
}

std::string joinedCaption(std::string_view present, std::string_view separator,
                          std::string_view added) {
  if (present.empty()) return std::string(shownPart(added));
  // `added` joins in full or not at all; `present` still passes through shownPart, since it may
  // itself exceed the bound.
  if (present.size() + separator.size() + added.size() > kMaxShownBytes) {
    return std::string(shownPart(present));
  }
  std::string caption;
  caption.reserve(present.size() + separator.size() + added.size());
  caption.append(present).append(separator).append(added);
  return caption;
}

}  // namespace quilbo::text
