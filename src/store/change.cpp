#include "store/change.h"

#include <vector>

#include "conversions/stable_order.h"
#include "platform/record_file.h"

namespace store {

Change& Change::WithFixtures(Fixtures& fixtures) {
  fixtures_ = &fixtures;
  return *this;
}

Change& Change::WithStandings(const Season& season) {
  standings_ = &season;
  return *this;
}

void Change::Commit() {
  platform::RecordFile* fixtures = fixtures_ ? fixtures_->file_.get() : nullptr;
  if (!standings_) {
    platform::CloseTogether({fixtures});
    return;
  }
  const Season& s = *standings_;
  const std::vector<StandingRecord> sorted = conversions::InKeyOrder(
      std::vector<StandingRecord>(s.Teams.begin() + 1, s.Teams.begin() + 1 + s.TeamCount),
      [](const StandingRecord& team) { return -team.Points; });
  platform::RecordFile standings(StandingsFileName(s), kStandingRecordSize, place_);
  standings.create();
  for (const StandingRecord& team : sorted) standings.write(EncodeStanding(team).data());
  platform::CloseTogether({fixtures, &standings});
}

}  // namespace store
