#include "gui/StartCheck.h"

#include <string>

#include "gui/ShownText.h"
#include "text/SequentialReader.h"
#include "workfolder/WorkingFolder.h"

namespace quilbo::gui {

bool startMarkerReadable() {
  std::optional<text::SequentialReader> reader =
      text::SequentialReader::open(workfolder::kStartMarkerFile);
  // Its value is never used: that it holds a first item is all that counts, and it does
  // as soon as it holds a first line (an item may be empty). So nothing of the line is
  // kept, and no more of the file is read than its first piece, whatever its size.
  std::string nothingKept;
  return reader && reader->readLine(nothingKept, 0);
}

std::optional<QString> readUserName() {
  const std::optional<std::string> line = workfolder::readUserNameLine();
  if (!line) return std::nullopt;
  return shownText(*line);
}

}  // namespace quilbo::gui
