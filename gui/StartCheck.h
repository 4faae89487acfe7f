#pragma once
#include <QString>
#include <optional>

namespace quilbo::gui {

// The viewers' start-up check: the launcher's marker "Start.dat" must hold one readable
// item.
bool startMarkerReadable();

// The first line of the user-name file "ele/user.txt" (the file name matched without
// regard to letter case); nothing when the file is missing or empty.
std::optional<QString> readUserName();

}  // namespace quilbo::gui
