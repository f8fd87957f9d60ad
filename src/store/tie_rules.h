#pragma once
// How the league told apart clubs level on points at the end of a season, era by era:
// what ranks them, and which places a play-off decides instead. One table holds the eras
// of both divisions (tie_rules.cpp), each row with where its rule comes from.

#include <array>

namespace store {

// What ranks clubs level on points, applied in turn; clubs still level after the last
// step share their place.
enum class TieStep {
  // The table of the matches among all the clubs level on points: its points, then its
  // goal difference.
  HeadToHead,
  GoalDifference,
  // Goals for divided by goals against.
  GoalAverage,
  GoalsScored,
};

struct TieRules {
  std::array<TieStep, 4> steps{};
  int stepCount = 0;
  // A tie across the place after which these many clubs stand is decided by a play-off:
  // 1 for the title; 0 when no play-off decides the top.
  int playOffTop = 0;
  // A tie across the last place that stays up (these many clubs go down below it) is
  // decided by a play-off; 0 when no play-off decides it.
  int playOffRelegated = 0;
  // The steps rank clubs across the last place that stays up first; only clubs they leave
  // level there play the play-off.
  bool relegationStepsFirst = false;
};

// serieIndex 1 is Serie A, 2 Serie B (a division outside 1..2 has the rules of Serie B);
// firstYear is the full first year of the season (2024 for 2024/25).
TieRules TieRulesOfSeason(int serieIndex, int firstYear);

}  // namespace store
