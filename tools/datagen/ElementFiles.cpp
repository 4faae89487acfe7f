/*
 * Turns one element's source tables into the lines of its cross-section file (.ele), its
 * coefficient file and its yield list, plus notes on discrepancies that are kept. placeXcomRows
 * groups XCOM rows that print the same energy and matches each group, in order, to the element's
 * edges. buildElement writes the .ele points from those placed rows and pairs Table 3's equal
 * energies with the same edges. For each Table 3 row it then finds the XCOM partials, computes an
 * energy-transfer coefficient, and bounds that coefficient so that g = 1 - mu_en/mu_tr lies in [0,
 * Y]. Inconsistent input that cannot be written throws std::runtime_error; differences that can be
 * kept are pushed to the notes.
 */
#include "ElementFiles.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <string_view>

#include "EnergyTransfer.h"
#include "text/DecimalText.h"
#include "text/LenientNumber.h"
#include "text/NumberMask.h"

namespace quilbo::datagen {
namespace {

using text::formatNumber;
using text::parseLenient;

// buildElement throws rather than write files with more points, Table 3 rows or edges than these
// limits.
constexpr std::size_t kMaxElementPoints = 120;  // the cross-section builders' capacity
constexpr std::size_t kMaxCoefficientRows = 100;  // the spline worker's table
constexpr int kMaxCoefficientEdges = 19;          // the spline worker's 20 segments

// Prints an edge energy with the same four-digit mask as XCOM's row energies, so the two can be
// compared as text.
std::string edgeEnergyText(const XcomEdge& e) { return formatNumber(e.energyMeV, "0.000E+00"); }

// Builds the location prefix of messages, e.g. "Z=29 E=0.01 MeV", followed by " below <label>
// edge" or " above <label> edge" when the side names an edge.
std::string describe(int z, double energyMeV, EdgeSide side, const std::vector<XcomEdge>& edges) {
  std::string s = quilbo::text::printfText("Z=%d E=%.6g MeV", z, energyMeV);
  if (side.edgeIndex >= 0)
    s += std::string(side.belowEdge ? " below " : " above ") + edges[side.edgeIndex].label + " edge";
  return s;
}

// The density through `mask`, refused unless the line reads back as the table's value:
// a mask with too few decimals would round a small density (hydrogen's 8.375E-05).
std::string densityText(const ElementSources& src, std::string_view mask) {
  const std::string text = formatNumber(src.table1.density, mask);
  // The comparison is exact: any rounding by the mask makes the readback differ and throws.
  if (parseLenient(text) != src.table1.density)
    throw std::runtime_error("Z=" + std::to_string(src.z) + ": density line " + text +
                             " does not read back as Table 1's value");
  return text;
}

}  // namespace

// Returns the next lower value at four significant digits, for positive values. For 2.345E-02 the
// exponent text at offset 6 is "-02", so unit = 1e-5 and the result is 2.344E-02. For 1.000E-02
// the unit is 1e-6, giving 9.999E-03.
double oneUnitLower(double printed) {
  const std::string s = formatNumber(printed, "0.000E+00");
  const int exponent = std::atoi(s.c_str() + 6);
  // Below 1.000 the next lower four-digit value is 9.999 of the decade below.
  const double unit = std::pow(10.0, s.compare(0, 5, "1.000") == 0 ? exponent - 4 : exponent - 3);
  return parseLenient(formatNumber(printed - unit, "0.000E+00"));
}

// Walks the rows in order and places each run of equal printed energy. A single row gets no edge;
// a run of two or three takes the next edge; any longer run throws. Every edge must be used by the
// end.
std::vector<PlacedXcomRow> placeXcomRows(const ElementSources& src, std::vector<std::string>& notes) {
  const auto& rows = src.xcom;
  std::vector<PlacedXcomRow> placed;
  std::size_t nextEdge = 0;
  std::size_t i = 0;
  while (i < rows.size()) {
    std::size_t n = 1;
    while (i + n < rows.size() && rows[i + n].energyText == rows[i].energyText) ++n;
    auto add = [&](std::size_t at, EdgeSide side) { placed.push_back({rows[at], side, false}); };
    if (n == 1) {
      add(i, {});
    } else if (n == 2 || n == 3) {
      if (nextEdge >= src.edges.size())
        throw std::runtime_error("Z=" + std::to_string(src.z) + ": more equal-energy rows than edges at " +
                                 rows[i].energyText);
      // Edges are consumed in list order, so the k-th run of equal energies is taken as the k-th
      // edge.
      const int k = static_cast<int>(nextEdge++);
      // Three rows share one printed energy where a standard energy lies next to an edge:
      // the edge pair comes first when the edge lies below the standard energy.
      const bool pairFirst = n == 2 || src.edges[k].energyMeV < rows[i].energyMeV;
      if (n == 3 && !pairFirst) add(i, {});
      const std::size_t p = (n == 3 && !pairFirst) ? i + 1 : i;
      // The first row of a pair is the side below the edge, the second the side above.
      add(p, {k, true});
      add(p + 1, {k, false});
      if (n == 3 && pairFirst) add(i + 2, {});
      if (n == 3)
        notes.push_back("Z=" + std::to_string(src.z) + ": three XCOM rows print " + rows[i].energyText +
                        " (" + src.edges[k].label + " edge at " +
                        formatNumber(src.edges[k].energyMeV * 1000, "0.0000") +
                        " keV next to a standard energy); the edge pair is kept, the standard row left out of the .ele file");
      if (edgeEnergyText(src.edges[k]) != rows[p].energyText)
        notes.push_back("Z=" + std::to_string(src.z) + ": XCOM prints the " + src.edges[k].label +
                        " edge as " + rows[p].energyText + ", its exact energy rounds to " +
                        edgeEnergyText(src.edges[k]));
    } else {
      throw std::runtime_error("Z=" + std::to_string(src.z) + ": " + std::to_string(n) +
                               " XCOM rows print " + rows[i].energyText);
    }
    i += n;
  }
  if (nextEdge != src.edges.size())
    throw std::runtime_error("Z=" + std::to_string(src.z) + ": XCOM web rows hold " + std::to_string(nextEdge) +
                             " edges, its element file " + std::to_string(src.edges.size()));
  // Marks non-edge rows whose printed energy equals an edge's printed energy; the .ele writer
  // skips them, but the Table 3 search below still considers them.
  for (auto& p : placed) {
    if (p.side.edgeIndex >= 0) continue;
    for (const auto& e : src.edges)
      if (edgeEnergyText(e) == formatNumber(p.row.energyMeV, "0.000E+00")) p.leftOut = true;
  }
  return placed;
}

ElementOutput buildElement(const ElementSources& src, const Fluorescence& fluorescence) {
  ElementOutput out;
  const int z = src.z;
  const std::string zText = formatNumber(z, "00");
  const auto placed = placeXcomRows(src, out.notes);

  // The cross-section data file.
  std::vector<std::string> points;
  for (const auto& p : placed) {
    if (p.leftOut) continue;
    // Edge rows take the exact edge energy instead of XCOM's rounded printed energy.
    const double e = p.side.edgeIndex >= 0 ? src.edges[p.side.edgeIndex].energyMeV : p.row.energyMeV;
    points.push_back(formatNumber(e, "0.000E+00") + formatNumber(p.row.coherent, " 0.000E+00") +
                     formatNumber(p.row.incoherent, " 0.000E+00") +
                     formatNumber(p.row.photoElectric, " 0.000E+00") +
                     formatNumber(p.row.pairNuclear, " 0.000E+00") +
                     formatNumber(p.row.pairElectron, " 0.000E+00"));
  }
  // Counted after left-out rows are dropped.
  if (points.size() > kMaxElementPoints)
    throw std::runtime_error("Z=" + std::to_string(z) + ": " + std::to_string(points.size()) + " points");
  // The .ele layout is: name, density, point count, the points, then the weight text.
  out.eleLines.push_back(src.table1.name);
  out.eleLines.push_back(densityText(src, "#0.0#######"));
  out.eleLines.push_back(formatNumber(static_cast<double>(points.size()), "###"));
  out.eleLines.insert(out.eleLines.end(), points.begin(), points.end());
  out.eleLines.push_back(src.weightText);

  // Table 3's edges: equal energies in pairs, one pair per XCOM edge, in order.
  std::vector<EdgeSide> sides(src.table3.size());
  std::vector<XcomEdge> edges3;
  for (std::size_t i = 0; i < src.table3.size(); ++i) {
    // Two consecutive equal energies form one edge pair; the ++i at the end of this block skips
    // the pair's second row.
    if (i + 1 < src.table3.size() && src.table3[i + 1].energyMeV == src.table3[i].energyMeV) {
      if (i + 2 < src.table3.size() && src.table3[i + 2].energyMeV == src.table3[i].energyMeV)
        throw std::runtime_error("Z=" + std::to_string(z) + ": three Table 3 rows at one energy");
      const int k = static_cast<int>(edges3.size());
      if (k >= static_cast<int>(src.edges.size()))
        throw std::runtime_error("Z=" + std::to_string(z) + ": Table 3 holds more edges than XCOM");
      edges3.push_back({src.edges[k].label, src.table3[i].energyMeV});
      // A Table 3 edge that differs from XCOM's edge at six digits is only noted; the pairing by
      // order still holds.
      if (formatNumber(src.table3[i].energyMeV, "0.00000E+00") != formatNumber(src.edges[k].energyMeV, "0.00000E+00"))
        out.notes.push_back("Z=" + std::to_string(z) + ": Table 3 places the " + src.edges[k].label + " edge at " +
                            formatNumber(src.table3[i].energyMeV * 1000, "0.0000") + " keV, XCOM at " +
                            formatNumber(src.edges[k].energyMeV * 1000, "0.0000") +
                            " keV; its mu_tr/rho uses XCOM's partials on the same side of XCOM's edge");
      sides[i] = {k, true};
      sides[i + 1] = {k, false};
      ++i;
    }
  }
  if (edges3.size() != src.edges.size())
    throw std::runtime_error("Z=" + std::to_string(z) + ": Table 3 holds " + std::to_string(edges3.size()) +
                             " edges, XCOM " + std::to_string(src.edges.size()));
  if (src.table3.size() > kMaxCoefficientRows || static_cast<int>(edges3.size()) > kMaxCoefficientEdges)
    throw std::runtime_error("Z=" + std::to_string(z) + ": too many rows or edges for the spline worker");
  // The check is made on the printed six-digit energies, not on the raw doubles.
  if (formatNumber(src.table3.front().energyMeV, "0.00000E+00") != "1.00000E-03" ||
      formatNumber(src.table3.back().energyMeV, "0.00000E+00") != "2.00000E+01")
    throw std::runtime_error("Z=" + std::to_string(z) + ": Table 3 does not run from 1 keV to 20 MeV");

  // The coefficient data file.
  out.mutLines.push_back(text::formatText(src.table1.name, 30));
  out.mutLines.push_back(formatNumber(static_cast<double>(src.table3.size()), "000"));
  out.mutLines.push_back(densityText(src, "00.000000##"));
  for (std::size_t i = 0; i < src.table3.size(); ++i) {
    const auto& t = src.table3[i];
    const std::string energyText = formatNumber(t.energyMeV, "0.00000E+00");
    // Each energy must survive its six-digit print exactly, so the file reproduces it.
    if (parseLenient(energyText) != t.energyMeV)
      throw std::runtime_error("Z=" + std::to_string(z) + ": Table 3 energy " + quilbo::text::printfText("%.10g", t.energyMeV) +
                               " needs more than six digits");
    // XCOM's partials at the same energy and side of the edge.
    // Away from edges, the nearest XCOM energy within XCOM's four printed digits (XCOM
    // prints 1.0025 keV as 1.002E-03).
    const PlacedXcomRow* x = nullptr;
    // Relative tolerance for the nearest search. 1.0025E-03 against XCOM's 1.002E-03 gives d ≈
    // 4.99e-4, so that row is accepted. Because the test is <=, a later row at equal distance
    // replaces an earlier one.
    double nearest = 5e-4;
    for (const auto& p : placed) {
      // Rows inside an edge pair match only the XCOM row with the same edge index and side; the
      // first such row is used.
      if (sides[i].edgeIndex >= 0) {
        if (p.side.edgeIndex == sides[i].edgeIndex && p.side.belowEdge == sides[i].belowEdge) {
          x = &p;
          break;
        }
      } else if (p.side.edgeIndex < 0) {
        const double d = std::fabs(p.row.energyMeV / t.energyMeV - 1.0);
        if (d <= nearest) {
          nearest = d;
          x = &p;
        }
      }
    }
    if (!x) throw std::runtime_error(describe(z, t.energyMeV, sides[i], edges3) + ": no XCOM row");

    const double xcomTotal = x->row.coherent + x->row.incoherent + x->row.photoElectric + x->row.pairNuclear +
                             x->row.pairElectron;
    // A total that differs from Table 3's mu/rho by more than 0.3 % is noted, not rejected.
    if (std::fabs(t.attenuation / xcomTotal - 1.0) > 0.003) {
      out.notes.push_back(describe(z, t.energyMeV, sides[i], edges3) +
                          quilbo::text::printfText(": Table 3 mu/rho %.4g differs from XCOM's total %.4g by %+.1f %%",
                                           t.attenuation, xcomTotal, 100.0 * (t.attenuation / xcomTotal - 1.0)));
    }
    const double eKeV = t.energyMeV * 1000.0;
    bool moved = false;
    const double xKeV = fluorescence.meanEmittedKeV(t.energyMeV, sides[i], edges3, &moved);
    if (moved) ++out.movedAcrossXraylibEdge;
    const double fKN = kleinNishinaTransferFraction(t.energyMeV);
    TransferRow tr;
    tr.energyMeV = t.energyMeV;
    tr.side = sides[i];
    tr.fluorescenceKeV = xKeV;
    tr.comptonFraction = fKN;
    // The photoelectric transfer drops the share of photon energy carried off by fluorescence,
    // xKeV out of eKeV.
    tr.photoTransfer = x->row.photoElectric * (1.0 - xKeV / eKeV);
    tr.incoherentTransfer = x->row.incoherent * fKN;
    // Above the pair threshold, the pair share is reduced by threshold/E; below it the pair
    // transfer is zero.
    tr.pairTransfer = t.energyMeV > kPairThresholdMeV
                          ? (x->row.pairNuclear + x->row.pairElectron) * (1.0 - kPairThresholdMeV / t.energyMeV)
                          : 0.0;
    const double computed = tr.photoTransfer + tr.incoherentTransfer + tr.pairTransfer;

    // The yield and mu_en are re-read from their printed text, so the bounds use exactly the
    // values the files hold.
    const std::string yieldText = formatNumber(radiationYield(src.yield, t.energyMeV, src.yieldScale), "0.00000E+00");
    const double y = parseLenient(yieldText);
    const std::string muText = formatNumber(t.attenuation, " 0.000E+00");
    const std::string muenText = formatNumber(t.energyAbsorption, " 0.000E+00");
    const double muen = parseLenient(muenText);
    // g = 1 - mu_en/mu_tr lies in [0, Y] exactly when mu_en <= mu_tr <= mu_en/(1 - Y). For
    // example, mu_en 1.0 with Y 0.2 gives an upper bound of 1.25.
    const double lower = muen, upper = muen / (1.0 - y);
    ClampRecord clamp{z, t.energyMeV, sides[i], Bound::None, computed, 0};
    double mutr = computed;
    if (computed < lower) {
      mutr = lower;
      clamp.bound = Bound::Lower;
      clamp.boundValue = lower;
    } else if (computed > upper) {
      mutr = upper;
      clamp.bound = Bound::Upper;
      clamp.boundValue = upper;
    }
    if (clamp.bound != Bound::None) out.clamps.push_back(clamp);
    // As written, g = 1 - mu_en/mu_tr must still lie in [0, Y].
    double written = parseLenient(formatNumber(mutr, "0.000E+00"));
    while (1.0 - muen / written > y && written > muen) written = oneUnitLower(written);
    if (written < muen || 1.0 - muen / written > y || 1.0 - muen / written < 0)
      throw std::runtime_error(describe(z, t.energyMeV, sides[i], edges3) + ": no mu_tr/rho within the bounds");
    tr.attenuation = parseLenient(muText);
    tr.energyAbsorption = muen;
    tr.energyTransfer = written;
    tr.yield = y;
    out.transfer.push_back(tr);
    // Each coefficient line holds energy, mu/rho, the written mu_tr/rho and mu_en/rho, in that
    // order.
    out.mutLines.push_back(energyText + muText + formatNumber(written, " 0.000E+00") + muenText);
    out.yieldLines.push_back(zText + " " + energyText + " " + yieldText);
  }
  return out;
}

}  // namespace quilbo::datagen
