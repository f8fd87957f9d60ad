#include "interchange/season_files.h"

namespace interchange {

std::string SeasonYears(int firstYear) {
  const int second = (firstYear + 1) % 100;
  return std::to_string(firstYear) + "/" + (second < 10 ? "0" : "") + std::to_string(second);
}

std::string SeasonTitle(const std::string& serieLetter, int firstYear) {
  return "Serie " + serieLetter + " " + SeasonYears(firstYear);
}

void SplitMatchText(const std::string& text, std::string& home, std::string& away) {
  const std::size_t hyphen = text.find('-');
  if (hyphen == std::string::npos) {
    home = away = "";
    return;
  }
  home = text.substr(0, hyphen);
  away = text.substr(hyphen + 1);
  if (const std::size_t blank = away.find(' '); blank != std::string::npos) away.erase(blank);
}

bool IsScore(const std::string& r) {
  return r.size() == 3 && r[0] >= '0' && r[0] <= '9' && r[1] == '-' && r[2] >= '0' && r[2] <= '9';
}

}  // namespace interchange
