// No stored result is lost by the program's own steps: a start-up with half a pair of
// files, a new championship whose backup pair cannot be kept, a save meeting a folder
// at the temporary name of old. Each over the standard folder, through the program.

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "reliability/championship_invariants.h"
#include "reliability/program_run.h"
#include "reliability/season_data.h"
#include "support/headless_run.h"

namespace reliability {
namespace {

// Serie A 1998/99, the only Serie A season, with results on three matchdays; whatever
// stands in place of its standings file, the start-up names it and changes nothing
// (it used to start the first championship anew over the fixtures file).
TEST(StartUp, WithTheStandingsFileOfASeasonGoneEndsNamingItAndTouchesNothing) {
  const struct {
    const char* name;
    std::function<void(const std::string& path)> replace;  // what stands at CLAS9899.A's name
    int code;
    const char* what;
  } cases[] = {
      {"deleted", [](const std::string&) {}, 2, "missing beside GARE9899.A"},
      {"a dangling link", [](const std::string& path) { (void)!::symlink("/media/usb/CLAS9899.A", path.c_str()); }, 2,
       "a link to no readable data file beside GARE9899.A"},
      {"a FIFO", [](const std::string& path) { ::mkfifo(path.c_str(), 0644); }, 5,
       "not a regular file beside GARE9899.A"},
      {"a folder", [](const std::string& path) { ::mkdir(path.c_str(), 0755); }, 5,
       "a folder, not a data file beside GARE9899.A"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::ScratchDir dir;
    WriteSeason(dir.path(), {"9899", 'A', 5, 3, {}});
    WriteSeason(dir.path(), {"9899", 'B', 5, 3, {}});
    std::filesystem::remove(dir.file("CLAS9899.A"));
    c.replace(dir.file("CLAS9899.A"));
    const FolderContents before = ReadFolder(dir.path());
    const ProgramEnd end = RunProgramWithKeys(platform::ParseKeyScript("\"1\""), dir.path());
    EXPECT_EQ(end.kind, ProgramEnd::RunTimeError) << Describe(end);
    EXPECT_EQ(end.status, c.code);
    EXPECT_NE(end.text.find("at DiscoverSeasons: CLAS9899.A: " + std::string(c.what)), std::string::npos) << end.text;
    EXPECT_TRUE(ReadFolder(dir.path()) == before) << "a file was changed";
  }
}

// The other half of the pair gone: a standings file alone is half a championship, and the
// start-up names the fixtures file, for the division chosen and for the other one alike.
TEST(StartUp, WithTheFixturesFileOfASeasonGoneEndsNamingItAndTouchesNothing) {
  const struct {
    const char* gone;
    const char* what;
  } cases[] = {
      {"GARE9899.A", "GARE9899.A: missing beside CLAS9899.A"},
      {"GARE9899.B", "GARE9899.B: missing beside CLAS9899.B"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.gone);
    testing_support::ScratchDir dir;
    WriteSeason(dir.path(), {"9899", 'A', 5, 3, {}});
    WriteSeason(dir.path(), {"9899", 'B', 5, 3, {}});
    std::filesystem::remove(dir.file(c.gone));
    const FolderContents before = ReadFolder(dir.path());
    const ProgramEnd end = RunProgramWithKeys(platform::ParseKeyScript("\"1\""), dir.path());
    EXPECT_EQ(end.kind, ProgramEnd::RunTimeError) << Describe(end);
    EXPECT_EQ(end.status, 2);
    EXPECT_NE(end.text.find("at DiscoverSeasons: " + std::string(c.what)), std::string::npos) << end.text;
    EXPECT_TRUE(ReadFolder(dir.path()) == before) << "a file was changed";
  }
}

// Menu 9 over an existing season whose older backup pair cannot be replaced whole (a
// folder at GARE9899.A.bak): the new championship is refused with the name of what is in
// the way, and the older CLAS9899.A.bak, the season's files and everything else stay.
TEST(NewChampionship, WhenTheBackupPairCannotBeKeptWholeChangesNothing) {
  testing_support::ScratchDir dir;
  WriteStandardFolder(dir.path());
  testing_support::WriteFileBytes(dir.file("CLAS9899.A.bak"), testing_support::ReadFileBytes(dir.file("CLAS9798.A")));
  std::filesystem::create_directory(dir.file("GARE9899.A.bak"));
  const FolderContents before = ReadFolder(dir.path());
  const ProgramEnd end = RunProgramWithKeys(
      platform::ParseKeyScript("\"1\" \"9\" \"1998-1999\" ENTER" + TypedClubs('A') + " \"S\""), dir.path());
  EXPECT_EQ(end.kind, ProgramEnd::RunTimeError) << Describe(end);
  EXPECT_EQ(end.status, 5);
  EXPECT_NE(end.text.find("GARE9899.A.bak: create: it is a folder"), std::string::npos) << end.text;
  EXPECT_TRUE(ReadFolder(dir.path()) == before) << "a file was changed";
}

// Menu 9 over an existing season whose new pair cannot be written (a folder at the new
// fixtures file's temporary name): the older backup pair stays as it was, with the
// season's files and everything else.
TEST(NewChampionship, WhenTheNewPairCannotBeWrittenChangesNothing) {
  testing_support::ScratchDir dir;
  WriteStandardFolder(dir.path());
  testing_support::WriteFileBytes(dir.file("CLAS9899.A.bak"), testing_support::ReadFileBytes(dir.file("CLAS9798.A")));
  testing_support::WriteFileBytes(dir.file("GARE9899.A.bak"), testing_support::ReadFileBytes(dir.file("GARE9798.A")));
  std::filesystem::create_directory(dir.file("GARE9899.A.tmp." + std::to_string(::getpid())));
  const FolderContents before = ReadFolder(dir.path());
  const ProgramEnd end = RunProgramWithKeys(
      platform::ParseKeyScript("\"1\" \"9\" \"1998-1999\" ENTER" + TypedClubs('A') + " \"S\""), dir.path());
  EXPECT_EQ(end.kind, ProgramEnd::RunTimeError) << Describe(end);
  EXPECT_EQ(end.status, 5);
  EXPECT_NE(end.text.find("a folder stands at its name"), std::string::npos) << end.text;
  EXPECT_TRUE(ReadFolder(dir.path()) == before) << "a file was changed";
}

// Menu 9 over a season whose standings file is gone (1997/98, not the latest, so the
// start-up goes on) keeps the fixtures file it replaces, results and all, and no older
// standings copy stays beside it as if it belonged to it.
TEST(NewChampionship, OverHalfAPairKeepsTheFixturesFileItReplaces) {
  testing_support::ScratchDir dir;
  WriteStandardFolder(dir.path());
  const std::string results = testing_support::ReadFileBytes(dir.file("GARE9798.A"));
  std::filesystem::remove(dir.file("CLAS9798.A"));
  testing_support::WriteFileBytes(dir.file("CLAS9798.A.bak"), testing_support::ReadFileBytes(dir.file("CLAS9899.A")));
  const ProgramEnd end = RunProgramWithKeys(
      platform::ParseKeyScript("\"1\" \"9\" \"1997-1998\" ENTER" + TypedClubs('A') + " \"S\""), dir.path());
  EXPECT_EQ(end.kind, ProgramEnd::KeysRanOut) << Describe(end);
  EXPECT_EQ(testing_support::ReadFileBytes(dir.file("GARE9798.A.bak")), results);
  EXPECT_FALSE(std::filesystem::exists(dir.file("CLAS9798.A.bak")));
  EXPECT_EQ(Joined(ChampionshipFaults(ReadFolder(dir.path()), false)), "");
}

// A folder left at the temporary name every save used to take no longer stops a save.
TEST(Saving, AFolderAtTheFixedTemporaryNameOfOldIsNoLongerInTheWay) {
  testing_support::ScratchDir dir;
  WriteStandardFolder(dir.path());
  std::filesystem::create_directory(dir.file("CLAS9899.A.tmp"));
  const FolderContents before = ReadFolder(dir.path());
  const ProgramEnd end =
      RunProgramWithKeys(platform::ParseKeyScript("\"1\" \"7\" \"N\" \"3\" ENTER \"5\" ENTER \"S\""), dir.path());
  EXPECT_EQ(end.kind, ProgramEnd::KeysRanOut) << Describe(end);
  const FolderContents after = ReadFolder(dir.path());
  EXPECT_NE(after.at("CLAS9899.A"), before.at("CLAS9899.A")) << "the penalty was saved";
  EXPECT_EQ(Joined(ChampionshipFaults(after, false)), "");
}

}  // namespace
}  // namespace reliability
