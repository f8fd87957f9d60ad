#include "store/season_rules.h"

#include <climits>

#include "store/season.h"
#include "store/season_code.h"

namespace store {

namespace {

// From firstYear on, until the next entry of the same division, the division's
// seasons follow these rules.
struct Era {
  int serieIndex;
  int firstYear;
  SeasonRules rules;
};

constexpr Era kEras[] = {
    // Before 1967/68 the classic program's 18 clubs stand.
    {1, INT_MIN, {18, false, 2}},
    {1, 1967, {16, false, 2}},
    {1, 1988, {18, false, 2}},
    {1, 1995, {18, false, 3}},
    {1, 2004, {20, false, 3}},
    {1, 2021, {20, true, 3}},
    {2, INT_MIN, {20, false, 2}},
    {2, 1994, {20, false, 3}},
    {2, 2023, {20, true, 3}},
};
}  // namespace

SeasonRules RulesOfSeason(int serieIndex, int firstYear) {
  const int division = serieIndex == 1 ? 1 : 2;
  SeasonRules rules{};
  for (const Era& era : kEras) {
    if (era.serieIndex == division && era.firstYear <= firstYear) rules = era.rules;
  }
  return rules;
}

int ClubCountOfSeason(int serieIndex, int firstYear) { return RulesOfSeason(serieIndex, firstYear).clubCount; }

bool ReturnLegDrawnIndependently(int serieIndex, int firstYear) {
  return RulesOfSeason(serieIndex, firstYear).returnLegDrawnIndependently;
}

int PointsForAWin(int serieIndex, int firstYear) { return RulesOfSeason(serieIndex, firstYear).pointsForAWin; }

SeasonRules RulesOf(const Season& season) {
  return RulesOfSeason(season.SerieIndex, FirstYearOfSeasonCode(season.SeasonCode));
}

}  // namespace store
