#pragma once
#include <array>
#include <string>
#include <vector>

#include "atten/MaterialCategory.h"
#include "editor/ElementSlots.h"
#include "editor/BuilderMessage.h"

namespace quilbo::atten {

// The attenuation viewer's material editor window as its save button finds it.
struct MixtureRequest {
  std::string fileName;      // file name without folder and extension (Text1)
  std::string materialName;  // name for the file's first line (Text13)
  std::string densityText;   // density box as typed, g/cm3 (Text14)
  std::string countText;     // count box as it reads now (Text2)
  MaterialCategory category = MaterialCategory::Others;  // gives the extension
  editor::ElementSlots elements;  // ElementFile, ElementAmount of slots 1 to 15
};

// What one press of the save button came to.
struct MixtureOutcome {
  enum class Status {
    Saved,       // the file is written; `message` is the confirmation
    NoFileName,  // the file-name box was empty; `message` asks for a name
    Failed,      // the error path; `message` is the error box; no file written
  };
  Status status = Status::Failed;
  editor::BuilderMessage message;
  std::string dataPath;  // "mu_mix/" + name + extension once known
  // The new material (filled on success): energies in MeV, the three coefficients in
  // cm2/g, and the mass fraction and atomic number of each slot used.
  std::vector<double> gridEnergy;
  std::vector<std::array<double, 3>> gridValue;
  std::vector<double> massFraction;
  std::vector<int> atomicNumber;
  bool saved() const { return status == Status::Saved; }
};

// The coefficient mixture builder: the chosen element files of "mu_ele" put on the
// hydrogen file's energies (taken exactly) plus every element energy off that grid (the
// absorption edges, the other elements interpolated there on the log-log scale), added
// by the mixture rule with mass fractions, sorted by energy and written with the
// composition trailer to "mu_mix/<name><extension>". Paths are relative to the working
// folder.
class CoefficientMixtureBuilder {
 public:
  static constexpr int kMaxElementRows = 150;   // rows of one element file
  static constexpr int kMaxHydrogenRows = 50;   // rows of the hydrogen file (the base grid)
  static constexpr int kMaxGridRows = 150;      // rows of the new mixture
  // The hydrogen file of the element folder, whose energies are the base grid.
  static constexpr const char* kHydrogenFile = "01_H.mut";

  static MixtureOutcome build(const MixtureRequest& request);
};

}  // namespace quilbo::atten
