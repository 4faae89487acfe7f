#pragma once
#include <QImage>
#include <QWidget>

namespace quilbo::xsec_viewer {

// The enlarged comparison view: the curves of several materials piled up on one chart.
//
// PLACEHOLDER: the functions below are what the other windows call; the enlarged view
// itself replaces this file.
class Form3 : public QWidget {
  Q_OBJECT
 public:
  explicit Form3(QWidget* parent = nullptr);

  // Empties the view and draws its axes; empty caption; Module1::EnlargedViewUsed = 0.
  void ResetEnlargedView();
  // Draws Module1::Material into the view, extends the caption,
  // Module1::EnlargedViewUsed = 1, shows the window.
  void AddToEnlargedView();

  // The picture of Picture1 (the persistent image), which the bitmap save dialog writes.
  QImage image() const;
};

}  // namespace quilbo::xsec_viewer
