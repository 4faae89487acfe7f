/*
 * Gives each material category its stored file extension from the working folder's extension
 * table, and the wildcard pattern that lists that category's files.
 */
#include "xsec/MaterialCategory.h"

#include "workfolder/WorkingFolder.h"

namespace quilbo::xsec {

std::string materialExtension(MaterialCategory category) {
  switch (category) {
    case MaterialCategory::HumanTissues: return workfolder::kMaterialExtensions[0];
    case MaterialCategory::PhantomSubstances: return workfolder::kMaterialExtensions[1];
    case MaterialCategory::Others: return workfolder::kMaterialExtensions[2];
  }
  // Reached only for a value outside the three enumerators, which falls back to the Others
  // extension.
  return workfolder::kMaterialExtensions[2];
}

std::string materialListPattern(MaterialCategory category) {
  return "*" + materialExtension(category);
}

}  // namespace quilbo::xsec
