#pragma once
#include "RawTables.h"

namespace quilbo::datagen {

constexpr double kElectronRestMeV = 0.51099895;
constexpr double kPairThresholdMeV = 2.0 * kElectronRestMeV;

// The Klein-Nishina mean fraction of the photon energy given to the electron in one
// incoherent scattering: the energy-transfer cross section over the total one.
double kleinNishinaTransferFraction(double photonMeV);

// The radiation yield at the electron energy T, on the log-log line through the two
// neighbouring ESTAR energies; below ESTAR's first energy (10 keV) it falls in proportion
// to T, as the yield does at low energies; above its last energy it holds the last value.
// `scale` multiplies the result (hydrogen takes helium's yield times 2/3).
double radiationYield(const YieldTable& table, double electronMeV, double scale = 1.0);

}  // namespace quilbo::datagen
