#include "MixtureBuild.h"

namespace quilbo::atten_viewer {

void MixtureBuild::Form6_Command1_Click() {}

}  // namespace quilbo::atten_viewer
