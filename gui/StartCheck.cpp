#include "StartCheck.h"

#include <QDir>
#include <string>

#include "text/SequentialReader.h"

namespace quilbo::gui {
namespace {

// The path of `name` in `folder`, its letter case as found on disk; "" when missing.
QString findIgnoringCase(const QString& folder, const QString& name) {
  const QDir dir(folder);
  for (const QString& entry : dir.entryList(QDir::Files | QDir::Hidden)) {
    if (entry.compare(name, Qt::CaseInsensitive) == 0) return dir.filePath(entry);
  }
  return QString();
}

}  // namespace

bool startMarkerReadable() {
  std::optional<text::SequentialReader> reader = text::SequentialReader::open("Start.dat");
  std::string item;
  return reader && reader->readItem(item);
}

std::optional<QString> readUserName() {
  const QString path = findIgnoringCase(QStringLiteral("ele"), QStringLiteral("user.txt"));
  if (path.isEmpty()) return std::nullopt;
  std::optional<text::SequentialReader> reader = text::SequentialReader::open(path.toStdString());
  std::string line;
  if (!reader || !reader->readLine(line)) return std::nullopt;
  return QString::fromStdString(line);
}

}  // namespace quilbo::gui
