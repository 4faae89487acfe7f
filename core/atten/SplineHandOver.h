#pragma once
#include <string>

#include "text/TextFileWriter.h"

namespace quilbo::atten {

// How the hand-over to the spline worker went: the worst of its two saves, and for one
// that was not Saved the file and the writer's reason.
struct SplineHandOver {
  text::SaveOutcome outcome = text::SaveOutcome::Saved;
  std::string file;
  std::string why;
};

// Hands the spline worker the displayed material itself: `dataText`, the bytes the
// viewer's "OK" read from the material's data file, goes to workfolder::kRequestDataFile,
// then the request (workfolder::kRequestFile) names that file, with the upper energy and
// the interval in keV. The worker so tabulates the material the windows show, whatever the
// file it came from holds since. Nothing more is written once a save has Failed, so a
// request never names a copy that was not written.
SplineHandOver writeSplineHandOver(const std::string& dataText, double upperKeV, double stepKeV);

}  // namespace quilbo::atten
