#pragma once
#include <gtest/gtest.h>

#include "support/ReadoutPosition.h"
#include "support/ScriptedModalBoxes.h"
#include "support/TestFolder.h"

namespace quilbo::test {

// A chart test in a fresh working folder with scripted boxes; the viewer's windows and
// shared state are dropped afterwards.
template <class Module1>
class ChartTestBase : public ::testing::Test {
 protected:
  void TearDown() override { Module1::destroyAll(); }

  TestFolder folder_;
  ScriptedModalBoxes boxes_;
};

}  // namespace quilbo::test
