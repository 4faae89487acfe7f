#pragma once

// The cross-section viewer's buttons by what they do (docs/windows.md maps every window).
namespace quilbo::test::xsec_controls {

// Form1, the main window.
constexpr const char* kMainExit = "Command1";  // the exit picture button
constexpr const char* kMainOk = "Command2";    // reads and draws the chosen file
constexpr const char* kMainDelete = "Command3";
constexpr const char* kMainNewData = "Command4";  // "Create New Data"
// Form2, the graph window.
constexpr const char* kGraphEnlargedView = "Command1";  // "Enlarged View" / "Add to ..."
// Form3, the enlarged view.
constexpr const char* kEnlargedSave = "Command1";  // "Save as a BMP image"
constexpr const char* kEnlargedClose = "Command2";
// Form5, the New Data chooser.
constexpr const char* kChooserCompound = "Command1";  // "Chemical compound"
constexpr const char* kChooserMixture = "Command2";   // "Mixture"
constexpr const char* kChooserCancel = "Command3";
// Form7, the bitmap save dialog; Form8, the CSV dialog.
constexpr const char* kDialogOk = "Command1";
constexpr const char* kDialogCancel = "Command2";
// Form9, the start notice.
constexpr const char* kNoticeOk = "Command1";
// Form10, the values-at-one-energy window.
constexpr const char* kValuesEnergy = "Command1";  // the arrow beside the energy box
constexpr const char* kValuesTotal = "Command3";   // the arrow beside the total box
constexpr const char* kValuesCsv = "Command5";     // "Save in "csv format""

}  // namespace quilbo::test::xsec_controls
