#pragma once
#include <cstdint>
#include <fstream>
#include <string>

namespace quilbo::test {

// The bytes this process has read so far through read() and its kind (/proc/self/io).
inline std::uint64_t bytesReadSoFar() {
  std::ifstream io("/proc/self/io");
  std::string key;
  std::uint64_t value = 0;
  while (io >> key >> value) {
    if (key == "rchar:") return value;
  }
  return 0;
}

}  // namespace quilbo::test
