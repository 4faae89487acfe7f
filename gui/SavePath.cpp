/*
 * Builds the path a save dialog writes, and words the messages about an unusable typed name and an
 * unsynced save.
 */
#include "gui/SavePath.h"

#include <algorithm>

#include "text/TextFileWriter.h"

namespace quilbo::gui {

QString joinSavePath(const QString& folder, const QString& name, const QString& extension) {
  QString path = folder;
  if (!path.endsWith(QLatin1Char('/'))) path += QLatin1Char('/');
  return path + name + extension;
}

QString saveNameProblem(const QString& name) {
  if (name.contains(QLatin1Char('/'))) return QStringLiteral(" The file name cannot hold \"/\" ");
  const bool onlyDotsAndBlanks = std::all_of(name.cbegin(), name.cend(), [](QChar c) {
    return c == QLatin1Char('.') || c.isSpace();
  });
  // all_of is true on an empty range, so the empty name is kept out here and left to the dialog.
  if (!name.isEmpty() && onlyDotsAndBlanks) {
    return QStringLiteral(" The file name needs a letter or a digit, not only dots or blanks ");
  }
  return QString();
}

QString unsyncedSaveText(const QString& file, const std::string& why) {
  return QStringLiteral(" %1 ").arg(
      QString::fromStdString(text::unsyncedSaveNote(file.toStdString(), why)));
}

}  // namespace quilbo::gui
