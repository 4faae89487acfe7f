#pragma once
#include <QString>
#include <string>

namespace quilbo::gui {

// The path a save dialog writes: the file list's folder, "/", the typed name and the
// extension (such as ".csv"). A folder that already ends in "/" (a root) gets no second one.
QString joinSavePath(const QString& folder, const QString& name, const QString& extension);

// Why a typed save name cannot be used, as the message that says so; "" when it can. A "/"
// would lead into another folder, and a name of only dots and blanks ("..", ".", "  ")
// gives a hidden or blank file name. The empty name is each dialog's own matter.
QString saveNameProblem(const QString& name);

// The message for a file that was written and is in place, but whose folder could not be
// synced after it, so that a crash of the system may still lose it: `file` as the caller
// names it (quoted or not), `why` the writer's reason.
QString unsyncedSaveText(const QString& file, const std::string& why);

}  // namespace quilbo::gui
