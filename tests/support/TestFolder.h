#pragma once
#include <string>

namespace quilbo::test {

// A fresh temporary working folder that becomes the current folder for the object's
// life; the previous current folder is restored and the folder removed afterwards.
class TestFolder {
 public:
  TestFolder();
  ~TestFolder();
  TestFolder(const TestFolder&) = delete;
  TestFolder& operator=(const TestFolder&) = delete;

  const std::string& path() const { return path_; }

  // Writes `contents` byte for byte to the relative path, creating folders.
  void write(const std::string& relativePath, const std::string& contents) const;
  // The bytes of a file, or "" when it is missing.
  std::string read(const std::string& relativePath) const;
  bool exists(const std::string& relativePath) const;
  void makeFolder(const std::string& relativePath) const;

 private:
  std::string path_;
  std::string previous_;
};

}  // namespace quilbo::test
