// Serie A of 16 clubs, as it was from 1967/68 to 1987/88: the standings under their
// group titles with the bottom rule on row 22, the penalties list in halves of eight,
// and the help window putting each back.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/championship_fixture.h"
#include "support/expected_screen.h"
#include "support/headless_run.h"

namespace {

using namespace testing_support;

// The clubs of Serie A 1980/81, in alphabetical order.
const std::vector<std::string> kSerieA8081 = {"ASCOLI",  "AVELLINO", "BOLOGNA",   "BRESCIA", "CAGLIARI", "CATANZARO",
                                              "COMO",    "FIORENTINA", "INTER",   "JUVENTUS", "NAPOLI",  "PERUGIA",
                                              "PISTOIESE", "ROMA",   "TORINO",    "UDINESE"};

class SerieAOfSixteen : public ::testing::Test {
 protected:
  void SetUp() override {
    MakeChampionship(dir.path(), "8081", 'A', kSerieA8081, FillFigures);
    MakeChampionship(dir.path(), "8081", 'B', SerieBNames());
  }
  RunResult Run(const std::string& keys) { return RunHeadless("\"1\" " + keys, dir.path(), "1980-10-15"); }
  ScratchDir dir;
};

TEST_F(SerieAOfSixteen, TheScreensLayOutSixteenClubs) {
  EXPECT_SCREEN("serie_a_16_standings", Run("\"1\"").screen);
  EXPECT_SCREEN("serie_a_16_penalties_list", Run("\"7\"").screen);
}

TEST_F(SerieAOfSixteen, TheHelpWindowPutsEachScreenBack) {
  for (const char* keys : {"\"1\"", "\"7\"", "\"2\" \"29\" ENTER", "\"4\" \"2\" ENTER \"p\""}) {
    SCOPED_TRACE(keys);
    const RunResult before = Run(keys);
    EXPECT_NE(Run(std::string(keys) + " F1").screen, before.screen);
    EXPECT_EQ(Run(std::string(keys) + " F1 ESC").screen, before.screen);
  }
}

TEST_F(SerieAOfSixteen, QuestionsThatNameAClubOrAMatchdayStopAtSixteenAndThirty) {
  EXPECT_EQ(Run("\"7\" \"N\" \"17\" ENTER").screen, Run("\"7\" \"N\"").screen);
  EXPECT_NE(Run("\"7\" \"N\" \"16\" ENTER").screen.find("SQUADRA N.16"), std::string::npos);
  EXPECT_NE(Run("\"2\" \"30\" ENTER").screen.find("GIORNATA DI CAMPIONATO N.30"), std::string::npos);
  EXPECT_EQ(Run("\"2\" \"31\" ENTER").screen, Run("\"2\"").screen);
}

}  // namespace
