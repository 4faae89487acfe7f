// fsync that fails for a folder while QUILBO_TEST_FAIL_FOLDER_SYNC is set (see
// FolderSyncFault.h); otherwise the C library's fsync.
#include <dlfcn.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>

#include "support/FolderSyncFault.h"

extern "C" int fsync(int fd) {
  using Fsync = int (*)(int);
  static const Fsync real = reinterpret_cast<Fsync>(::dlsym(RTLD_NEXT, "fsync"));
  struct stat st {};
  if (std::getenv(quilbo::test::kFailFolderSyncVariable) != nullptr && ::fstat(fd, &st) == 0 &&
      S_ISDIR(st.st_mode)) {
    errno = EIO;
    return -1;
  }
  return real ? real(fd) : 0;
}
