/*
 * Scans the handed-over element slots in order and returns a message for the first slot without a
 * usable amount.
 */
#include "editor/MissingAmount.h"

#include <cmath>
#include <string>

namespace quilbo::editor {

std::optional<BuilderMessage> missingAmount(const ElementSlots& slots, double count) {
  for (int k = 1; k <= kMaxSlots && k <= count; ++k) {
    const double amount = slots.elementAmount[static_cast<std::size_t>(k)];
    // The negated test also catches NaN.
    if (!(amount > 0) || !std::isfinite(amount)) {
      return BuilderMessage{" Enter a positive amount for element " + std::to_string(k) + " ", true, "", ""};
    }
  }
  return std::nullopt;
}

}  // namespace quilbo::editor
