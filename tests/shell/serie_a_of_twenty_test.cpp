// Serie A of 20 clubs, as it has been since 2004/05, on every screen whose layout
// follows the club count: laid out as Serie B's twenty clubs are, and the help
// window over each screen putting it back.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "store/season.h"
#include "store/records.h"
#include "store/store_operations.h"
#include "support/championship_fixture.h"
#include "support/expected_screen.h"
#include "support/headless_run.h"
#include "support/help_over_screen.h"

namespace {

using namespace testing_support;

// The clubs of Serie A 2005/06 and 2004/05, in alphabetical order.
const std::vector<std::string> kSerieA0506 = {"ASCOLI",  "CAGLIARI", "CHIEVO",  "EMPOLI",    "FIORENTINA",
                                              "INTER",   "JUVENTUS", "LAZIO",   "LECCE",     "LIVORNO",
                                              "MESSINA", "MILAN",    "PALERMO", "PARMA",     "REGGINA",
                                              "ROMA",    "SAMPDORIA", "SIENA",  "TREVISO",   "UDINESE"};
const std::vector<std::string> kSerieA0405 = {"ATALANTA", "BOLOGNA", "BRESCIA", "CAGLIARI",  "CHIEVO",
                                              "FIORENTINA", "INTER", "JUVENTUS", "LAZIO",    "LECCE",
                                              "LIVORNO",  "MESSINA", "MILAN",   "PALERMO",   "PARMA",
                                              "REGGINA",  "ROMA",    "SAMPDORIA", "SIENA",   "UDINESE"};

// In October 2005 the start-up finds Serie A 2005/06: the standings' figures (the last
// club with a penalty of 9), matchday 3 in the calendar still to be played, matchday 37
// played. Serie A 2004/05 has two matchdays played.
class SerieAOfTwenty : public ::testing::Test {
 protected:
  void SetUp() override {
    MakeChampionship(dir.path(), "0506", 'A', kSerieA0506, [](store::Season& c, store::Fixtures& fixtures) {
      FillFigures(c);
      WriteMatchday(c, fixtures, 3, std::vector<std::string>(10, store::kNotPlayed));
      WriteMatchday(c, fixtures, 37, {"1-0", "2-2", "0-3", "1-1", "2-0", "0-0", "3-1", "1-2", "4-4", "9-0"});
    });
    MakeChampionship(dir.path(), "0405", 'A', kSerieA0405, [](store::Season& c, store::Fixtures& fixtures) {
      // 22 goals, 21 of them at home: 7 home wins and 3 draws.
      WriteMatchday(c, fixtures, 1, {"4-0", "4-0", "3-0", "3-0", "2-0", "2-0", "2-0", "0-0", "0-0", "1-1"});
      // 26 goals in 8 matches with a score: 3 home wins, 3 away wins, 2 draws.
      WriteMatchday(c, fixtures, 2, {"1-2", "0-3", "2-2", "3-1", "N-D", "1-1", "4-3", "PNG", "2-0", "0-1"});
      SetPlayed(c, 2);
    });
    MakeChampionship(dir.path(), "0506", 'B', SerieBNames());
  }
  RunResult Run(const std::string& keys) { return RunHeadless("\"1\" " + keys, dir.path(), "2005-10-15"); }
  ScratchDir dir;
};

const char kResultsOfMatch10[] =
    "\"3\" \"3\" ENTER \"1-0\" ENTER \"0-0\" ENTER \"2-1\" ENTER \"0-2\" ENTER \"3-3\" ENTER \"N-D\" ENTER \"1-1\" ENTER "
    "\"4-0\" ENTER \"0-1\" ENTER \"1-\"";

TEST_F(SerieAOfTwenty, EveryScreenLaysOutTwentyClubs) {
  const struct {
    const char* screen;
    std::string keys;
  } cases[] = {
      {"serie_a_20_main_menu", ""},
      {"serie_a_20_standings", "\"1\""},
      {"serie_a_20_calendar_page", "\"2\" \"37\" ENTER"},
      {"serie_a_20_results_match_10", kResultsOfMatch10},
      {"serie_a_20_penalties_list", "\"7\""},
      {"serie_a_20_statistics", "LEFT \"8\""},
      {"serie_a_20_graphs_club_choice", "\"4\" \"8\" ENTER \"t\" \"A\" \"s\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.screen);
    EXPECT_SCREEN(c.screen, Run(c.keys).screen);
  }
}

TEST_F(SerieAOfTwenty, TheLastClubsAreTakenByEveryQuestionThatNamesAClub) {
  // Club 20 can be penalised; 21 is asked again.
  EXPECT_EQ(Run("\"7\" \"N\" \"21\" ENTER").screen, Run("\"7\" \"N\"").screen);
  EXPECT_NE(Run("\"7\" \"N\" \"20\" ENTER").screen.find("SQUADRA N.20"), std::string::npos);
  // Matchday 38 exists; 39 does not.
  EXPECT_NE(Run("\"2\" \"38\" ENTER").screen.find("GIORNATA DI CAMPIONATO N.38"), std::string::npos);
  EXPECT_EQ(Run("\"2\" \"39\" ENTER").screen, Run("\"2\"").screen);
}

class HelpOverSerieAOfTwenty : public SerieAOfTwenty, public ::testing::WithParamInterface<HelpCase> {};

TEST_P(HelpOverSerieAOfTwenty, TheWindowShowsTheTopicAndEscPutsTheScreenBack) {
  ExpectHelpOverScreen(GetParam(), [&](const std::string& keys) { return Run(keys); });
}

INSTANTIATE_TEST_SUITE_P(Screens, HelpOverSerieAOfTwenty,
                         ::testing::Values(HelpCase{"serie_a_20_menu", "", ""},
                                           HelpCase{"serie_a_20_standings", "\"1\"", ""},
                                           HelpCase{"serie_a_20_calendar_page", "\"2\" \"37\" ENTER", ""},
                                           HelpCase{"serie_a_20_results_match_10", kResultsOfMatch10, "\"0\" ENTER"},
                                           HelpCase{"serie_a_20_penalties", "\"7\"", "\"N\""},
                                           HelpCase{"serie_a_20_statistics", "LEFT \"8\"", ""},
                                           HelpCase{"serie_a_20_graphs_club_choice",
                                                    "\"4\" \"8\" ENTER \"t\" \"A\" \"s\"", "\"b\""}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// A Serie B of 22 clubs (2013/14) has no room on the screens: the start-up that reaches
// it ends with the run-time error naming the file and its count, and changes nothing.
TEST(TwentyTwoClubs, AStandingsFileOfMoreThanTwentyClubsIsRefusedByName) {
  ScratchDir dir;
  std::string bytes;
  for (int k = 1; k <= 22; ++k) {
    const store::StandingBytes record = store::EncodeStanding(store::StandingRecord{"CLUB" + std::to_string(k)});
    bytes.append(record.begin(), record.end());
  }
  WriteFileBytes(dir.file("CLAS1314.B"), bytes);
  MakeChampionship(dir.path(), "1314", 'A', kSerieA0506);
  const RunResult run = RunHeadless("\"2\"", dir.path(), "2014-03-01");
  EXPECT_EQ(run.end, RunResult::End::RunTimeError);
  EXPECT_EQ(run.status, 100);
  EXPECT_NE(run.errorText.find("CLAS1314.B: damaged file: the standings file holds 22 teams, more than 20"),
            std::string::npos)
      << run.errorText;
  EXPECT_EQ(ReadFileBytes(dir.file("CLAS1314.B")), bytes);
}

}  // namespace
