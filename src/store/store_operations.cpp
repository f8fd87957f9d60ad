#include "store/store_operations.h"

#include <algorithm>
#include <memory>

#include "platform/record_file.h"
#include "store/championship.h"
#include "conversions/conversions.h"
#include "store/saved_order.h"
#include "store/season_code.h"

namespace store {

namespace {

Championship& c = championship;

std::unique_ptr<platform::RecordFile> fixturesFile;

[[noreturn]] void Damaged(const platform::RecordFile& file, const std::string& place, const std::string& reason) {
  throw platform::RunTimeError(platform::kDiskReadError, place, file.name() + ": damaged file: " + reason);
}

StandingRecord ReadStanding(platform::RecordFile& file, const std::string& place) {
  StandingBytes bytes;
  file.read(bytes.data());
  return DecodeStanding(bytes, file.name(), place);
}

}  // namespace

bool StandingsFileExists(const std::string& argument) {
  std::string name;
  if (argument.size() == 1 || argument.size() == 2) name = "CLAS" + c.SeasonCode + "." + argument;
  else if (argument.size() == 4) name = "CLAS" + argument + "." + c.SerieLetter;
  else return false;
  return platform::RecordFileExists(name);
}

bool SeasonFound(const std::string& seasonCode, const std::string& place) {
  const std::string standings = "CLAS" + seasonCode + "." + c.SerieLetter;
  const std::string fixtures = "GARE" + seasonCode + "." + c.SerieLetter;
  if (platform::RecordFileExists(standings)) return true;
  const platform::NameHolds atStandings = platform::WhatIsAt(standings);
  const bool fixturesThere = platform::WhatIsAt(fixtures) != platform::NameHolds::Nothing;
  if (atStandings == platform::NameHolds::Nothing && !fixturesThere) return false;
  // fidelity: a season whose standings file is gone while its fixtures file (or anything
  // else at either name) is there ends the start-up, instead of a new, empty championship
  // replacing what is there: the results of a season were lost without a copy.
  std::string what;
  switch (atStandings) {
    case platform::NameHolds::Nothing: what = "missing"; break;
    case platform::NameHolds::Link: what = "a link to no readable data file"; break;
    case platform::NameHolds::Folder: what = "a folder, not a data file"; break;
    case platform::NameHolds::RegularFile: what = "not readable"; break;
    case platform::NameHolds::Other: what = "not a regular file"; break;
  }
  const int code = atStandings == platform::NameHolds::Nothing || atStandings == platform::NameHolds::Link
                       ? platform::kFileNotFound
                       : platform::kAccessDenied;
  throw platform::RunTimeError(code, place, standings + ": " + what + (fixturesThere ? " beside " + fixtures : "") +
                                                "; no file was changed (put the standings file back, or remove " +
                                                (fixturesThere ? fixtures : standings) + " to start the season anew)");
}

void RequireFixturesFile(const std::string& seasonCode, const std::string& place) {
  const std::string standings = "CLAS" + seasonCode + "." + c.SerieLetter;
  const std::string fixtures = "GARE" + seasonCode + "." + c.SerieLetter;
  if (platform::RecordFileExists(fixtures)) return;
  // fidelity: a season whose fixtures file is gone beside its standings file ends the
  // start-up by the file's name, before any screen could work on half a championship.
  const platform::NameHolds at = platform::WhatIsAt(fixtures);
  const bool missing = at == platform::NameHolds::Nothing || at == platform::NameHolds::Link;
  throw platform::RunTimeError(missing ? platform::kFileNotFound : platform::kAccessDenied, place,
                               fixtures + ": " + (missing ? "missing" : "not a readable data file") + " beside " +
                                   standings + "; no file was changed (put the fixtures file back, or remove " +
                                   standings + " to start the season anew)");
}

namespace {

// Every match record of the championship: from the open fixtures file, with what a
// screen has written to it, or else read from the file.
std::vector<FixtureRecord> AllFixtures(int teamCount) {
  const int records = 2 * (teamCount - 1) * (teamCount / 2);
  std::vector<FixtureRecord> fixtures;
  if (FixturesFileOpen()) {
    for (int r = 0; r < records; ++r) fixtures.push_back(ReadFixture(r));
    return fixtures;
  }
  platform::RecordFile file(FixturesFileName(), kFixtureRecordSize, "SaveStandings");
  file.open();
  for (int r = 0; r < records && static_cast<std::size_t>(r) < file.recordCount(); ++r) {
    FixtureBytes bytes;
    file.read(bytes.data());
    fixtures.push_back(DecodeFixture(bytes, file.name(), "SaveStandings"));
  }
  file.close();
  return fixtures;
}

}  // namespace

namespace {

void Load(bool inScreensOrder) {
  const std::string place = "LoadStandings";
  platform::RecordFile file(StandingsFileName(), kStandingRecordSize, place);
  file.open();
  const std::size_t bytes = file.byteCount();
  const std::size_t records = file.recordCount();
  // fidelity: a standings file that cannot be a table of 2 to 20 teams, an even number, is a damaged file.
  if (bytes % kStandingRecordSize != 0) {
    Damaged(file, place, std::to_string(bytes) + " bytes is not a whole number of 40-byte team records");
  }
  if (records == 0) Damaged(file, place, "the standings file holds no team");
  if (records > kMaxTeams) {
    Damaged(file, place, "the standings file holds " + std::to_string(records) + " teams, more than " +
                             std::to_string(kMaxTeams));
  }
  // Every club plays on every matchday: a championship has an even number of clubs.
  if (records % 2 != 0) {
    Damaged(file, place, "the standings file holds " + std::to_string(records) + (records == 1 ? " team" : " teams") +
                             ", an odd number");
  }
  // Everything is read before the championship changes, so that a damaged record leaves it as it was.
  std::array<StandingRecord, kMaxTeams + 1> teams{};
  int maxPlayed = 0;
  // fidelity: a club that played more matches than the season has matchdays makes the
  // standings file damaged, reported by its own name; the screens that read MaxPlayed
  // matchdays used to blame the fixtures file when they ran off its end. (A negative
  // count reads no matchday and stays as it was.)
  const int matchdays = 2 * (static_cast<int>(records) - 1);
  for (std::size_t k = 1; k <= records; ++k) {
    teams[k] = ReadStanding(file, place);
    if (teams[k].Played > matchdays) {
      Damaged(file, place, "team " + std::to_string(k) + " has played " + std::to_string(teams[k].Played) +
                               " matches, more than the season's " + std::to_string(matchdays) + " matchdays");
    }
    if (teams[k].Played > maxPlayed) maxPlayed = teams[k].Played;
  }
  file.close();
  // The screens show the file in the official order at once where the setting asks for
  // it (the next save writes it so).
  if (inScreensOrder && OfficialOrderOnScreens() && platform::RecordFileExists(FixturesFileName())) {
    const int count = static_cast<int>(records);
    const std::vector<StandingRecord> ordered =
        SavedOrder(std::vector<StandingRecord>(teams.begin() + 1, teams.begin() + 1 + count), true, AllFixtures(count),
                   c.SerieIndex, FirstYearOfSeasonCode(c.SeasonCode));
    std::copy(ordered.begin(), ordered.end(), teams.begin() + 1);
  }

  c.SeasonLabel = conversions::LeftStr(c.SeasonCode, 2) + "/" + conversions::RightStr(c.SeasonCode, 2);
  c.TeamCount = static_cast<int>(records);
  c.MatchesPerDay = c.TeamCount / 2;
  c.MaxPlayed = maxPlayed;
  for (int k = 1; k <= c.TeamCount; ++k) {
    c.Teams[k] = teams[k];
    c.TeamNames[k] = teams[k].Name;
  }
}

}  // namespace

void LoadStandings() { Load(true); }

void LoadStandingsInFileOrder() { Load(false); }

void SaveStandings() {
  // By points, most first; clubs of equal points keep their order, or take the official
  // order where the setting asks for it.
  const bool official = OfficialOrderOnScreens();
  const std::vector<StandingRecord> sorted =
      SavedOrder(std::vector<StandingRecord>(c.Teams.begin() + 1, c.Teams.begin() + 1 + c.TeamCount), official,
                 official ? AllFixtures(c.TeamCount) : std::vector<FixtureRecord>{}, c.SerieIndex,
                 official ? FirstYearOfSeasonCode(c.SeasonCode) : 0);
  platform::RecordFile file(StandingsFileName(), kStandingRecordSize, "SaveStandings");
  file.create();
  for (const StandingRecord& team : sorted) file.write(EncodeStanding(team).data());
  // fidelity: the results a screen has written to the still open fixtures file reach
  // the disk with the table they give, as one change: both files are written out in
  // full before either replaces its old one, so that a crash or a full disk never
  // leaves new results beside the old standings for the whole of the saving.
  std::unique_ptr<platform::RecordFile> fixtures = std::move(fixturesFile);
  platform::CloseTogether({fixtures.get(), &file});
}

bool IsDayEntered(int day) {
  const std::string place = "IsDayEntered";
  platform::RecordFile file(FixturesFileName(), kFixtureRecordSize, place);
  file.open();
  const int record = FixtureRecordNumber(day, 1, c.MatchesPerDay);
  // fidelity: a fixtures file too short for the matchday is named as a damaged file.
  if (record >= 0 && static_cast<std::size_t>(record) >= file.recordCount()) {
    Damaged(file, place, "the fixtures file holds " + std::to_string(file.recordCount()) +
                             " matches, too few for matchday " + std::to_string(day));
  }
  file.seek(record);
  FixtureBytes bytes;
  file.read(bytes.data());
  file.close();
  return !DecodeFixture(bytes, file.name(), place).MatchText.starts_with("DATI ");
}

void CreateChampionshipFiles(bool keepBackups) {
  const std::string place = "CreateChampionshipFiles";
  for (int k = 1; k <= c.TeamCount; ++k) {
    StandingRecord& team = c.Teams[k];
    team = StandingRecord{team.Name};
  }
  platform::RecordFile standings(StandingsFileName(), kStandingRecordSize, place);
  platform::RecordFile fixtures(FixturesFileName(), kFixtureRecordSize, place);
  standings.create();
  fixtures.create();
  const FixtureBytes placeholder = EncodeFixture(FixtureRecord{kNoDataMatchText, kNotPlayed});
  for (int d = 1; d <= 2 * c.TeamCount - 2; ++d) {
    for (int m = 1; m <= c.MatchesPerDay; ++m) fixtures.write(placeholder.data());
  }
  for (int k = 1; k <= c.TeamCount; ++k) standings.write(EncodeStanding(c.Teams[k]).data());
  // fidelity: one change for both files: a write error leaves the old pair, never a new
  // calendar beside the old standings (and, with the backups, the older copies as well).
  if (keepBackups) platform::CloseTogetherKeepingBackups({&fixtures, &standings});
  else platform::CloseTogether({&fixtures, &standings});
}

void OpenFixturesFile(const std::string& place) {
  // Opening again first closes the file as it stands, with what was written to it.
  CloseFixturesFile();
  fixturesFile = std::make_unique<platform::RecordFile>(FixturesFileName(), kFixtureRecordSize, place);
  fixturesFile->open();
}

void CloseFixturesFile() {
  if (!fixturesFile) return;
  // Dropped even when writing back fails, so that the handle is never left half open.
  std::unique_ptr<platform::RecordFile> file = std::move(fixturesFile);
  file->close();
}

bool FixturesFileOpen() { return fixturesFile && fixturesFile->isOpen(); }

FixtureRecord ReadFixture(int recordNumber) {
  if (!fixturesFile) throw platform::RunTimeError(platform::kFileNotOpen, "ReadFixture", FixturesFileName() + ": file not open");
  fixturesFile->seek(recordNumber);
  FixtureBytes bytes;
  fixturesFile->read(bytes.data());
  return DecodeFixture(bytes, fixturesFile->name(), "ReadFixture");
}

void WriteFixture(int recordNumber, const FixtureRecord& record) {
  if (!fixturesFile) throw platform::RunTimeError(platform::kFileNotOpen, "WriteFixture", FixturesFileName() + ": file not open");
  fixturesFile->seek(recordNumber);
  fixturesFile->write(EncodeFixture(record).data());
}

}  // namespace store
