#include "entry/return_leg.h"

#include <string>

#include "store/championship.h"
#include "store/records.h"
#include "store/store_operations.h"
#include "conversions/conversions.h"

namespace entry {

namespace {

using store::championship;

// Places the first-leg-swapped texts in SortedTexts by ascending AlphaKey,
// counting the smaller keys; equal keys keep their first-leg order.
void SortReturnMatches() {
  store::Championship& c = championship;
  const int n = c.MatchesPerDay;
  for (int m = 1; m <= n; ++m) {
    int smaller = 0;
    int tied = 0;
    for (int j = 1; j <= n; ++j) {
      if (c.SortKeys[j] < c.SortKeys[m]) ++smaller;
      if (c.SortKeys[j] == c.SortKeys[m]) c.TieList[++tied] = j;
    }
    if (tied == 1) {
      c.SortedTexts[smaller + 1] = c.DayFixtures[m].MatchText;
    } else {
      for (int k = 1; k <= tied; ++k) c.SortedTexts[smaller + k] = c.DayFixtures[c.TieList[k]].MatchText;
    }
  }
}

}  // namespace

void GenerateReturnLeg() {
  store::Championship& c = championship;
  const int n = c.MatchesPerDay;
  for (int m = 1; m <= n; ++m) {
    c.DayFixtures[m].MatchText = c.DayTeams[m + n] + "-" + c.DayTeams[m];
    c.SortKeys[m] = conversions::AlphaKey(c.DayFixtures[m].MatchText);
  }
  SortReturnMatches();

  const int returnDay = c.CurrentDay + c.TeamCount - 1;
  // Written into the change of the first-leg matchday when its file is still open;
  // whoever opened it then closes it.
  const bool ownFile = !store::FixturesFileOpen();
  if (ownFile) store::OpenFixturesFile("GenerateReturnLeg");
  for (int j = 1; j <= n; ++j) {
    store::FixtureRecord& fixture = c.DayFixtures[j];
    fixture.MatchText = conversions::LeftStr(c.SortedTexts[j] + std::string(21, ' '), store::kMatchTextCapacity);
    fixture.Result = store::kNotPlayed;
    store::WriteFixture(store::FixtureRecordNumber(returnDay, j, n), fixture);
  }
  if (ownFile) store::CloseFixturesFile();
}

}  // namespace entry
