#pragma once
#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <string>
#include <vector>

#include "support/AttenViewerControls.h"
#include "gui/FileList.h"
#include "atten_viewer/Form1.h"
#include "atten_viewer/Module1.h"
#include "support/ViewerTestBase.h"
#include "text/NumberMask.h"

namespace quilbo::test {

struct MuPoint {
  double e, mu, tr, en;
};

// A coefficient data file as the builder writes it: the name, N through "000", the
// density through "00.000000", the point lines, and for a mixture the trailer.
inline std::string coefficientFile(const std::string& name, double density,
                                   const std::vector<MuPoint>& points,
                                   const std::vector<std::pair<int, double>>& composition = {}) {
  using quilbo::text::formatNumber;
  std::string s = name + "\r\n" + formatNumber(static_cast<double>(points.size()), "000") +
                  "\r\n" + formatNumber(density, "00.000000") + "\r\n";
  for (const MuPoint& p : points) {
    s += formatNumber(p.e, "0.00000E+00") + formatNumber(p.mu, " 0.000E+00") +
         formatNumber(p.tr, " 0.000E+00") + formatNumber(p.en, " 0.000E+00") + "\r\n";
  }
  if (!composition.empty()) {
    s += formatNumber(static_cast<double>(composition.size()), "00") + "\r\n";
    for (const auto& [z, w] : composition) {
      s += formatNumber(z, "00") + formatNumber(w, " 0.000000") + "\r\n";
    }
  }
  return s;
}

// Oxygen-like: 1 keV to 20 MeV, no edge.
inline std::vector<MuPoint> oxygenPoints() {
  return {{0.001, 4590, 4576, 4576}, {0.01, 5.952, 5.565, 5.565}, {0.1, 0.1551, 0.02355, 0.02355},
          {1, 0.06372, 0.02795, 0.02790}, {20, 0.01870, 0.01290, 0.01200}};
}

// Iron-like with an absorption edge at 7.112 keV.
inline std::vector<MuPoint> ironPoints() {
  return {{0.001, 9085, 9052, 9052},      {0.007112, 55.0, 52.0, 51.9},
          {0.007112, 407.5, 366.0, 365.8}, {0.1, 0.3717, 0.2, 0.19},
          {1, 0.05995, 0.0265, 0.02620},   {20, 0.0341, 0.023, 0.0210}};
}

// A working folder as the launcher leaves it, with two elements and one mixture, and
// the attenuation viewer started.
class ValuesTest : public ViewerTestBase<quilbo::atten_viewer::Module1> {
 protected:
  void SetUp() override {
    ViewerTestBase::SetUp();
    folder.write("mu_ele/08_O.mut", coefficientFile("Oxygen  O", 0.001429, oxygenPoints()));
    folder.write("mu_ele/26_Fe.mut", coefficientFile("Iron  Fe", 7.874, ironPoints()));
    folder.write("mu_mix/Rust.muc3",
                 coefficientFile("Rust", 1.06, ironPoints(), {{26, 0.7}, {8, 0.3}}));
    ASSERT_TRUE(quilbo::test::startAsTheProgramDoes<quilbo::atten_viewer::Module1>());
    main = quilbo::atten_viewer::Module1::form1();
  }

  // Picks a file in the element list (File1) or the mixture list (File2) and presses "OK".
  void load(const char* list, const QString& file) {
    ASSERT_TRUE(clickRow(main->findChild<quilbo::gui::FileList*>(list), file));
    QTest::mouseClick(main->findChild<QPushButton*>(atten_controls::kMainOk), Qt::LeftButton);
  }

  // Copies the built spline worker into the working folder, where the viewer starts it.
  void installBuiltWorker() {
    const std::filesystem::path worker = std::filesystem::path(QUILBO_BIN_DIR) / "Quilbo6_sub3";
    ASSERT_TRUE(std::filesystem::exists(worker)) << worker;
    std::filesystem::copy_file(worker, std::filesystem::path(folder.path()) / "Quilbo6_sub3");
  }

  // Clicks a lead file whose header reads but whose last point line is missing, and
  // presses "OK", which refuses it naming the file; the boxes shown are kept.
  void loadRefusedLead() {
    std::string lead = coefficientFile("Lead  Pb", 11.35, {{0.001, 5210, 5197, 5197}, {0.01, 130.6, 125.7, 125.7},
                                                           {20, 0.06, 0.05, 0.04}});
    lead.erase(lead.rfind("2.00000E+01"));
    folder.write("mu_ele/82_Pb.mut", lead);
    main->findChild<quilbo::gui::FileList*>("File1")->refresh();
    load("File1", "82_Pb.mut");
    ASSERT_EQ(boxes.messageTexts().size(), 1);
    EXPECT_TRUE(boxes.messageTexts()[0].contains("mu_ele/82_Pb.mut"));
  }

  quilbo::atten_viewer::Form1* main = nullptr;
};

}  // namespace quilbo::test
