#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <cmath>

#include "atten_viewer/charts/ChartFixture.h"
#include "atten_viewer/Form1.h"
#include "atten_viewer/Form2.h"
#include "atten_viewer/Form3.h"
#include "gui/LineShape.h"

using quilbo::atten_viewer::Module1;
using namespace quilbo::test;
namespace charts = quilbo::atten_viewer::charts;
namespace chart = quilbo::chart;

namespace {

class ViewerPath : public AttenViewerTest {};

// The main window's "OK" on the supplied iron file draws both charts with the K edge
// (two points at 7.112 keV) and the graph window's read-out and button work on it.
TEST_F(ViewerPath, OkOnIronDrawsTheChartsAndTheReadoutFindsTheKEdge) {
  folder_.makeFolder("mu_ele");
  ASSERT_TRUE(QFile::copy(QStringLiteral(QUILBO_SOURCE_DIR "/data/mu_ele/26_Fe.mut"),
                          QStringLiteral("mu_ele/26_Fe.mut")));
  Module1::SelectedDataPath = QStringLiteral("mu_ele/26_Fe.mut");
  Module1::ResetEnlargedView();
  Module1::form1()->Form1_Command2_Click();
  ASSERT_TRUE(boxes_.shown().empty()) << boxes_.messageTexts().join(QLatin1Char('|')).toStdString();

  auto* graph = Module1::form2();
  ASSERT_TRUE(graph->isVisible());
  const quilbo::gui::DrawingSurface& chart = *graph->picture1();
  // The attenuation curve steps up at the edge from 53.19 to 407.6 cm2/g.
  const double edgeX = chart::chartX(7.112e-3);
  for (double v : {70.0, 150.0, 300.0})
    EXPECT_EQ(pixelAt(chart, edgeX, charts::coefficientY(v)), kYellow) << v;
  // The ratio at 1 MeV, 2.603E-02 / 2.638E-02 = 0.987, lies at y 0.887.
  EXPECT_EQ(pixelAt(*graph->picture2(), chart::chartX(1.0), 2.603 / 2.638 - 0.1), kYellow);

  // Points 8 and 9 are the edge: a pointer just left of it takes point 8 (below the
  // edge), one on it point 9 (above).
  const float x = static_cast<float>(std::log(7.112e-3) + 6.909);
  graph->Form2_Picture1_MouseMove(std::nextafter(x, 0.0f), 5.0f);
  EXPECT_EQ(Module1::form7()->list1()->currentRow(), 7);
  EXPECT_EQ(graph->line(2)->y1(), static_cast<float>(std::log(53.19) + 6.909));
  graph->Form2_Picture1_MouseMove(x, 5.0f);
  EXPECT_EQ(Module1::form7()->list1()->currentRow(), 8);
  EXPECT_EQ(graph->line(2)->y1(), static_cast<float>(std::log(407.6) + 6.909));
  EXPECT_EQ(graph->text1()->text(), QStringLiteral("1.000"));  // 297.8 / 297.8

  EXPECT_EQ(graph->command1()->text(), QStringLiteral("Enlarged View"));
  graph->command1()->click();
  EXPECT_EQ(Module1::form3()->windowTitle(), graph->windowTitle());
  EXPECT_TRUE(graph->windowTitle().contains(QStringLiteral("Iron")));
  EXPECT_EQ(pixelAt(*Module1::form3()->picture1(), edgeX, charts::coefficientY(150.0)),
            kYellow);
}

}  // namespace
