#pragma once
#include <QString>
#include <optional>

namespace quilbo::gui {

// The viewers' start-up check: the launcher's start marker must hold one readable
// item.
bool startMarkerReadable();

// The first line of the user-name file (its name matched without
// regard to letter case); nothing when the file is missing or empty.
std::optional<QString> readUserName();

}  // namespace quilbo::gui
