#pragma once
#include <string>

namespace quilbo::xsec {

// A message box a builder asks its window to show. An empty title means the program's
// own title.
struct BuilderMessage {
  std::string text;
  bool exclamation = false;
  std::string title;
};

}  // namespace quilbo::xsec
