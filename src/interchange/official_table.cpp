#include "interchange/official_table.h"

namespace interchange {

std::vector<store::PlacedClub> OfficialTable(const SeasonFiles& season) {
  return store::OfficialOrder(season.standings, store::ResultsOfFixtures(season.fixtures),
                              store::RulesOfTable(season.standings, store::TieRulesOfSeason(season.serieIndex, season.firstYear)));
}

std::vector<store::PlacedClub> FileTable(const SeasonFiles& season) {
  std::vector<store::PlacedClub> table;
  int position = 0;
  for (const store::StandingRecord& club : season.standings) table.push_back({club, ++position});
  return table;
}

}  // namespace interchange
