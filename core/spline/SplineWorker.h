#pragma once
#include <ostream>

#include "workfolder/WorkingFolder.h"

namespace quilbo::spline {

// The whole run of the spline worker in the current folder: reads `B2F.dat` and the
// coefficient data file it names, resamples the table and writes `F2B.dat`. The console
// lines go to `console`, a failure's one-line message to `errors`.
class SplineWorker {
 public:
  static constexpr const char* kRequestFile = workfolder::kRequestFile;
  static constexpr const char* kResultFile = workfolder::kResultFile;

  // 0 when `F2B.dat` was written; 1 on any failure, which leaves `F2B.dat` as it was.
  static int run(std::ostream& console, std::ostream& errors);
};

}  // namespace quilbo::spline
