/*
 * Maps an atomic number to its chemical symbol through a fixed table indexed by the number itself.
 */
#include "atten/ElementSymbol.h"

#include <array>

namespace quilbo::atten {

std::string elementSymbol(int z) {
  // Entry 0 is a placeholder so that z indexes the table directly, giving kHighestElement + 1
  // entries.
  static constexpr std::array<const char*, kHighestElement + 1> kSymbols = {
      "",   "H",  "He", "Li", "Be", "B",  "C",  "N",  "O",  "F",  "Ne", "Na", "Mg", "Al",
      "Si", "P",  "S",  "Cl", "Ar", "K",  "Ca", "Sc", "Ti", "V",  "Cr", "Mn", "Fe", "Co",
      "Ni", "Cu", "Zn", "Ga", "Ge", "As", "Se", "Br", "Kr", "Rb", "Sr", "Y",  "Zr", "Nb",
      "Mo", "Tc", "Ru", "Rh", "Pd", "Ag", "Cd", "In", "Sn", "Sb", "Te", "I",  "Xe", "Cs",
      "Ba", "La", "Ce", "Pr", "Nd", "Pm", "Sm", "Eu", "Gd", "Tb", "Dy", "Ho", "Er", "Tm",
      "Yb", "Lu", "Hf", "Ta", "W",  "Re", "Os", "Ir", "Pt", "Au", "Hg", "Tl", "Pb", "Bi",
      "Po", "At", "Rn", "Fr", "Ra", "Ac", "Th", "Pa", "U"};
  // The range test comes before the index, so 0, negatives and 93 or more never read outside the
  // table.
  if (z < 1 || z > kHighestElement) return std::string();
  return kSymbols[static_cast<std::size_t>(z)];
}

}  // namespace quilbo::atten
