#include "Form2.h"

namespace quilbo::xsec_viewer {

// PLACEHOLDER bodies: the graph window replaces this file.

Form2::Form2(QWidget* parent) : QWidget(parent) { setObjectName(QStringLiteral("Form2")); }

void Form2::DrawCrossSectionChart() {}
void Form2::DrawFractionChart() {}
void Form2::HideCursorLines() {}
void Form2::EnableCommand1(const QString&) {}
void Form2::MoveVerticalCursors(double) {}
void Form2::MoveHorizontalCursor(double) {}
float Form2::line1X() const { return 0; }
float Form2::line2Y() const { return 0; }
float Form2::line3X() const { return 0; }
bool Form2::lineVisible(int) const { return false; }

}  // namespace quilbo::xsec_viewer
