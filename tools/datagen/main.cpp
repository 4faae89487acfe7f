// quilbo_datagen <raw folder> <data folder>
//
// Writes <data folder>/ele/NN_Sy.ele and <data folder>/mu_ele/NN_Sy.mut for Z = 1 to 92
// and <data folder>/radiation_yield.txt from NIST's raw tables, and prints a report of
// what it did (the rows whose mu_tr/rho met a bound, raw-data oddities, and a check of
// mu_en/rho against an independent estimate) on standard output.
#include <cstdio>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "ElementFiles.h"
#include "EnergyTransfer.h"
#include "text/DecimalText.h"
#include "text/NumberMask.h"
#include "text/TextFileWriter.h"
#include "workfolder/WorkingFolder.h"

using namespace quilbo::datagen;
namespace wf = quilbo::workfolder;

namespace {

// A write failure throws, and main's catch turns that into exit code 1 with the message on stderr.
void save(const std::string& path, const std::vector<std::string>& lines) {
  quilbo::text::TextFileWriter w;
  for (const auto& l : lines) w.writeLine(l);
  std::string error;
  if (!w.save(path, &error)) throw std::runtime_error("cannot write " + path + ": " + error);
}

// Empty for a row at no edge, else " (below K)" or " (above L1)"; edgeIndex must index this
// element's sorted edge list.
std::string sideText(const EdgeSide& s, const std::vector<XcomEdge>& edges) {
  if (s.edgeIndex < 0) return "";
  return std::string(s.belowEdge ? " (below " : " (above ") + edges[s.edgeIndex].label + ")";
}

}  // namespace

// Exit codes: 2 for a wrong argument count, 1 for any exception, 0 once all files and the report
// are written.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: quilbo_datagen <raw folder> <data folder>\n");
    return 2;
  }
  const std::string raw = argv[1];
  const std::string outDir = argv[2];
  try {
    namespace fs = std::filesystem;
    // Both output folders exist before the first save; create_directories leaves existing ones as
    // they are.
    fs::create_directories(outDir + "/" + wf::kElementFolder);
    fs::create_directories(outDir + "/" + wf::kCoefficientElementFolder);
    // Tables shared by all elements are read once; helium's yield is read once here because
    // hydrogen reuses it.
    const auto table1 = readTable1(raw);
    const auto weights = readXcomWeights(raw);
    const YieldTable helium = readRadiationYield(raw, 2);

    std::vector<std::string> yieldLines = {
        "# ESTAR radiation yield Y at the photon energy of each row of mu_ele/NN_Sy.mut:",
        "# Z, energy (MeV), Y. Hydrogen: helium's yield times 2/3."};
    std::vector<std::string> notes;
    std::vector<ClampRecord> clamps;
    // Ordered by Z, so the estimate table lists its elements in ascending Z.
    std::map<int, std::pair<ElementSources, std::vector<TransferRow>>> kept;
    int moved = 0, rows = 0;
    std::size_t mostPoints = 0, mostRows = 0;
    // Each element is built and saved before the next is read; an exception ends the run with the
    // earlier elements' files already on disk.
    for (int z = 1; z <= 92; ++z) {
      ElementSources src;
      src.z = z;
      src.table1 = table1[z - 1];
      src.weightText = weights[z - 1];
      src.xcom = readXcomWeb(raw, z);
      src.edges = readXcomEdges(raw, z);
      std::string note;
      src.table3 = readTable3(raw, z, note);
      if (!note.empty()) notes.push_back("Z=" + std::to_string(z) + ": " + note);
      // Hydrogen reads no yield table of its own and takes helium's with scale 2/3.
      if (z == 1) {
        src.yield = helium;
        src.yieldScale = 2.0 / 3.0;
      } else {
        src.yield = readRadiationYield(raw, z);
      }
      const Fluorescence fluorescence(z);
      const ElementOutput out = buildElement(src, fluorescence);
      // Two-digit Z and symbol: Z = 6 with "C" gives "06_C".
      const std::string base = quilbo::text::formatNumber(z, "00") + "_" + src.table1.symbol;
      save(outDir + "/" + wf::pathIn(wf::kElementFolder, base + wf::kElementExtension), out.eleLines);
      save(outDir + "/" + wf::pathIn(wf::kCoefficientElementFolder, base + wf::kCoefficientElementExtension),
           out.mutLines);
      yieldLines.insert(yieldLines.end(), out.yieldLines.begin(), out.yieldLines.end());
      notes.insert(notes.end(), out.notes.begin(), out.notes.end());
      clamps.insert(clamps.end(), out.clamps.begin(), out.clamps.end());
      moved += out.movedAcrossXraylibEdge;
      // The counts leave out 4 lines of each .ele and 3 of each .mut that are not points or rows.
      mostPoints = std::max(mostPoints, out.eleLines.size() - 4);
      mostRows = std::max(mostRows, out.mutLines.size() - 3);
      // This total over all elements is the row count the clamp summary reports against.
      rows += static_cast<int>(out.mutLines.size()) - 3;
      // Only Z = 6, 13, 29 and 82 keep their sources and transfer rows, for the estimate table.
      if (z == 6 || z == 13 || z == 29 || z == 82) kept[z] = {src, out.transfer};
    }
    // Written after the loop, so it holds every element's lines in Z order after the two heading
    // lines.
    save(outDir + "/radiation_yield.txt", yieldLines);

    std::printf("Wrote 92 .ele files (at most %zu points) and 92 .mut files (at most %zu rows).\n\n",
                mostPoints, mostRows);
    std::printf("Raw-data notes:\n");
    for (const auto& n : notes) std::printf("- %s\n", n.c_str());
    std::printf("- %d rows had X evaluated across xraylib's own edge position\n\n", moved);

    int lower = 0, upper = 0;
    // Every record not at the lower bound is counted as upper.
    for (const auto& c : clamps) (c.bound == Bound::Lower ? lower : upper)++;
    std::printf("mu_tr/rho clamp over %d rows: %d rows at the lower bound mu_en/rho, %d at the upper bound "
                "mu_en/rho/(1-Y)\n", rows, lower, upper);
    // How far the computed value lay beyond its bound, in bands, and where.
    const double bands[] = {1.001, 1.01, 1.05, 1e300};
    const char* bandNames[] = {"within 0.1 %", "0.1 to 1 %", "1 to 5 %", "over 5 %"};
    for (int b = 0; b < 2; ++b) {
      const Bound which = b == 0 ? Bound::Lower : Bound::Upper;
      std::printf("  %s bound:\n", b == 0 ? "lower" : "upper");
      for (int band = 0; band < 4; ++band) {
        int n = 0, below10keV = 0, edgeRows = 0, light = 0;
        for (const auto& c : clamps) {
          if (c.bound != which) continue;
          // Taken so the ratio exceeds 1 on both sides: bound over computed at the lower bound,
          // computed over bound at the upper.
          const double beyond = which == Bound::Lower ? c.boundValue / c.computed : c.computed / c.boundValue;
          if (beyond > bands[band] || (band > 0 && beyond <= bands[band - 1])) continue;
          ++n;
          if (c.energyMeV < 0.01) ++below10keV;
          if (c.side.edgeIndex >= 0) ++edgeRows;
          if (c.z <= 8) ++light;
        }
        std::printf("    %-13s %4d rows (%d below 10 keV, %d at an edge, %d for Z <= 8)\n", bandNames[band], n,
                    below10keV, edgeRows, light);
      }
    }
    for (const auto& c : clamps) {
      // The edges are read again per record only to label its side, through the same reader and
      // sort that filled the sources.
      const auto edges = readXcomEdges(raw, c.z);
      std::fputs(quilbo::text::printfText("  %-5s Z=%2d %-3s E=%s MeV%s computed %.4e bound %.4e (ratio %.4f)\n",
                                          c.bound == Bound::Lower ? "lower" : "upper", c.z,
                                          table1[c.z - 1].symbol.c_str(),
                                          quilbo::text::formatNumber(c.energyMeV, "0.00000E+00").c_str(),
                                          sideText(c.side, edges).c_str(), c.computed, c.boundValue,
                                          c.computed / c.boundValue)
                     .c_str(),
                 stdout);
    }

    std::printf("\nIndependent estimate mu_en ~ sum over types mu_tr,type (1 - Y(T)), T the mean initial\n"
                "electron energy (photo-electric E - X, incoherent E f_KN, pair (E - 2mc2)/2):\n");
    std::printf("| element | E (MeV) | mu_en/rho Table 3 | estimate | difference | mu_tr/rho written | g written | Y(E) |\n");
    std::printf("|---|---|---|---|---|---|---|---|\n");
    for (const auto& [z, entry] : kept) {
      const auto& src = entry.first;
      // Rows are matched by exact equality of energy and only at no edge; an energy not tabulated
      // exactly prints no row.
      for (double e : {0.1, 1.0, 10.0}) {
        for (const auto& t : entry.second) {
          if (t.energyMeV != e || t.side.edgeIndex >= 0) continue;
          // X is in keV: at E = 0.1 MeV with X = 5 keV the photo-electron starts at 0.095 MeV.
          const double tPhoto = e - t.fluorescenceKeV / 1000.0;
          const double tIncoh = e * t.comptonFraction;
          // Each pair particle gets half the energy left over 2mc2: at 10 MeV, (10 - 1.022) / 2 =
          // 4.489 MeV.
          const double tPair = (e - kPairThresholdMeV) / 2.0;
          double estimate = t.photoTransfer * (1.0 - radiationYield(src.yield, tPhoto, src.yieldScale)) +
                            t.incoherentTransfer * (1.0 - radiationYield(src.yield, tIncoh, src.yieldScale));
          // Added only where there is pair transfer, so rows below the threshold never use their
          // negative pair T.
          if (t.pairTransfer > 0)
            estimate += t.pairTransfer * (1.0 - radiationYield(src.yield, tPair, src.yieldScale));
          // g is 1 - mu_en/mu_tr: mu_en 0.0200 and mu_tr 0.0201 print 0.0050.
          std::fputs(quilbo::text::printfText("| %s | %g | %.3e | %.3e | %+.2f %% | %.3e | %.4f | %.4f |\n",
                                              src.table1.symbol.c_str(), e, t.energyAbsorption, estimate,
                                              100.0 * (estimate / t.energyAbsorption - 1.0), t.energyTransfer,
                                              1.0 - t.energyAbsorption / t.energyTransfer, t.yield)
                         .c_str(),
                     stdout);
        }
      }
    }
  } catch (const std::exception& e) {
    // Every failure of reading, building or writing ends here, prefixed with the program name.
    std::fprintf(stderr, "quilbo_datagen: %s\n", e.what());
    return 1;
  }
  return 0;
}
