#pragma once
#include <QString>

namespace quilbo::gui {

// The path a save dialog writes: the file list's folder, "/", the typed name and the
// extension (such as ".csv"). A folder that already ends in "/" (a root) gets no second one.
QString joinSavePath(const QString& folder, const QString& name, const QString& extension);

// Why a typed save name cannot be used, as the message that says so; "" when it can. A "/"
// would lead into another folder, and a name of only dots and blanks ("..", ".", "  ")
// gives a hidden or blank file name. The empty name is each dialog's own matter.
QString saveNameProblem(const QString& name);

}  // namespace quilbo::gui
