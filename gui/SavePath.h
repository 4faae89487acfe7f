#pragma once
#include <QString>

namespace quilbo::gui {

// The path a save dialog writes: the file list's folder, "/", the typed name and the
// extension (such as ".csv"). A folder that already ends in "/" (a root) gets no second one.
QString joinSavePath(const QString& folder, const QString& name, const QString& extension);

}  // namespace quilbo::gui
