#include "store/season_statistics.h"

#include "store/match_text.h"

namespace store {

void SeasonStatistics::Count(const std::string& result) {
  if (!IsScore(result)) return;
  const Goals goals = GoalsOf(result);
  homeWins += goals.home > goals.away;
  awayWins += goals.home < goals.away;
  draws += goals.home == goals.away;
  homeGoals += goals.home;
  awayGoals += goals.away;
  ++matchesCounted;
}

}  // namespace store
