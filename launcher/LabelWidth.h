#pragma once

class QLabel;

namespace quilbo::launcher {

// The width a label without word wrap needs for its whole caption (its widest line), with a little room on the
// right for the slant of an italic font.
int textWidth(const QLabel* label);

// Widens a label without word wrap whose caption would be cut off; the left edge stays.
void widenToText(QLabel* label);

}  // namespace quilbo::launcher
