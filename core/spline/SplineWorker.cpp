#include "SplineWorker.h"

#include <string>

#include "spline/CoefficientTable.h"
#include "spline/ResampleRequest.h"
#include "spline/ResampleResult.h"
#include "spline/SplineResampler.h"

namespace quilbo::spline {

int SplineWorker::run(std::ostream& console, std::ostream& errors) {
  console << " ---  di7_varuzu  ---\n" << std::flush;
  auto fail = [&errors](const std::string& why) {
    errors << "error: " << why << '\n' << std::flush;
    return 1;
  };

  std::string error;
  ResampleRequest request;
  if (!readResampleRequest(kRequestFile, request, &error)) return fail(error);
  if (request.dataPath.empty()) return fail(std::string(kRequestFile) + ": the data path is empty");
  CoefficientTable table;
  if (!readCoefficientTable(request.dataPath, table, &error)) return fail(error);
  ResampleResult result;
  if (!SplineResampler::resample(table, request.upperEnergyKeV, request.stepKeV, result, &error)) {
    return fail(error);
  }
  if (!result.save(kResultFile, &error)) return fail(error);

  console << " --- finished ---\n"
          << "Stop - Program terminated.\n"
          << std::flush;
  return 0;
}

}  // namespace quilbo::spline
