#pragma once
// The twelve figures of the statistics screen (menu 8), worked out the same way:
// over matchdays 1 to the largest number of matches a club has played, only the
// matches with a score counting.

#include <cstdint>

#include "interchange/season_files.h"

namespace interchange {

struct SeasonStatistics {
  int32_t homeGoals = 0;
  int32_t awayGoals = 0;
  int homeWins = 0;
  int awayWins = 0;
  int draws = 0;
  int matchdaysRead = 0;
  int matchesCounted = 0;

  int32_t TotalGoals() const { return homeGoals + awayGoals; }
  double HomeGoalShare() const { return 100.0 * homeGoals / (TotalGoals() + 0.0001); }
  double AwayGoalShare() const { return 100.0 * awayGoals / (TotalGoals() + 0.0001); }
  double GoalsPerMatchday() const { return TotalGoals() / (matchdaysRead + 0.00001); }
  double HomeWinShare() const { return 100.0 * homeWins / (matchesCounted + 0.00001); }
  double AwayWinShare() const { return 100.0 * awayWins / (matchesCounted + 0.00001); }
  double DrawShare() const { return 100.0 * draws / (matchesCounted + 0.00001); }
};

SeasonStatistics StatisticsOf(const SeasonFiles& season);

// A share or an average as the screen writes it: two decimals ("56.25").
std::string TwoDecimals(double value);

}  // namespace interchange
