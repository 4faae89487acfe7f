#pragma once
#include <string>

namespace quilbo::atten {

// The groups of stored mixtures of the attenuation viewer, each with its extension.
enum class MaterialCategory { HumanTissues, PhantomSubstances, Others };

// ".mucm", ".muc2", ".muc3": the extension the mixture builder writes.
std::string mixtureExtension(MaterialCategory category);
// "*.mucm", "*.muc2", "*.muc3": the mixture list's pattern.
std::string mixtureListPattern(MaterialCategory category);

}  // namespace quilbo::atten
