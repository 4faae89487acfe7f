#include <gtest/gtest.h>

#include "ReadFault.h"
#include "TestFolder.h"
#include "StartCheck.h"
#include "workfolder/WorkingFolder.h"

namespace {

using quilbo::workfolder::kStartMarkerFile;

// A start marker whose reading fails is no marker: the start notice is shown, as for a
// missing one, instead of a cut item being taken as the launcher's.
TEST(StartCheck, MarkerWhoseReadFailsIsNotReadable) {
  quilbo::test::TestFolder folder;
  folder.write(kStartMarkerFile, "Start\r\n");
  EXPECT_TRUE(quilbo::gui::startMarkerReadable());
  quilbo::test::ReadFault fault(3);
  EXPECT_FALSE(quilbo::gui::startMarkerReadable());
}

}  // namespace
