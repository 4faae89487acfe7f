#pragma once
#include <string>

namespace quilbo::editor {

// A message box a builder asks its window to show. An empty title means the program's
// own title.
struct BuilderMessage {
  std::string text;
  bool exclamation = false;
  std::string title;
  // What the builder found wrong in a file it read, naming the file and the line; empty
  // when the box says all.
  std::string detail;

  // The text the box shows: the message, then the detail after an empty line.
  std::string shownText() const { return detail.empty() ? text : text + "\n\n" + detail; }
};

}  // namespace quilbo::editor
