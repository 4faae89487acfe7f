#pragma once
#include <QString>
#include <string_view>

namespace quilbo::gui {

// Every text taken from a file into a caption, label or box passes through here, and so
// does a caption made of such texts: a window shows at most text::kMaxShownBytes bytes
// (UTF-8) of it, never a character cut.

// A text of a file (UTF-8) as a window shows it.
QString shownText(std::string_view fromFile);

// A caption or label as a window shows it.
QString shownText(const QString& text);

}  // namespace quilbo::gui
