/*
 * Runs the worker's steps in order: read the request, check its data path, read the table,
 * resample it and save the result. Every failure is written as one "error: " line and returns 1 at
 * once. A save that is complete but unsynced only warns, and the run still finishes.
 */
#include "spline/SplineWorker.h"

#include <string>

#include "spline/CoefficientTable.h"
#include "spline/ResampleRequest.h"
#include "spline/ResampleResult.h"
#include "spline/SplineResampler.h"
#include "workfolder/WorkingFolder.h"

namespace quilbo::spline {

int SplineWorker::run(std::ostream& console, std::ostream& errors) {
  console << " ---  di7_varuzu  ---\n" << std::flush;
  auto fail = [&errors](const std::string& why) {
    errors << "error: " << why << '\n' << std::flush;
    return 1;
  };

  std::string error;
  ResampleRequest request;
  // `error` is shared by every step and holds the message of whichever step failed.
  if (!readResampleRequest(workfolder::kRequestFile, request, &error)) return fail(error);
  if (request.dataPath.empty()) return fail(std::string(workfolder::kRequestFile) + ": the data path is empty");
  CoefficientTable table;
  if (!readCoefficientTable(request.dataPath, table, &error)) return fail(error);
  ResampleResult result;
  if (!SplineResampler::resample(table, request.upperEnergyKeV, request.stepKeV, result, &error)) {
    return fail(error);
  }
  const text::SaveOutcome saved = result.save(workfolder::kResultFile, &error);
  if (saved == text::SaveOutcome::Failed) return fail(error);
  // The new file is already in place, so the run goes on to its closing lines.
  if (saved == text::SaveOutcome::Unsynced) errors << "warning: " << error << '\n' << std::flush;

  console << " --- finished ---\n"
          << "Stop - Program terminated.\n"
          << std::flush;
  // Any outcome other than Saved reaching here is Unsynced.
  return saved == text::SaveOutcome::Saved ? 0 : kWrittenUnsynced;
}

}  // namespace quilbo::spline
