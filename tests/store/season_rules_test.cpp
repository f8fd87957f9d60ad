// The league's rules season by season, at every year where one of them changes.

#include "store/season_rules.h"

#include <gtest/gtest.h>

namespace {

TEST(SeasonRules, EveryBoundaryOfBothDivisions) {
  struct Case {
    int firstYear;
    int serieAClubs;
    bool serieAIndependent;
    int serieBClubs;
    bool serieBIndependent;
    int serieAWin;
    int serieBWin;
  };
  const Case cases[] = {
      {1930, 18, false, 20, false, 2, 2},  // before any entry of the table
      {1966, 18, false, 20, false, 2, 2},  // 1966/67
      {1967, 16, false, 20, false, 2, 2},  // 1967/68
      {1987, 16, false, 20, false, 2, 2},  // 1987/88
      {1988, 18, false, 20, false, 2, 2},  // 1988/89
      {1993, 18, false, 20, false, 2, 2},  // 1993/94
      {1994, 18, false, 20, false, 2, 3},  // 1994/95: a win climbs 3 in Serie B first
      {1995, 18, false, 20, false, 3, 3},  // 1995/96
      {1998, 18, false, 20, false, 3, 3},  // 1998/99, the classic program's seasons
      {2003, 18, false, 20, false, 3, 3},  // 2003/04
      {2004, 20, false, 20, false, 3, 3},  // 2004/05
      {2020, 20, false, 20, false, 3, 3},  // 2020/21
      {2021, 20, true, 20, false, 3, 3},   // 2021/22
      {2022, 20, true, 20, false, 3, 3},   // 2022/23
      {2023, 20, true, 20, true, 3, 3},    // 2023/24
      {2026, 20, true, 20, true, 3, 3},    // 2026/27
  };
  for (const Case& c : cases) {
    const store::SeasonRules a = store::RulesOfSeason(1, c.firstYear);
    const store::SeasonRules b = store::RulesOfSeason(2, c.firstYear);
    EXPECT_EQ(a.clubCount, c.serieAClubs) << "Serie A " << c.firstYear;
    EXPECT_EQ(a.returnLegDrawnIndependently, c.serieAIndependent) << "Serie A " << c.firstYear;
    EXPECT_EQ(b.clubCount, c.serieBClubs) << "Serie B " << c.firstYear;
    EXPECT_EQ(b.returnLegDrawnIndependently, c.serieBIndependent) << "Serie B " << c.firstYear;
    EXPECT_EQ(store::ClubCountOfSeason(1, c.firstYear), c.serieAClubs);
    EXPECT_EQ(store::ReturnLegDrawnIndependently(2, c.firstYear), c.serieBIndependent);
    EXPECT_EQ(store::PointsForAWin(1, c.firstYear), c.serieAWin) << "Serie A " << c.firstYear;
    EXPECT_EQ(store::PointsForAWin(2, c.firstYear), c.serieBWin) << "Serie B " << c.firstYear;
  }
}

}  // namespace
