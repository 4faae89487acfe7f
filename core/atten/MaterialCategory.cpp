/*
 * Turns a material category into the extension and list pattern of its mixture files, both drawn
 * from the working folder's extension list.
 */
#include "atten/MaterialCategory.h"

#include "workfolder/WorkingFolder.h"

namespace quilbo::atten {

std::string mixtureExtension(MaterialCategory category) {
  switch (category) {
    case MaterialCategory::HumanTissues: return workfolder::kMixtureExtensions[0];
    case MaterialCategory::PhantomSubstances: return workfolder::kMixtureExtensions[1];
    case MaterialCategory::Others: return workfolder::kMixtureExtensions[2];
  }
  // Reached only by a value outside the three enumerators, which falls back to the Others
  // extension.
  return workfolder::kMixtureExtensions[2];
}

std::string mixtureListPattern(MaterialCategory category) {
  return "*" + mixtureExtension(category);
}

}  // namespace quilbo::atten
