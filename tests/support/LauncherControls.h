#pragma once

// The launcher's buttons by what they do (docs/windows.md maps every window).
namespace quilbo::test::launcher_controls {

// Form4, the start window.
constexpr const char* kStartRegister = "Command1";  // "User-name registration "
constexpr const char* kStartExit = "Command2";      // "Exit"
// Form5, the user-name dialog.
constexpr const char* kNameOk = "Command1";
constexpr const char* kNameCancel = "Command2";
// Form11, the main menu.
constexpr const char* kMenuCrossSections = "Command1";  // starts the cross-section viewer
constexpr const char* kMenuAttenuation = "Command2";    // starts the attenuation viewer
constexpr const char* kMenuExit = "Command3";
constexpr const char* kMenuReferences = "Command4";     // "Data sources and References"
// Form2, the references window.
constexpr const char* kReferencesClose = "Command3";

}  // namespace quilbo::test::launcher_controls
