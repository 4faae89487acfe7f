#pragma once
#include <array>
#include <string>

namespace quilbo::atten {

// A coefficient table holds at most this many points; arrays are used from index 1.
constexpr int kMaxPoints = 150;
constexpr int kArraySize = kMaxPoints + 1;
// A mixture holds at most this many constituents; arrays are used from index 1.
constexpr int kMaxConstituents = 15;
constexpr int kCompositionArraySize = kMaxConstituents + 1;

// The extremes start from these before every scan (cm2/g), so a column whose values are
// all 100000 cm2/g or more keeps its minimum at 100000.
constexpr double kExtremeMinStart = 100000.0;
constexpr double kExtremeMaxStart = 0.0;

using PointArray = std::array<double, kArraySize>;

// The material the attenuation viewer shows: one set for the whole program, read by
// every window. Points occupy indices 1 to PointCount and constituents 1 to
// CompositionCount; index 0 is never used; entries above the counts keep whatever an
// earlier, longer file left there.
struct DisplayedMaterial {
  std::string MaterialName;
  int PointCount = 0;
  double Density = 0;  // g/cm3
  // Each point line as its four read fields joined by two blanks (readPointLine).
  std::array<std::string, kArraySize> DataLines;

  PointArray Energy{};                // photon energy, MeV
  PointArray MassAttenuation{};       // cm2/g
  PointArray MassEnergyTransfer{};    // cm2/g
  PointArray MassEnergyAbsorption{};  // cm2/g

  double AttenuationMax = kExtremeMaxStart, AttenuationMin = kExtremeMinStart;
  double TransferMax = kExtremeMaxStart, TransferMin = kExtremeMinStart;
  double AbsorptionMax = kExtremeMaxStart, AbsorptionMin = kExtremeMinStart;

  int CompositionCount = 0;
  std::array<int, kCompositionArraySize> CompositionZ{};
  std::array<double, kCompositionArraySize> CompositionWeight{};  // fractions by weight
  // " ", the name, "  ρ=", the density through "#0.000###", " [g/cm3]" (UTF-8).
  std::string CompositionCaption;
};

// The six extremes of points 1 to PointCount, from kExtremeMaxStart / kExtremeMinStart by
// strict tests, column by column in the order attenuation, transfer, absorption.
void scanExtremes(DisplayedMaterial& material);

}  // namespace quilbo::atten
