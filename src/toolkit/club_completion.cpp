#include "toolkit/club_completion.h"

#include <algorithm>

namespace toolkit {

namespace {

bool IsUsed(const std::string& club, const std::vector<std::string>& used) {
  return std::find(used.begin(), used.end(), club) != used.end();
}

std::size_t CommonLength(std::string_view a, std::string_view b) {
  std::size_t n = 0;
  while (n < a.size() && n < b.size() && a[n] == b[n]) ++n;
  return n;
}

}  // namespace

ClubCompletion CompleteClub(std::string_view typed, const std::vector<std::string>& clubs,
                            const std::vector<std::string>& used) {
  ClubCompletion completion{std::string(typed), {}};
  for (const std::string& club : clubs) {
    if (club.empty() || !club.starts_with(typed) || IsUsed(club, used)) continue;
    // A championship whose clubs are not all different would list one twice.
    if (IsUsed(club, completion.fitting)) continue;
    completion.fitting.push_back(club);
  }
  if (completion.fitting.empty()) return completion;
  std::string_view shared = completion.fitting.front();
  for (const std::string& club : completion.fitting) shared = shared.substr(0, CommonLength(shared, club));
  completion.text = std::string(shared);
  return completion;
}

}  // namespace toolkit
