#pragma once
#include <string>

#include "editor/ElementSlots.h"

namespace quilbo::xsec {

// The description of a new material as an editor window holds it when its save button is
// pressed.
struct BuildRequest {
  std::string fileName;       // file name without folder and extension (Text1)
  std::string materialName;   // name for the file's first line (Text13)
  std::string densityText;    // density box as typed, g/cm3 (Text14)
  int category = 3;           // 1 "Human tissues", 2 "Phantom substances", else "Others"
  editor::ElementSlots slots;  // ElementCount, ElementFile, ElementAmount
};

// ".mix1", ".mix2" or ".mix3" for the category number (anything else is "Others").
std::string materialFileExtension(int category);

}  // namespace quilbo::xsec
