#pragma once
#include <string>

namespace quilbo::test {

// Names a typed test's case by its viewer: each viewer struct of a twin test carries
// `kName`, so a failure says which viewer it is in.
class ViewerTwinNames {
 public:
  template <class Viewer>
  static std::string GetName(int) {
    return Viewer::kName;
  }
};

}  // namespace quilbo::test
