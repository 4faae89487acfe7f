#include "EnergyTransfer.h"

#include <cmath>

namespace quilbo::datagen {

double kleinNishinaTransferFraction(double photonMeV) {
  // Integrate the Klein-Nishina angular distribution over cos(theta) by Simpson's rule:
  // r = k'/k = 1 / (1 + k (1 - cos)), dsigma ~ r^2 (r + 1/r - sin^2), transfer = 1 - r.
  // Using a fine fixed grid keeps the result deterministic at every energy and free of
  // the cancellation the closed forms suffer at low energies.
  const double k = photonMeV / kElectronRestMeV;
  const int intervals = 40000;
  const double h = 2.0 / intervals;
  double total = 0, transfer = 0;
  for (int i = 0; i <= intervals; ++i) {
    const double c = -1.0 + i * h;
    const double r = 1.0 / (1.0 + k * (1.0 - c));
    const double d = r * r * (r + 1.0 / r - (1.0 - c * c));
    const double w = (i == 0 || i == intervals) ? 1.0 : (i % 2 ? 4.0 : 2.0);
    total += w * d;
    transfer += w * d * (1.0 - r);
  }
  return transfer / total;
}

double radiationYield(const YieldTable& table, double electronMeV, double scale) {
  const auto& e = table.energyMeV;
  const auto& y = table.yield;
  if (electronMeV <= 0) return 0;
  if (electronMeV <= e.front()) return scale * y.front() * electronMeV / e.front();
  if (electronMeV >= e.back()) return scale * y.back();
  std::size_t j = 1;
  while (e[j] < electronMeV) ++j;
  const double t = std::log(electronMeV / e[j - 1]) / std::log(e[j] / e[j - 1]);
  return scale * std::exp(std::log(y[j - 1]) + t * std::log(y[j] / y[j - 1]));
}

}  // namespace quilbo::datagen
