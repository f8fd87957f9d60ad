#include "entry/return_leg.h"

#include <string>
#include <vector>

#include "store/championship.h"
#include "store/records.h"
#include "store/store_operations.h"
#include "conversions/conversions.h"
#include "conversions/stable_order.h"

namespace entry {

using store::championship;

void GenerateReturnLeg() {
  store::Championship& c = championship;
  const int n = c.MatchesPerDay;
  // The first-leg matches swapped, by AlphaKey; equal keys keep their first-leg order.
  std::vector<std::string> swapped;
  for (int m = 1; m <= n; ++m) swapped.push_back(c.DayTeams[m + n] + "-" + c.DayTeams[m]);
  const std::vector<std::string> sorted =
      conversions::InKeyOrder(std::move(swapped), [](const std::string& text) { return conversions::AlphaKey(text); });

  const int returnDay = c.CurrentDay + c.TeamCount - 1;
  // Written into the change of the first-leg matchday when its file is still open;
  // whoever opened it then closes it.
  const bool ownFile = !store::FixturesFileOpen();
  if (ownFile) store::OpenFixturesFile("GenerateReturnLeg");
  for (int j = 1; j <= n; ++j) {
    store::FixtureRecord& fixture = c.DayFixtures[j];
    fixture.MatchText = conversions::LeftStr(sorted[j - 1] + std::string(21, ' '), store::kMatchTextCapacity);
    fixture.Result = store::kNotPlayed;
    store::WriteFixture(store::FixtureRecordNumber(returnDay, j, n), fixture);
  }
  if (ownFile) store::CloseFixturesFile();
}

}  // namespace entry
