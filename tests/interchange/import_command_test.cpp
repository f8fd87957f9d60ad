// The import command on the real seasons: the tables it stores are the ones the
// matches of the file give, club by club.

#include <gtest/gtest.h>

#include <map>

#include "command_run.h"
#include "interchange/club_names.h"
#include "interchange/football_txt_reader.h"
#include "interchange_test_support.h"
#include "support/scratch_dir.h"

namespace {

using interchange_testing::CsvRow;
using interchange_testing::ExportedStandings;
using interchange_testing::SharedSeasonPath;
using interchange_testing::Tabellon;
using testing_support::ScratchDir;

struct Totals {
  int points = 0, played = 0, won = 0, drawn = 0, lost = 0, goalsFor = 0, goalsAgainst = 0;
};

// The table worked out here from the matches the reader finds, by the rules of a
// season: 3 points a win, 1 a draw, matches without a score counting for nothing.
std::map<std::string, Totals> TableOfFile(const std::string& file) {
  const interchange::SourceSeason season =
      interchange::ReadFootballTxt(interchange_testing::ReadSharedSeason(file));
  const interchange::ClubNames names;
  std::map<std::string, Totals> table;
  for (const interchange::SourceMatch& m : season.matches) {
    Totals& home = table[names.Find(m.home).programName];
    Totals& away = table[names.Find(m.away).programName];
    if (m.result.size() != 3 || m.result[1] != '-') continue;
    const int h = m.result[0] - '0';
    const int a = m.result[2] - '0';
    ++home.played, ++away.played;
    home.goalsFor += h, home.goalsAgainst += a, away.goalsFor += a, away.goalsAgainst += h;
    if (h > a) home.points += 3, ++home.won, ++away.lost;
    if (h < a) away.points += 3, ++away.won, ++home.lost;
    if (h == a) ++home.points, ++away.points, ++home.drawn, ++away.drawn;
  }
  return table;
}

struct SeasonCase {
  const char* name;
  const char* file;
  const char* serie;
  const char* season;
  const char* line;  // what import prints
  std::vector<std::pair<std::string, int>> published;  // clubs and points, in order, from the top
  const char* last;  // the club at the bottom of the published table (before penalties), if known
  int lastPoints;
};

class ImportSharedSeasonTest : public testing::TestWithParam<SeasonCase> {};

TEST_P(ImportSharedSeasonTest, StoresTheTableTheMatchesGiveForEveryClub) {
  const SeasonCase& c = GetParam();
  ScratchDir folder;
  const testing_support::ProcessEnd run = Tabellon({"import", SharedSeasonPath(c.file)}, folder.path());
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, std::string(c.line) + "\n");
  EXPECT_EQ(run.err, "");

  const std::vector<CsvRow> stored = ExportedStandings(folder.path(), c.serie, c.season);
  const std::map<std::string, Totals> expected = TableOfFile(c.file);
  ASSERT_EQ(stored.size(), expected.size());
  int previousPoints = 1000;
  for (const CsvRow& row : stored) {
    const std::string club = row.at("Club");
    ASSERT_TRUE(expected.count(club)) << club;
    const Totals& t = expected.at(club);
    EXPECT_EQ(std::stoi(row.at("Pts")), t.points) << club;
    EXPECT_EQ(std::stoi(row.at("P")), t.played) << club;
    EXPECT_EQ(std::stoi(row.at("W")), t.won) << club;
    EXPECT_EQ(std::stoi(row.at("D")), t.drawn) << club;
    EXPECT_EQ(std::stoi(row.at("L")), t.lost) << club;
    EXPECT_EQ(std::stoi(row.at("GF")), t.goalsFor) << club;
    EXPECT_EQ(std::stoi(row.at("GA")), t.goalsAgainst) << club;
    EXPECT_EQ(std::stoi(row.at("W")), std::stoi(row.at("HW")) + std::stoi(row.at("AW"))) << club;
    EXPECT_EQ(std::stoi(row.at("Pen")), 0) << club;
    EXPECT_LE(std::stoi(row.at("Pts")), previousPoints) << club << " in the order of the standings";
    previousPoints = std::stoi(row.at("Pts"));
  }
  for (std::size_t k = 0; k < c.published.size(); ++k) {
    EXPECT_EQ(stored[k].at("Club"), c.published[k].first);
    EXPECT_EQ(std::stoi(stored[k].at("Pts")), c.published[k].second) << c.published[k].first;
  }
  if (*c.last) {
    EXPECT_EQ(stored.back().at("Club"), c.last);
    EXPECT_EQ(std::stoi(stored.back().at("Pts")), c.lastPoints);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Shared, ImportSharedSeasonTest,
    testing::Values(
        SeasonCase{"SerieA2024", "2024-25_1-seriea.txt", "A", "2024-2025",
                   "Serie A 2024/25: 20 clubs, 38 matchdays (38 with their matches), 380 matches with a result -> "
                   "CLAS2425.A, GARE2425.A",
                   {{"NAPOLI", 82}, {"INTER", 81}, {"ATALANTA", 74}, {"JUVENTUS", 70}, {"ROMA", 69}},
                   "MONZA",
                   18},
        SeasonCase{"SerieB2024", "2024-25_2-serieb.txt", "B", "2024-2025",
                   "Serie B 2024/25: 20 clubs, 38 matchdays (38 with their matches), 380 matches with a result -> "
                   "CLAS2425.B, GARE2425.B",
                   {{"SASSUOLO", 82}, {"PISA", 76}, {"SPEZIA", 66}},
                   "COSENZA",
                   34},
        SeasonCase{"SerieA2025", "2025-26_1-seriea.txt", "A", "2025-2026",
                   "Serie A 2025/26: 20 clubs, 38 matchdays (38 with their matches), 380 matches with a result -> "
                   "CLAS2526.A, GARE2526.A",
                   {},
                   "",
                   0},
        SeasonCase{"SerieB2025UnderWay", "2025-26_2-serieb.txt", "B", "2025-2026",
                   "Serie B 2025/26: 20 clubs, 38 matchdays (38 with their matches), 309 matches with a result -> "
                   "CLAS2526.B, GARE2526.B",
                   {},
                   "",
                   0}),
    [](const testing::TestParamInfo<SeasonCase>& info) { return std::string(info.param.name); });

TEST(ImportCommand, AFootballDataFileGivesTheSameTableAsTheFootballTxtItWasMadeFrom) {
  ScratchDir fromTxt, fromCsv;
  ASSERT_EQ(Tabellon({"import", SharedSeasonPath("2024-25_1-seriea.txt")}, fromTxt.path()).status, 0);
  const testing_support::ProcessEnd run = Tabellon(
      {"import", std::string(TABELLON_SOURCE_DIR) + "/tests/data/interchange/serie_a_2024_25_football_data.csv"},
      fromCsv.path());
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(ExportedStandings(fromCsv.path(), "A", "2024-2025"), ExportedStandings(fromTxt.path(), "A", "2024-2025"));
}

TEST(ImportCommand, TheTwentyTwoClubSeasonIsRefusedAndNothingIsWritten) {
  ScratchDir folder;
  const testing_support::ProcessEnd run = Tabellon({"import", SharedSeasonPath("2013-14_2-serieb.txt")}, folder.path());
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("Serie B 2013/14 had 22 clubs: the program's championships hold at most 20"),
            std::string::npos)
      << run.err;
  EXPECT_NE(run.err.find("nothing was written"), std::string::npos);
  EXPECT_TRUE(interchange_testing::FolderContents(folder.path()).empty());
}

}  // namespace

namespace {

// A season of the older layout whose return leg mirrors the first leg: its published
// final table, every club (Parma before the 7 points it lost by a penalty).
TEST(ImportCommand, AMirroredSeasonInTheOlderLayoutGivesItsPublishedTable) {
  ScratchDir folder;
  const testing_support::ProcessEnd run =
      Tabellon({"import", std::string(TABELLON_SOURCE_DIR) + "/tests/data/interchange/2014-15_1-seriea.txt"},
               folder.path());
  ASSERT_EQ(run.status, 0) << run.err;
  const std::vector<std::pair<std::string, int>> published = {
      {"JUVENTUS", 87}, {"ROMA", 70},     {"LAZIO", 69},    {"FIORENTINA", 64}, {"NAPOLI", 63},
      {"GENOA", 59},    {"SAMPDORIA", 56}, {"INTER", 55},    {"TORINO", 54},     {"MILAN", 52},
      {"PALERMO", 49},  {"SASSUOLO", 49},  {"VERONA", 46},   {"CHIEVO", 43},     {"EMPOLI", 42},
      {"UDINESE", 41},  {"ATALANTA", 37},  {"CAGLIARI", 34}, {"PARMA", 26},      {"CESENA", 24}};
  const std::vector<CsvRow> stored = ExportedStandings(folder.path(), "A", "2014-2015");
  ASSERT_EQ(stored.size(), published.size());
  for (std::size_t k = 0; k < published.size(); ++k) {
    EXPECT_EQ(stored[k].at("Club"), published[k].first);
    EXPECT_EQ(std::stoi(stored[k].at("Pts")), published[k].second) << published[k].first;
  }
}

}  // namespace
