#pragma once

namespace quilbo::material_editor {
class Form6;
}

namespace quilbo::xsec_builders {

class Form4;

// What the windows for new materials ask of the viewer that owns them: its two editors,
// and its main window back on screen. The viewer implements it; the builders never see
// the viewer's own windows.
class NewDataHost {
 public:
  virtual Form4* compoundEditor() = 0;                   // "New chemical compound"
  virtual material_editor::Form6* mixtureEditor() = 0;  // "New mixture medium"
  // Re-reads the main window's material list in its current category.
  virtual void refreshMaterialList() = 0;
  virtual void showMainWindow() = 0;

 protected:
  NewDataHost() = default;
  NewDataHost(const NewDataHost&) = default;
  NewDataHost& operator=(const NewDataHost&) = default;
  ~NewDataHost() = default;
};

}  // namespace quilbo::xsec_builders
