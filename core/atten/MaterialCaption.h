#pragma once
#include <string>

namespace quilbo::atten {

// The caption of the values-at-one-energy window and of the graph window:
// " ", the name, "  Density = ", the density through "#0.000###", " [g/cm3]". A window
// shows all of it: a long name gives up its end, the density stays whole
// (text::shownCaption); so in every caption below.
std::string materialCaption(const std::string& name, double densityGcm3);

// The caption of the composition window (UTF-8):
// " ", the name, "  ρ=", the density through "#0.000###", " [g/cm3]".
std::string compositionCaption(const std::string& name, double densityGcm3);

// The density as the main window's density box shows it: mask "#0.000####".
std::string densityBoxText(double densityGcm3);

}  // namespace quilbo::atten
