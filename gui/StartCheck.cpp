#include "StartCheck.h"

#include <string>

#include "text/SequentialReader.h"
#include "workfolder/WorkingFolder.h"

namespace quilbo::gui {

bool startMarkerReadable() {
  std::optional<text::SequentialReader> reader =
      text::SequentialReader::open(workfolder::kStartMarkerFile);
  std::string item;
  return reader && reader->readItem(item);
}

std::optional<QString> readUserName() {
  const std::optional<std::string> path = workfolder::findUserNameFile();
  if (!path) return std::nullopt;
  std::optional<text::SequentialReader> reader = text::SequentialReader::open(*path);
  std::string line;
  if (!reader || !reader->readLine(line)) return std::nullopt;
  return QString::fromStdString(line);
}

}  // namespace quilbo::gui
