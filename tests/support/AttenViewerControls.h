#pragma once

// The attenuation viewer's buttons by what they do (docs/windows.md maps every window).
namespace quilbo::test::atten_controls {

// Form1, the main window.
constexpr const char* kMainExit = "Command1";  // the exit picture button
constexpr const char* kMainOk = "Command2";    // reads and draws the chosen file
constexpr const char* kMainDelete = "Command3";
constexpr const char* kMainComposition = "Command4";  // "Indicate composition"
constexpr const char* kMainNewData = "Command6";      // "Create New Data"
// Form2, the graph window.
constexpr const char* kGraphEnlargedView = "Command1";  // "Enlarged View" / "Add to ..."
// Form3, the enlarged view.
constexpr const char* kEnlargedSave = "Command1";  // "Save as a BMP image"
constexpr const char* kEnlargedClose = "Command2";
// Form4, the composition window.
constexpr const char* kCompositionClose = "Command1";
// Form5, the equal-interval window.
constexpr const char* kTableSave = "Command1";
constexpr const char* kTableCancel = "Command2";
constexpr const char* kTableCheck = "Command3";      // reads the worker's result
constexpr const char* kTableOk = "Command4";         // takes the range, interval and method
constexpr const char* kTableCalculate = "Command5";  // "Interpolation calculation"
// Form7, the values-at-one-energy window: the arrows beside the four boxes, then the
// two buttons under them.
constexpr const char* kValuesEnergy = "Command1";
constexpr const char* kValuesAttenuation = "Command2";
constexpr const char* kValuesTransfer = "Command3";
constexpr const char* kValuesAbsorption = "Command4";
constexpr const char* kValuesEqualInterval = "Command5";  // "Create data with equal ..."
constexpr const char* kValuesCsv = "Command6";            // "Save in "csv format""
// Form8, the CSV dialog; Form9, the bitmap save dialog.
constexpr const char* kDialogOk = "Command1";
constexpr const char* kDialogCancel = "Command2";
// Form10, the start notice.
constexpr const char* kNoticeOk = "Command1";

}  // namespace quilbo::test::atten_controls
