/*
 * Builds the window captions and the density box text from a material's name and density, fitted
 * by text::shownCaption.
 */
#include "atten/MaterialCaption.h"

#include "text/NumberMask.h"
#include "text/ShownText.h"

namespace quilbo::atten {

std::string materialCaption(const std::string& name, double densityGcm3) {
  return text::shownCaption(
      " ", name, "  Density = " + text::formatNumber(densityGcm3, "#0.000###") + " [g/cm3]");
}

std::string compositionCaption(const std::string& name, double densityGcm3) {
  return text::shownCaption(
      " ", name, "  \xCF\x81=" + text::formatNumber(densityGcm3, "#0.000###") + " [g/cm3]");
}

// Allows four optional decimals where the captions allow three; both show at least three.
std::string densityBoxText(double densityGcm3) {
  return text::formatNumber(densityGcm3, "#0.000####");
}

}  // namespace quilbo::atten
