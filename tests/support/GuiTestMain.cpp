// main() of the window tests: one QApplication for all cases, then GoogleTest. The
// application takes the locale of the environment, as the programs do.
#include <QApplication>
#include <gtest/gtest.h>

#include "support/ProcessLocaleCheck.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (!quilbo::test::processHasTheAskedDecimalPoint(argv[0])) return 1;
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
