#include "atten/MaterialCategory.h"

namespace quilbo::atten {

std::string mixtureExtension(MaterialCategory category) {
  switch (category) {
    case MaterialCategory::HumanTissues: return ".mucm";
    case MaterialCategory::PhantomSubstances: return ".muc2";
    case MaterialCategory::Others: return ".muc3";
  }
  return ".muc3";
}

std::string mixtureListPattern(MaterialCategory category) {
  return "*" + mixtureExtension(category);
}

}  // namespace quilbo::atten
