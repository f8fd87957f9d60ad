#include "interchange/season_folder.h"

#include "platform/record_file.h"
#include "store/championship.h"
#include "store/season_code.h"
#include "store/store_operations.h"

namespace interchange {

namespace {

constexpr const char* kPlace = "import";

std::string FileName(const char* kind, const SeasonFiles& season) {
  return std::string(kind) + season.seasonCode + "." + season.serieLetter;
}

}  // namespace

std::vector<int> SeasonsInFolder(const std::string& serieLetter, int todaysSeasonYear) {
  std::vector<int> years;
  for (int year = todaysSeasonYear - 98; year <= todaysSeasonYear + 1; ++year) {
    if (platform::RecordFileExists("CLAS" + store::SeasonCodeOfYear(year) + "." + serieLetter)) years.push_back(year);
  }
  return years;
}

SeasonFiles LoadSeasonFiles(const std::string& serieLetter, int firstYear) {
  store::Championship& c = store::championship;
  c.SerieLetter = serieLetter;
  c.SerieIndex = serieLetter == "A" ? 1 : 2;
  c.SeasonCode = store::SeasonCodeOfYear(firstYear);
  store::LoadStandingsInFileOrder();
  SeasonFiles season;
  season.serieLetter = serieLetter;
  season.serieIndex = c.SerieIndex;
  season.firstYear = firstYear;
  season.seasonCode = c.SeasonCode;
  season.clubCount = c.TeamCount;
  season.matchesPerDay = c.MatchesPerDay;
  season.matchdays = 2 * (c.TeamCount - 1);
  for (int k = 1; k <= c.TeamCount; ++k) season.standings.push_back(c.Teams[k]);
  store::OpenFixturesFile("export");
  for (int record = 0; record < season.matchdays * season.matchesPerDay; ++record) {
    season.fixtures.push_back(store::ReadFixture(record));
  }
  store::CloseFixturesFile();
  for (int day = 1; day <= season.matchdays; ++day) {
    if (!season.DayEntered(day)) continue;
    ++season.matchdaysEntered;
    for (int m = 1; m <= season.matchesPerDay; ++m) season.matchesWithScore += IsScore(season.Fixture(day, m).Result);
  }
  return season;
}

std::string StandingsFileOf(const SeasonFiles& season) { return FileName("CLAS", season); }
std::string FixturesFileOf(const SeasonFiles& season) { return FileName("GARE", season); }

bool ChampionshipExists(const SeasonFiles& season) {
  return platform::RecordFileExists(StandingsFileOf(season)) || platform::RecordFileExists(FixturesFileOf(season));
}

void StoreSeasonFiles(const SeasonFiles& season, bool keepBackup) {
  platform::RecordFile standings(StandingsFileOf(season), store::kStandingRecordSize, kPlace);
  platform::RecordFile fixtures(FixturesFileOf(season), store::kFixtureRecordSize, kPlace);
  standings.create();
  fixtures.create();
  for (const store::StandingRecord& record : season.standings) {
    const store::StandingBytes bytes = store::EncodeStanding(record);
    standings.write(bytes.data());
  }
  for (const store::FixtureRecord& record : season.fixtures) {
    const store::FixtureBytes bytes = store::EncodeFixture(record);
    fixtures.write(bytes.data());
  }
  // The replaced pair's copies and the new pair are one change.
  if (keepBackup) platform::CloseTogetherKeepingBackups({&standings, &fixtures});
  else platform::CloseTogether({&standings, &fixtures});
}

}  // namespace interchange
