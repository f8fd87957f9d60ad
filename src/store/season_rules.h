#pragma once
// The rules that change from season to season: how many clubs a division has, whether
// its return leg mirrors the first leg, and what a win is worth. One table holds them
// all, by division and first year of the season, so that a new rule joins it there.

#include <string>

namespace store {

// What the league of one division and season was like.
struct SeasonRules {
  // The clubs of the league as the historical record gives them; 0 when the division
  // was not one league that season (groups, or no championship at all).
  int clubCount = 0;
  // The return leg is drawn on its own instead of repeating the first leg with home
  // and away swapped, so every matchday of the calendar is typed.
  bool returnLegDrawnIndependently = false;
  // The points of a win, in the standings and on the points graphs: 2 in both
  // divisions up to 1993/94, 3 from 1994/95. A draw is always worth 1.
  int pointsForAWin = 3;
  // When the division was not one league: what it was instead.
  const char* notOneLeague = nullptr;
};

// serieIndex 1 is Serie A, 2 Serie B; firstYear is the full first year of the season
// (2024 for 2024/25). A division outside 1..2 has the rules of Serie B.
SeasonRules RulesOfSeason(int serieIndex, int firstYear);

// The clubs of a championship of that season in the program: the league's count where
// the program can hold it, otherwise the nearest count it can (see SeasonNotHeld).
int ClubCountOfSeason(int serieIndex, int firstYear);
bool ReturnLegDrawnIndependently(int serieIndex, int firstYear);
int PointsForAWin(int serieIndex, int firstYear);

// Why the program's championships cannot hold the league of that season, after the
// season's title ("had 21 clubs: an odd count, ..."); empty when they can.
std::string SeasonNotHeld(int serieIndex, int firstYear);

struct Season;
// The rules of a season: its SerieIndex, and its SeasonCode read with the clock's
// century window.
SeasonRules RulesOf(const Season& season);

}  // namespace store
