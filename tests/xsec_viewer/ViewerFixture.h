/*
 * Fills the test's working folder with the files the viewer lists: two element files under ele and
 * three mixture files under mix. Each test then starts with the same choices. The base class
 * supplies the folder.
 */
#pragma once
#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QTest>

#include "core/xsec/CrossSectionFixture.h"
#include "xsec_viewer/Form1.h"
#include "xsec_viewer/Module1.h"
#include "support/ViewerTestBase.h"

namespace quilbo::test {

// A working folder as the launcher leaves it: Start.dat, the user-name file, two
// elements and materials in two categories.
class ViewerTest : public ViewerTestBase<quilbo::xsec_viewer::Module1> {
 protected:
  void SetUp() override {
    ViewerTestBase::SetUp();
    // Element files pass one extra trailing value after the points, which the mixture files
    // written below leave out.
    folder.write("ele/26_Fe.ele", xsecFile("Iron  Fe", " 7.874", ironPoints(), {"55.845"}));
    folder.write("ele/82_Pb.ele", xsecFile("Lead  Pb", " 11.35", leadPoints(), {"207.2"}));
    folder.write("mix/Water.mix1", xsecFile("Water, liquid", " 1.", waterPoints()));
    // Air and Bone reuse the water points, so the three mixtures differ only in name, density and
    // file extension.
    folder.write("mix/Air.mix3", xsecFile("Air, dry", " .001205", waterPoints()));
    folder.write("mix/Bone.MIX3", xsecFile("Bone", " 9.999", waterPoints()));
  }

  // Two rows share the energy 0.007112 and differ only in the fourth value, so the iron data holds
  // two points at one energy.
  static std::vector<XsecPoint> ironPoints() {
    return {{0.001, 1.0, 0.5, 1000.0, 0, 0},
            {0.007112, 0.5, 0.6, 60.0, 0, 0},
            {0.007112, 0.5, 0.6, 400.0, 0, 0},
            {1.5, 0.01, 0.05, 0.001, 0.0002, 0},
            {10, 0.001, 0.02, 0.0001, 0.01, 0.001},
            {100, 1e-4, 0.005, 1e-5, 0.03, 0.01}};
  }
  static std::vector<XsecPoint> leadPoints() {
    return {{0.001, 5.0, 0.1, 5000.0, 0, 0}, {0.01, 2.0, 0.2, 100.0, 0, 0},
            {1.0, 0.02, 0.05, 0.02, 0, 0},   {10, 0.002, 0.02, 0.001, 0.04, 0.001}};
  }
  static std::vector<XsecPoint> waterPoints() {
    return {{0.001, 1.0, 0.01, 4000.0, 0, 0}, {0.01, 0.5, 0.1, 5.0, 0, 0},
            {1.0, 0.001, 0.07, 1e-5, 0, 0}};
  }
};

}  // namespace quilbo::test
