#pragma once
#include <string>

#include "editor/ElementSlots.h"
#include "xsec/MaterialCategory.h"

namespace quilbo::xsec_builders {

// The description of a new material as an editor window holds it when its save button is
// pressed.
struct BuildRequest {
  std::string fileName;       // file name without folder and extension (Text1)
  std::string materialName;   // name for the file's first line (Text13)
  std::string densityText;    // density box as typed, g/cm3 (Text14)
  xsec::MaterialCategory category = xsec::MaterialCategory::Others;  // gives the extension
  editor::ElementSlots elements;  // ElementCount, ElementFile, ElementAmount
};

}  // namespace quilbo::xsec_builders
