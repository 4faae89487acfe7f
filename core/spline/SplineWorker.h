#pragma once
#include <ostream>

namespace quilbo::spline {

// The whole run of the spline worker in the current folder: reads `B2F.dat` and the
// coefficient data file it names, resamples the table and writes `F2B.dat`. The console
// lines go to `console`, a failure's one-line message to `errors`.
class SplineWorker {
 public:
  // 0 when `F2B.dat` was written; 1 on any failure, which leaves `F2B.dat` as it was;
  // kWrittenUnsynced when the new `F2B.dat` is in place but the folder could not be synced
  // after it (a crash of the system may still lose it), told by a "warning: " line.
  static constexpr int kWrittenUnsynced = 2;
  static int run(std::ostream& console, std::ostream& errors);
};

}  // namespace quilbo::spline
