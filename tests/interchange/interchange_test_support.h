#pragma once
// The real seasons of tests/data/openfootball-italy/ and other files, read whole.

#include <fstream>
#include <sstream>
#include <string>

namespace interchange_testing {

inline std::string SharedSeasonPath(const std::string& file) {
  return std::string(TABELLON_SOURCE_DIR) + "/tests/data/openfootball-italy/" + file;
}

inline std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

inline std::string ReadSharedSeason(const std::string& file) { return ReadFile(SharedSeasonPath(file)); }

}  // namespace interchange_testing
