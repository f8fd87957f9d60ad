#pragma once
// The twelve figures of a season's statistics, worked out from its results matchday by
// matchday (the statistics screen and the exports read the same ones).

#include <cstdint>
#include <string>

namespace store {

struct SeasonStatistics {
  int32_t homeGoals = 0;
  int32_t awayGoals = 0;
  int homeWins = 0;
  int awayWins = 0;
  int draws = 0;
  int matchdaysRead = 0;
  int matchesCounted = 0;

  // fidelity: only a match with a score counts. One postponed ("N-D") or not played yet
  // ("PNG") within the matchdays read is no draw, adds no goals and is left out of the
  // matches the shares are taken over, so that home wins, away wins and draws add up
  // to 100 per cent; the average per matchday still divides by the matchdays read.
  void Count(const std::string& result);

  int32_t TotalGoals() const { return homeGoals + awayGoals; }
  double HomeGoalShare() const { return 100.0 * homeGoals / (TotalGoals() + 0.0001); }
  double AwayGoalShare() const { return 100.0 * awayGoals / (TotalGoals() + 0.0001); }
  double GoalsPerMatchday() const { return TotalGoals() / (matchdaysRead + 0.00001); }
  double HomeWinShare() const { return 100.0 * homeWins / (matchesCounted + 0.00001); }
  double AwayWinShare() const { return 100.0 * awayWins / (matchesCounted + 0.00001); }
  double DrawShare() const { return 100.0 * draws / (matchesCounted + 0.00001); }
};

}  // namespace store
