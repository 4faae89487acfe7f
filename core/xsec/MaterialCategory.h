#pragma once
#include <string>

namespace quilbo::xsec {

// The groups of stored materials of the cross-section viewer, each with its extension.
enum class MaterialCategory { HumanTissues, PhantomSubstances, Others };

// ".mix1", ".mix2", ".mix3".
std::string materialExtension(MaterialCategory category);
// "*.mix1", "*.mix2", "*.mix3": the material list's pattern.
std::string materialListPattern(MaterialCategory category);

}  // namespace quilbo::xsec
