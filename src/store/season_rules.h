#pragma once
// The rules that change from season to season: how many clubs a division has, whether
// its return leg mirrors the first leg, and what a win climbs on the points graphs. One
// table holds them all, by division and first year of the season, so that a new rule
// joins it there.

namespace store {

// What the league of one division and season was like.
struct SeasonRules {
  int clubCount = 0;
  // The return leg is drawn on its own instead of repeating the first leg with home
  // and away swapped, so every matchday of the calendar is typed.
  bool returnLegDrawnIndependently = false;
  // The climb of a win on the points graphs: 2 in Serie A seasons before 1995/96 and
  // Serie B seasons before 1994/95, 3 since. The standings arithmetic counts 3 in every
  // season, as it always has.
  int pointsForAWin = 3;
};

// serieIndex 1 is Serie A, 2 Serie B; firstYear is the full first year of the season
// (2024 for 2024/25). A division outside 1..2 has the rules of Serie B.
SeasonRules RulesOfSeason(int serieIndex, int firstYear);

int ClubCountOfSeason(int serieIndex, int firstYear);
bool ReturnLegDrawnIndependently(int serieIndex, int firstYear);
int PointsForAWin(int serieIndex, int firstYear);

struct Season;
// The rules of a season: its SerieIndex, and its SeasonCode read with the clock's
// century window.
SeasonRules RulesOf(const Season& season);

}  // namespace store
