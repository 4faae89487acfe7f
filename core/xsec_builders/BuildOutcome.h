#pragma once
#include <array>
#include <string>
#include <vector>

#include "editor/BuilderMessage.h"

namespace quilbo::xsec_builders {

// What one press of a builder's save button came to.
struct BuildOutcome {
  enum class Status {
    Saved,          // the file is written; `message` is the confirmation
    NoFileName,     // the file-name box was empty; `message` asks for a name
    Failed          // the error path; `message` is the builder's error box
  };
  Status status = Status::Failed;
  editor::BuilderMessage message;
  std::string dataPath;  // "mix/" + name + extension once known

  // The tabulated material (filled on success): the union energy grid in MeV and the
  // five partial cross sections there in cm2/g, and the mass fraction of each slot used.
  std::vector<double> gridEnergy;
  std::vector<std::array<double, 5>> gridValue;
  std::vector<double> massFraction;

  bool saved() const { return status == Status::Saved; }
};

}  // namespace quilbo::xsec_builders
