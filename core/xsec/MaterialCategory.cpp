#include "xsec/MaterialCategory.h"

namespace quilbo::xsec {

std::string materialExtension(MaterialCategory category) {
  switch (category) {
    case MaterialCategory::HumanTissues: return ".mix1";
    case MaterialCategory::PhantomSubstances: return ".mix2";
    case MaterialCategory::Others: return ".mix3";
  }
  return ".mix3";
}

std::string materialListPattern(MaterialCategory category) {
  return "*" + materialExtension(category);
}

}  // namespace quilbo::xsec
