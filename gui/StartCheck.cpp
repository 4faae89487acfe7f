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
  const std::optional<std::string> line = workfolder::readUserNameLine();
  if (!line) return std::nullopt;
  return QString::fromStdString(*line);
}

}  // namespace quilbo::gui
