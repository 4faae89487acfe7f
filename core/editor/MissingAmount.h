#pragma once
#include <optional>

#include "editor/BuilderMessage.h"
#include "editor/ElementSlots.h"

namespace quilbo::editor {

// The box an editor shows instead of running its builder when a slot it hands over holds
// no amount the builder can use: the slots from 1 to the whole part of `count` (at most
// kMaxSlots) must each hold a positive, finite amount (an atom count or a weight). The
// box names the first slot that does not, as " Enter a positive amount for element 2 ",
// with the exclamation icon and no title. Nothing when every slot handed over holds one.
std::optional<BuilderMessage> missingAmount(const ElementSlots& slots, double count);

}  // namespace quilbo::editor
