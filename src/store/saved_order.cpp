#include "store/saved_order.h"

#include "conversions/stable_order.h"
#include "platform/platform.h"
#include "store/official_order.h"

namespace store {

bool ValidOrderSetting(const std::string& value) { return value.empty() || value == "official" || value == "file"; }

bool OfficialOrderOnScreens() { return platform::Setting("TABELLON_ORDER") == "official"; }

std::vector<FixtureRecord> EveryMatch(const Fixtures& fixtures, int teamCount) {
  std::vector<FixtureRecord> matches;
  for (int day = 1; day <= MatchdaysOf(teamCount); ++day) {
    for (int m = 1; m <= fixtures.MatchesPerDay(); ++m) matches.push_back(fixtures.Match(day, m));
  }
  return matches;
}

std::vector<StandingRecord> SavedOrder(std::vector<StandingRecord> teams, bool official,
                                       const std::vector<FixtureRecord>& fixtures, int serieIndex, int firstYear) {
  if (!official) {
    return conversions::InKeyOrder(std::move(teams), [](const StandingRecord& team) { return -team.Points; });
  }
  // fidelity: with TABELLON_ORDER=official the clubs level on points are saved in the
  // league's order of the season instead of keeping the order they had.
  std::vector<StandingRecord> ordered;
  const TieRules rules = RulesOfTable(teams, TieRulesOfSeason(serieIndex, firstYear));
  for (const PlacedClub& placed : OfficialOrder(teams, ResultsOfFixtures(fixtures), rules)) {
    ordered.push_back(placed.club);
  }
  return ordered;
}

}  // namespace store
