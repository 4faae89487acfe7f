/*
 * Writes the two files the spline worker reads: first the copied material data, then the request
 * that names it. The outcomes of the two saves are gathered into one SplineHandOver.
 */
#include "atten/SplineHandOver.h"

#include "atten/ResampleRequestFile.h"
#include "workfolder/WorkingFolder.h"

namespace quilbo::atten {

SplineHandOver writeSplineHandOver(const std::string& dataText, double upperKeV, double stepKeV) {
  SplineHandOver handOver;
  // A save that did not go as planned is kept with its file; a failure ends the hand-over.
  const auto note = [&handOver](text::SaveOutcome outcome, const char* file, const std::string& why) {
    // Saved changes nothing. A recorded Failed is never replaced. Any other outcome replaces the
    // one kept before, so an Unsynced data copy followed by a Failed request reports the request.
    if (outcome == text::SaveOutcome::Saved || handOver.outcome == text::SaveOutcome::Failed) return;
    handOver.outcome = outcome;
    handOver.file = file;
    handOver.why = why;
  };
  std::string why;
  const text::SaveOutcome copied = text::saveFile(workfolder::kRequestDataFile, dataText, &why);
  note(copied, workfolder::kRequestDataFile, why);
  // Returning here means a data copy that failed is never named by a request.
  if (handOver.outcome == text::SaveOutcome::Failed) return handOver;
  // The reason buffer is shared by both saves, so the first save's text must not carry over into
  // the second.
  why.clear();
  const text::SaveOutcome requested =
      writeResampleRequest(workfolder::kRequestFile, workfolder::kRequestDataFile, upperKeV, stepKeV, &why);
  note(requested, workfolder::kRequestFile, why);
  return handOver;
}

}  // namespace quilbo::atten
