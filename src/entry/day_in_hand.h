#pragma once
// The matchday a screen works on: its number, its matches as typed or read (from 1),
// and the clubs of each match (home of match m at m, away at m + MatchesPerDay).

#include <array>
#include <string>

#include "store/records.h"
#include "store/season.h"

namespace entry {

struct DayInHand {
  int Day = 0;
  std::array<store::FixtureRecord, store::kMaxMatches + 1> Fixtures{};
  std::array<std::string, store::kMaxTeams + 1> Teams{};
};

}  // namespace entry
