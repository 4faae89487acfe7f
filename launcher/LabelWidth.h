#pragma once

class QLabel;

namespace quilbo::launcher {

// The width a one-line label needs for its whole caption, with a little room on the
// right for the slant of an italic font.
int textWidth(const QLabel* label);

// Widens a one-line label whose caption would be cut off; the left edge stays.
void widenToText(QLabel* label);

}  // namespace quilbo::launcher
