/*
 * Sets up the working folder shared by the viewer tests. On top of ViewerTestBase's set-up for
 * Module1, SetUp writes three element files into mu_ele and three mixtures into mu_mix through
 * mutFile; the mixtures add a trailer of an element count, then Z and fraction lines. Two mixtures
 * end in .muc3 and one in .mucm, so the category options list different files. chooseAndDraw is
 * the list click and OK that most tests begin with.
 */
#pragma once
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "support/AttenViewerControls.h"
#include "core/atten/CoefficientFixture.h"
#include "gui/FileList.h"
#include "atten_viewer/Form1.h"
#include "atten_viewer/Module1.h"
#include "support/ViewerTestBase.h"

namespace quilbo::test {

// A working folder as the launcher leaves it: Start.dat, the user-name file, three
// element files and mixtures in two categories.
class AttenViewerTest : public ViewerTestBase<quilbo::atten_viewer::Module1> {
 protected:
  void SetUp() override {
    ViewerTestBase::SetUp();
    folder.write("mu_ele/01_H.mut", mutFile("Hydrogen", "00.0000838", hydrogenPoints()));
    folder.write("mu_ele/08_O.mut", mutFile("Oxygen", "00.001331", fallingPoints(kBase, 4)));
    folder.write("mu_ele/20_Ca.mut", mutFile("Calcium", "01.550000", calciumPoints()));
    folder.write("mu_mix/Water.muc3",
                 mutFile("Water, liquid", "01.000000", waterPoints(), {"02", "01 0.111900", "08 0.888100"}));
    folder.write("mu_mix/Air.muc3",
                 mutFile("Air, dry", "00.001205", fallingPoints(kBase, 2), {"03", "06 0.000126", "07 0.765082", "08 0.234793"}));
    folder.write("mu_mix/Muscle.mucm",
                 mutFile("Muscle", "01.060000", fallingPoints(kBase, 3), {"02", "01 0.100000", "20 0.900000"}));
  }

  static QPushButton* button(QWidget* w, const char* name) {
    return w->findChild<QPushButton*>(QString::fromLatin1(name));
  }
  static QLineEdit* box(QWidget* w, const char* name) {
    return w->findChild<QLineEdit*>(QString::fromLatin1(name));
  }
  static gui::FileList* list(QWidget* w, const char* name) {
    return w->findChild<gui::FileList*>(QString::fromLatin1(name));
  }

  // Clicks an option button on its caption (the button takes clicks on its circle and
  // caption only).
  static void clickOption(QAbstractButton* option) {
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(8, option->height() / 2));
  }

  // Picks a file in the main window's list and presses "OK".
  void chooseAndDraw(quilbo::atten_viewer::Form1* f, const char* listName, const QString& file) {
    // ASSERT_TRUE here leaves only this helper, not the calling test. A missing row skips the OK
    // click, and the caller's later expectations then fail.
    ASSERT_TRUE(clickRow(list(f, listName), file)) << file.toStdString();
    QTest::mouseClick(button(f, atten_controls::kMainOk), Qt::LeftButton);
  }

  static inline const std::vector<double> kBase = {0.001, 0.01, 0.1, 1.0, 20.0};
  static std::vector<MutPoint> hydrogenPoints() { return fallingPoints(kBase, 1); }
  static std::vector<MutPoint> calciumPoints() {
    // Calcium repeats the energy 0.004038 with two sets of values, so its seven points span six
    // energies; the main-window tests expect all seven.
    return {{0.001, 2000, 1900, 1800}, {0.004038, 100, 90, 80}, {0.004038, 900, 800, 700},
            {0.01, 200, 180, 160},     {0.1, 2, 1.5, 1.25},      {1.0, 0.06, 0.03, 0.025},
            {20.0, 0.03, 0.02, 0.0125}};
  }
  static std::vector<MutPoint> waterPoints() {
    // These are the values the main-window tests expect in the values list and in Material's
    // extremes. For example, 4078 is the largest attenuation and 0.01219 the smallest absorption.
    return {{0.001, 4078, 4065, 4065}, {0.01, 5.329, 4.944, 4.944},
            {1.0, 0.07072, 0.03112, 0.03103}, {20.0, 0.01813, 0.01293, 0.01219}};
  }
};

}  // namespace quilbo::test
