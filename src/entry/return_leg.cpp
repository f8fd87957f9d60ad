#include "entry/return_leg.h"

#include <string>
#include <vector>

#include "store/records.h"
#include "conversions/conversions.h"
#include "conversions/stable_order.h"

namespace entry {

void GenerateReturnLeg(const store::Season& c, DayInHand& day, store::Fixtures& fixtures) {
  const int n = c.MatchesPerDay;
  // The first-leg matches swapped, by AlphaKey; equal keys keep their first-leg order.
  std::vector<std::string> swapped;
  for (int m = 1; m <= n; ++m) swapped.push_back(day.Teams[m + n] + "-" + day.Teams[m]);
  const std::vector<std::string> sorted =
      conversions::InKeyOrder(std::move(swapped), [](const std::string& text) { return conversions::AlphaKey(text); });

  const int returnDay = day.Day + c.TeamCount - 1;
  for (int j = 1; j <= n; ++j) {
    store::FixtureRecord& fixture = day.Fixtures[j];
    fixture.MatchText = conversions::LeftStr(sorted[j - 1] + std::string(21, ' '), store::kMatchTextCapacity);
    fixture.Result = store::kNotPlayed;
    fixtures.SetMatch(returnDay, j, fixture);
  }
}

}  // namespace entry
