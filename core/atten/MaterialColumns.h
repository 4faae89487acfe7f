#pragma once
#include "atten/CoefficientColumns.h"
#include "atten/DisplayedMaterial.h"

namespace quilbo::atten {

// The displayed material's points 1 to PointCount (never more than the arrays hold) as
// the view the look-ups, the tables and the CSV writer read.
CoefficientColumns columnsOf(const DisplayedMaterial& material);

}  // namespace quilbo::atten
