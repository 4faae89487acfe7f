#pragma once

// The buttons of the material editor (Form6 of both viewers) and of the cross-section
// viewer's compound editor (its Form4), which has the same ones.
namespace quilbo::test::editor_controls {

constexpr const char* kEditorSave = "Command1";      // "OK" under the slots: builds the file
constexpr const char* kEditorCancel = "Command2";
constexpr const char* kEditorHeaderOk = "Command3";  // "OK" beside the name, density, count

}  // namespace quilbo::test::editor_controls
