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

// A caption of a name from a file (UTF-8) between two fixed texts, as a window shows it: the
// name gives up its end so that the texts around it show whole (text::shownCaption).
QString shownCaption(const QString& before, std::string_view name, const QString& after);

// A caption that lists captions, `added` joined after `separator` only when all of it fits
// (text::joinedCaption).
QString joinedCaption(const QString& present, const QString& separator, const QString& added);

}  // namespace quilbo::gui
