#include "Fluorescence.h"

#include <xraylib.h>

#include <cmath>
#include <initializer_list>

namespace quilbo::datagen {
namespace {

// Runs an xraylib call; nothing when it reports an error.
template <typename F>
bool tryXrl(F call, double& result) {
  xrl_error* error = nullptr;
  result = call(&error);
  if (error) {
    xrl_error_free(error);
    return false;
  }
  return true;
}

// XCOM lists the edges from 1 keV up.
constexpr double kLowestEdgeKeV = 1.0;

struct Composite {
  int code;
  std::initializer_list<int> parts;
};

// Line codes that xraylib keeps for a group of lines; the group is counted either through
// its single lines or, where xraylib tabulates only the group, through the group itself.
const Composite kComposites[] = {
    {KO_LINE, {KO1_LINE, KO2_LINE, KO3_LINE, KO4_LINE, KO5_LINE, KO6_LINE, KO7_LINE}},
    {KP_LINE, {KP1_LINE, KP2_LINE, KP3_LINE, KP4_LINE, KP5_LINE}},
    {L1N67_LINE, {L1N6_LINE, L1N7_LINE}},
    {L1O45_LINE, {L1O4_LINE, L1O5_LINE}},
    {L1P23_LINE, {L1P2_LINE, L1P3_LINE}},
    {L2P23_LINE, {L2P2_LINE, L2P3_LINE}},
    {L3O45_LINE, {L3O4_LINE, L3O5_LINE}},
    {L3P23_LINE, {L3P2_LINE, L3P3_LINE}},
    {L3P45_LINE, {L3P4_LINE, L3P5_LINE}},
};

}  // namespace

int shellOfLabel(const std::string& label) {
  if (label == "K") return K_SHELL;
  if (label.size() != 2) return -1;
  const int n = label[1] - '0';
  switch (label[0]) {
    case 'L': return n >= 1 && n <= 3 ? L1_SHELL + n - 1 : -1;
    case 'M': return n >= 1 && n <= 5 ? M1_SHELL + n - 1 : -1;
    case 'N': return n >= 1 && n <= 7 ? N1_SHELL + n - 1 : -1;
    case 'O': return n >= 1 && n <= 7 ? O1_SHELL + n - 1 : -1;
    case 'P': return n >= 1 && n <= 5 ? P1_SHELL + n - 1 : -1;
    default: return -1;
  }
}

Fluorescence::Fluorescence(int z) : z_(z) {
  // The highest energy of xraylib's photo-absorption table for this element, by bisection
  // on a log scale between 1 keV and 100 MeV.
  double lo = 1.0, hi = 1.0e5, v = 0;
  for (int i = 0; i < 100; ++i) {
    const double mid = std::sqrt(lo * hi);
    if (tryXrl([&](xrl_error** e) { return CS_Photo_Total(z_, mid, e); }, v))
      lo = mid;
    else
      hi = mid;
  }
  highestKeV_ = lo;

  // Single lines, and a group only when all its single lines are empty at a probe energy
  // above the K edge.
  const double probe = highestKeV_;
  auto lineValue = [&](int code) {
    double cs = 0;
    if (!tryXrl([&](xrl_error** e) { return CS_FluorLine_Kissel_Cascade(z_, code, probe, e); }, cs))
      return 0.0;
    return cs;
  };
  std::vector<int> excluded;
  for (const auto& c : kComposites) {
    double partsSum = 0;
    for (int p : c.parts) partsSum += lineValue(p);
    if (partsSum > 0) excluded.push_back(c.code);  // counted through its single lines
  }
  for (int code = KL1_LINE; code >= P3P5_LINE; --code) {
    bool skip = false;
    for (int x : excluded) skip = skip || x == code;
    if (!skip) lines_.push_back(code);
  }
}

double Fluorescence::atKeV(double energyKeV) const {
  if (energyKeV > highestKeV_) energyKeV = highestKeV_;
  double photo = 0;
  if (!tryXrl([&](xrl_error** e) { return CS_Photo_Total(z_, energyKeV, e); }, photo) || photo <= 0)
    return 0;
  double sum = 0;
  for (int code : lines_) {
    double cs = 0, lineKeV = 0;
    if (!tryXrl([&](xrl_error** e) { return CS_FluorLine_Kissel_Cascade(z_, code, energyKeV, e); }, cs))
      continue;
    if (cs <= 0) continue;
    if (!tryXrl([&](xrl_error** e) { return LineEnergy(z_, code, e); }, lineKeV)) continue;
    sum += cs * lineKeV;
  }
  return sum / photo;
}

double Fluorescence::meanEmittedKeV(double energyMeV, EdgeSide side,
                                    const std::vector<XcomEdge>& edges, bool* moved) const {
  const double rowKeV = energyMeV * 1000.0;
  double keV = rowKeV;
  for (std::size_t k = 0; k < edges.size(); ++k) {
    const int shell = shellOfLabel(edges[k].label);
    double xrlEdge = 0;
    if (shell < 0 || !tryXrl([&](xrl_error** e) { return EdgeEnergy(z_, shell, e); }, xrlEdge) ||
        xrlEdge <= 0)
      continue;
    const bool tableBelow = side.edgeIndex == static_cast<int>(k)
                                ? side.belowEdge
                                : energyMeV < edges[k].energyMeV;
    if (tableBelow && keV >= xrlEdge) keV = xrlEdge * (1.0 - 1e-6);
    if (!tableBelow && keV < xrlEdge) keV = xrlEdge * (1.0 + 1e-6);
  }
  // Edges that XCOM places below 1 keV (so lists none) are open at every row; where
  // xraylib places one just above the first rows, those rows are taken above it too.
  for (int shell = K_SHELL; shell <= P5_SHELL; ++shell) {
    bool listed = false;
    for (const auto& e : edges) listed = listed || shellOfLabel(e.label) == shell;
    double xrlEdge = 0;
    if (listed || !tryXrl([&](xrl_error** e) { return EdgeEnergy(z_, shell, e); }, xrlEdge)) continue;
    if (xrlEdge > keV && xrlEdge <= kLowestEdgeKeV * 1.05) keV = xrlEdge * (1.0 + 1e-6);
  }
  // Moves by the small step across an edge at the row's own energy do not count.
  if (moved) *moved = std::fabs(keV / rowKeV - 1.0) > 1e-5;
  return atKeV(keV);
}

}  // namespace quilbo::datagen
