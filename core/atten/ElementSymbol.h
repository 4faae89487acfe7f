#pragma once
#include <string>

namespace quilbo::atten {

constexpr int kHighestElement = 92;

// The chemical symbol of element `z` (1 to 92), "" for any other number.
std::string elementSymbol(int z);

}  // namespace quilbo::atten
