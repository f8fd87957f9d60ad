#include "interchange/standings_order.h"

#include <algorithm>

namespace interchange {

void PutInStandingsOrder(std::vector<TableRow>& rows, const std::vector<std::string>& clubs,
                         const std::vector<store::SeasonResult>& results, const store::TieRules& rules) {
  // The official order ranks standings records: the rows as records, in the file's order.
  std::vector<TableRow> byClub = rows;
  std::sort(byClub.begin(), byClub.end(), [](const TableRow& a, const TableRow& b) { return a.club < b.club; });
  std::vector<store::StandingRecord> records;
  records.reserve(byClub.size());
  for (const TableRow& r : byClub) {
    store::StandingRecord record;
    record.Name = clubs[static_cast<std::size_t>(r.club)];
    record.Points = static_cast<int16_t>(r.points);
    record.Played = static_cast<int16_t>(r.played);
    record.GoalsFor = static_cast<int16_t>(r.goalsFor);
    record.GoalsAgainst = static_cast<int16_t>(r.goalsAgainst);
    records.push_back(std::move(record));
  }
  const std::vector<store::PlacedClub> placed = store::OfficialOrder(records, results, rules);
  rows.clear();
  for (const store::PlacedClub& p : placed) {
    const auto at = std::find(clubs.begin(), clubs.end(), p.club.Name);
    TableRow row = byClub[static_cast<std::size_t>(at - clubs.begin())];
    row.position = p.position;
    row.mark = p.mark;
    rows.push_back(row);
  }
}

}  // namespace interchange
