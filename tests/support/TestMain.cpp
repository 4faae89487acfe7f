// main() of the tests without windows: the process takes the locale of its environment,
// as a window program does, so that the core is tested in the locale the user has.
#include <gtest/gtest.h>

#include <clocale>

#include "support/ProcessLocaleCheck.h"

int main(int argc, char** argv) {
  std::setlocale(LC_ALL, "");
  if (!quilbo::test::processHasTheAskedDecimalPoint(argv[0])) return 1;
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
