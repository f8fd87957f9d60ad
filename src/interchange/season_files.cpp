#include "interchange/season_files.h"

namespace interchange {

std::string SeasonYears(int firstYear) {
  const int second = (firstYear + 1) % 100;
  return std::to_string(firstYear) + "/" + (second < 10 ? "0" : "") + std::to_string(second);
}

std::string SeasonTitle(const std::string& serieLetter, int firstYear) {
  return "Serie " + serieLetter + " " + SeasonYears(firstYear);
}

}  // namespace interchange
