#pragma once

namespace quilbo::atten_viewer {

// The material editor window's save button in the attenuation viewer: the coefficient
// mixture builder run on the editor's contents, its message shown, and after a save the
// way back to the main window with the mixture list re-read.
class MixtureBuild {
 public:
  static void Form6_Command1_Click();
};

}  // namespace quilbo::atten_viewer
