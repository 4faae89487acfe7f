#pragma once
#include <array>
#include <string>

namespace quilbo::xsec {

// A cross-section table holds at most this many points; arrays are used from index 1.
constexpr int kMaxPoints = 150;
constexpr int kArraySize = kMaxPoints + 1;

// The extremes start from these before every full read (cm2/g), so a material whose
// totals are all 10000 cm2/g or more keeps MinTotal at 10000.
constexpr double kMinTotalStart = 10000.0;
constexpr double kMaxTotalStart = 0.0;

using PointArray = std::array<double, kArraySize>;

// The material the viewer shows: one set for the whole program, read by every window.
// Points occupy indices 1 to PointCount; index 0 is never used; entries above
// PointCount keep whatever an earlier, longer file left there.
struct DisplayedMaterial {
  std::string MaterialName;
  int PointCount = 0;
  double DensityGcm3 = 0;  // from line 2 of the data file
  std::array<std::string, kArraySize> DataLines;  // point lines as read, without line end

  PointArray Energy{};            // photon energy, MeV
  PointArray Coherent{};          // cm2/g
  PointArray Incoherent{};        // cm2/g
  PointArray PhotoElectric{};     // cm2/g
  PointArray PairNuclear{};       // cm2/g
  PointArray PairElectron{};      // cm2/g
  PointArray TotalAttenuation{};  // sum of the five, cm2/g

  PointArray CoherentFraction{};
  PointArray IncoherentFraction{};
  PointArray PhotoElectricFraction{};
  PointArray PairNuclearFraction{};
  PointArray PairElectronFraction{};

  double MinTotal = kMinTotalStart;  // cm2/g
  double MaxTotal = kMaxTotalStart;  // cm2/g
};

// Puts a freshly read material into the displayed one: the name, the count, the density,
// points 1 to N with their fractions, and the extremes. Entries above N keep what they held.
void applyLoadedMaterial(const DisplayedMaterial& loaded, DisplayedMaterial& shown);

}  // namespace quilbo::xsec
