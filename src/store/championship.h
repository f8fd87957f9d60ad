#pragma once
// The championship in use: the one global state that every screen reads and
// the entry screens change. Arrays are indexed from 1, as the screens count.

#include <array>
#include <string>

#include "store/records.h"

namespace store {

inline constexpr int kMaxTeams = 20;
inline constexpr int kMaxMatches = 10;

struct Championship {
  std::array<StandingRecord, kMaxTeams + 1> Teams{};        // the standings file as last loaded
  std::array<std::string, kMaxTeams + 1> TeamNames{};
  std::array<FixtureRecord, kMaxMatches + 1> DayFixtures{};  // the matchday in hand
  std::array<std::string, kMaxTeams + 1> DayTeams{};  // home of match m at m, away at m + MatchesPerDay
  int TeamCount = 0;
  int MatchesPerDay = 0;
  int MaxPlayed = 0;

  std::string SeasonCode;   // e.g. "9899"
  std::string SeasonLabel;  // e.g. "98/99"
  std::string SerieLetter;  // "A" or "B"
  int SerieIndex = 1;
  std::array<std::string, 3> SeasonBySerie{};  // [1] Serie A, [2] Serie B

  // Working values of the entry screens.
  int CurrentDay = 0;
  int CurrentMatch = 0;
  int CurrentTeam = 0;
  std::array<std::string, kMaxTeams + 1> NewTeamNames{};
  char LastAnswer = 0;

  // The goals of each match of the matchday in hand (standings arithmetic, graphs).
  std::array<char, kMaxMatches + 1> HomeGoalChar{};
  std::array<char, kMaxMatches + 1> AwayGoalChar{};
};

extern Championship championship;

// Back to the state at program start (tests).
void ResetChampionship();

// The season code of a year y: the last two digits of y followed by those of y + 1
// (1998 gives "9899", 1999 gives "9900").
std::string SeasonCodeOfYear(int year);
// The division letter of a SerieIndex: "A" for 1, "B" for 2.
std::string SerieLetterOf(int serieIndex);

// File names of the championship of SeasonCode and SerieLetter.
std::string StandingsFileName();
std::string FixturesFileName();
// True for the name of a season's standings or fixtures file: CLASyyyy.L or GAREyyyy.L,
// yyyy the season code (four digits) and L the serie's letter.
bool IsSeasonFileName(const std::string& name);

}  // namespace store
