#pragma once
#include <cstdlib>

namespace quilbo::test {

// The fault library (quilbo_folder_sync_fault, linked into a test or preloaded into a
// program) makes fsync of a folder fail with EIO while this variable is set; syncing a
// file still works. It stands in for a disk that fails after a rename has been done.
inline constexpr const char* kFailFolderSyncVariable = "QUILBO_TEST_FAIL_FOLDER_SYNC";

// While it lives, syncing a folder fails in this process and in the programs it starts
// with the fault library preloaded.
class FailingFolderSync {
 public:
  FailingFolderSync() { ::setenv(kFailFolderSyncVariable, "1", 1); }
  ~FailingFolderSync() { ::unsetenv(kFailFolderSyncVariable); }
  FailingFolderSync(const FailingFolderSync&) = delete;
  FailingFolderSync& operator=(const FailingFolderSync&) = delete;
};

}  // namespace quilbo::test
