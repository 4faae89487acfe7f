/*
 * Makes a unique folder under the system temporary folder, makes it the current folder and
 * resolves every relative path against it; the destructor returns to the previous folder and
 * removes the whole tree.
 */
#include "support/TestFolder.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <stdlib.h>

namespace fs = std::filesystem;

namespace quilbo::test {

TestFolder::TestFolder() {
  std::string pattern = (fs::temp_directory_path() / "quilbo-test-XXXXXX").string();
  // mkdtemp fills in the XXXXXX in place, so pattern then holds the path of the folder it made.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
  path_ = pattern;
  previous_ = fs::current_path().string();
  fs::current_path(path_);
}

TestFolder::~TestFolder() {
  std::error_code ec;
  fs::current_path(previous_, ec);
  // Owner permissions are added to the folder and everything in it, so that a part a test made
  // unreadable or unwritable does not stop remove_all; the error_code overloads keep the
  // destructor from throwing.
  fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
  for (auto it = fs::recursive_directory_iterator(path_, ec); it != fs::recursive_directory_iterator(); it.increment(ec)) {
    fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
  }
  fs::remove_all(path_, ec);
}

void TestFolder::write(const std::string& relativePath, const std::string& contents) const {
  const fs::path p = fs::path(path_) / relativePath;
  if (p.has_parent_path()) fs::create_directories(p.parent_path());
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << contents;
}

std::string TestFolder::read(const std::string& relativePath) const {
  std::ifstream in(fs::path(path_) / relativePath, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

bool TestFolder::exists(const std::string& relativePath) const {
  return fs::exists(fs::path(path_) / relativePath);
}

void TestFolder::makeFolder(const std::string& relativePath) const {
  fs::create_directories(fs::path(path_) / relativePath);
}

}  // namespace quilbo::test
