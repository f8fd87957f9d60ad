#pragma once
// Scratch folders and whole files for the tests of every layer: nothing here
// runs the program.

#include <cstddef>
#include <string>
#include <vector>

namespace testing_support {

// A scratch folder under the system's temporary folder, removed with everything in it.
class ScratchDir {
 public:
  ScratchDir();
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;
  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

// Columns from..to (1-based, inclusive) of one row of a screen of 25 UTF-8 lines.
std::string ScreenCells(const std::string& screen, int row, int from, int to);

std::string ReadFileBytes(const std::string& path);
void WriteFileBytes(const std::string& path, const std::string& bytes);

// The names of the entries of folder dir, sorted.
std::vector<std::string> FileNames(const std::string& dir);
// The data files in dir: the writer lock's file, which the real program leaves, is not one.
std::size_t DataFileCount(const std::string& dir);

}  // namespace testing_support
